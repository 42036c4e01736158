/*
 * Splits off the first line of a script and, when it begins with the options prefix, turns its
 * words into option and value pairs laid out like command-line arguments. A script without the
 * prefix gives neither arguments nor an error, and a fault gives an error with no arguments.
 */
#include "app/ScriptOptions.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/Script.h"

namespace tollip::app {
namespace {

constexpr std::string_view kPrefix = "# options:";
constexpr std::array<std::string_view, 6> kAllowed = {"--seed",  "--lang",   "--tz",
                                                      "--clock", "--screen", "--ads"};

}  // namespace

ScriptOptionsLine ReadScriptOptions(const std::string& scriptText) {
    ScriptOptionsLine result;
    const std::string firstLine = scriptText.substr(0, scriptText.find('\n'));
    if (!firstLine.starts_with(kPrefix)) {
        return result;
    }
    std::vector<Word> words;
    if (!SplitWords(firstLine.substr(kPrefix.size()), words, result.error)) {
        result.error = "# options: " + result.error;
        return result;
    }
    // Words are taken two at a time: in `--lang French --tz` the third word has no partner, so the
    // French pair already stored is cleared along with the refusal.
    for (size_t i = 0; i < words.size(); i += 2) {
        const std::string& option = words[i].text;
        if (words[i].quoted || std::find(kAllowed.begin(), kAllowed.end(), option) == kAllowed.end()) {
            result.error =
                "# options: a script may name --seed, --lang, --tz, --clock, --screen and --ads, not '" +
                option + "'";
            result.arguments.clear();
            return result;
        }
        if (i + 1 >= words.size()) {
            result.error = "# options: " + option + " needs a value";
            result.arguments.clear();
            return result;
        }
        result.arguments.push_back(option);
        result.arguments.push_back(words[i + 1].text);
    }
    return result;
}

}  // namespace tollip::app
