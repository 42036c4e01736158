/*
 * Turns the text of an automation script into a list of commands, without running any of them.
 * Each line is split into words, its first word picks the command and the rest fill that command's
 * fields; limits and repeated labels are checked afterwards. Problems travel as strings in which
 * empty means well formed, and the first one ends the parse with its line number. An include is
 * recorded by name, not opened here. Commands of different kinds share the same few fields, so the
 * order in which values are pushed into them is part of a command's meaning.
 */
#include "app/Script.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <sstream>

#include "engine/core/NumberText.h"
#include "engine/core/Utf8.h"
#include "engine/sdk/Store.h"

namespace tollip::app {
namespace {

// The qualified call reaches the engine's parser; unqualified it would call itself. NaN has to be
// refused because comparisons with it are false, so a NaN wait would pass both the negative test
// and the upper limit.
bool ParseFloat(const std::string& text, float& out) {
    return tollip::ParseFloat(text, out) && std::isfinite(out);
}

// The whole word has to be the number: "1.5" and "12a" fail, as does one too large for int.
bool ParseInt(const std::string& text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// A screen position or distance: "540" pixels or "50%" of the screen; `signedValue` allows a
// distance leftwards or upwards.
bool ParseScreenLength(const Word& word, bool signedValue, ScreenLength& out) {
    // The empty test has to come before back() below, which must not be called on an empty string.
    if (word.quoted || word.text.empty()) {
        return false;
    }
    // For "50%" this sets percent and leaves "50" to be read, so the value is 50 and not 0.5.
    out.percent = word.text.back() == '%';
    const std::string digits = out.percent ? word.text.substr(0, word.text.size() - 1) : word.text;
    if (!ParseFloat(digits, out.value)) {
        return false;
    }
    const float lowest = signedValue ? -100.0f : 0.0f;
    // The range is for percentages: "-20%" passes as a distance and fails as a position, while
    // pixel values are not held to the screen's size here.
    return !out.percent || (out.value >= lowest && out.value <= 100.0f);
}

std::string ReadScreenLengths(const std::vector<Word>& words, size_t first, size_t howMany, bool signedValue,
                              ScriptCommand& command) {
    // Indexes without a check, so the caller has to have counted the words first. Lengths are
    // appended in order, which lets several calls build one list.
    for (size_t i = first; i < first + howMany; ++i) {
        ScreenLength length;
        if (!ParseScreenLength(words[i], signedValue, length)) {
            return "'" + words[i].text + "' is not a screen position (pixels, or 0% to 100%)";
        }
        command.screen.push_back(length);
    }
    return {};
}

// drag X Y DX DY [FRAMES]: a finger put down at X Y, moved evenly by DX DY over FRAMES frames
// and lifted.
std::string ReadDrag(const std::vector<Word>& words, ScriptCommand& command) {
    command.kind = CommandKind::kDrag;
    if (words.size() != 5 && words.size() != 6) {
        return "expected: drag X Y DX DY [FRAMES]";
    }
    // Position first, then distance: `drag 50% 80% 0 -30% 20` leaves `screen` as 50%, 80%, 0, -30%
    // and `numbers` as 20. A negative percentage is accepted in the second pair only.
    std::string problem = ReadScreenLengths(words, 1, 2, false, command);
    if (problem.empty()) {
        problem = ReadScreenLengths(words, 3, 2, true, command);
    }
    if (!problem.empty()) {
        return problem;
    }
    int frames = kDefaultDragFrames;
    if (words.size() == 6 && (words[5].quoted || !ParseInt(words[5].text, frames) || frames < 1)) {
        return "'" + words[5].text + "' is not a count of frames (1 or more)";
    }
    command.numbers.push_back(static_cast<float>(frames));
    return {};
}

// echo TEXT: the rest of the line, printed as the script reaches it.
std::string ReadEcho(const std::vector<Word>& words, ScriptCommand& command) {
    command.kind = CommandKind::kEcho;
    for (size_t i = 1; i < words.size(); ++i) {
        // Words are joined by one space, so wider gaps survive only inside quotes, and the quotes
        // themselves are dropped.
        command.name += (i > 1 ? " " : "") + words[i].text;
    }
    return {};
}

// expect count log|event "TEXT" N: how many log lines hold TEXT, or how many events are named
// TEXT, so far.
std::string ReadExpectCount(const std::vector<Word>& words, ScriptCommand& command) {
    command.kind = CommandKind::kExpectCount;
    if (words.size() != 5 || (words[2].text != "log" && words[2].text != "event")) {
        return "expected: expect count log|event \"TEXT\" N";
    }
    command.member = words[2].text;
    command.name = words[3].text;
    // A count of 0 is allowed and says that it has not happened so far.
    if (words[4].quoted || !ParseInt(words[4].text, command.count) || command.count < 0) {
        return "'" + words[4].text + "' is not a count (0 or more)";
    }
    return {};
}

// expect height NAME OVER LOW HIGH: how far NAME stands above OVER (world y), within LOW..HIGH
// metres; measured from an object of the room, it holds wherever the level places the room.
std::string ReadExpectHeight(const std::vector<Word>& words, ScriptCommand& command) {
    command.kind = CommandKind::kExpectHeight;
    float low = 0.0f;
    float high = 0.0f;
    // Evaluated left to right, so both numbers are read before they are compared. Equal bounds are
    // allowed, and both may be negative for something that stands below OVER.
    if (words.size() != 6 || words[4].quoted || words[5].quoted || !ParseFloat(words[4].text, low) ||
        !ParseFloat(words[5].text, high) || high < low) {
        return "expected: expect height NAME OVER LOW HIGH (metres, LOW at most HIGH)";
    }
    command.name = words[2].text;
    command.member = words[3].text;
    command.numbers = {low, high};
    return {};
}

// include FILE [from LABEL] [to LABEL]: another script's lines, all of them or those between two
// of its labels.
std::string ReadInclude(const std::vector<Word>& words, ScriptCommand& command) {
    command.kind = CommandKind::kInclude;
    constexpr const char* kForm = "expected: include FILE [from LABEL] [to LABEL]";
    // The verb and FILE make two words and each clause adds two, so an odd count means a clause
    // lacks its label. This also makes words[i + 1] below valid.
    if (words.size() < 2 || words.size() % 2 != 0 || words[1].text.empty()) {
        return kForm;
    }
    command.name = words[1].text;
    for (size_t i = 2; i < words.size(); i += 2) {
        // The label is picked before the keyword is checked: a word that is neither `from` nor
        // `to` selects toLabel, but is refused before anything is written. A label that is already
        // filled means the clause came twice.
        std::string& label = words[i].text == "from" ? command.fromLabel : command.toLabel;
        if ((words[i].text != "from" && words[i].text != "to") || words[i].quoted || !label.empty()) {
            return kForm;
        }
        label = words[i + 1].text;
    }
    return {};
}

// walk to NAME [within METRES] [for SECONDS]: the player turned towards NAME and walked by the
// joystick until near it.
std::string ReadWalkTo(const std::vector<Word>& words, ScriptCommand& command) {
    command.kind = CommandKind::kWalkTo;
    constexpr const char* kForm = "expected: walk to NAME [within METRES] [for SECONDS]";
    if (words.size() < 3 || words.size() % 2 != 1 || words[1].text != "to" || words[1].quoted) {
        return kForm;
    }
    command.name = words[2].text;
    // Slot 0 is the distance and slot 1 the seconds. The defaults go in first, so `walk to door
    // for 20` changes slot 1 alone.
    command.numbers = {kDefaultWalkWithin, kDefaultWalkSeconds};
    bool given[2] = {false, false};
    for (size_t i = 3; i < words.size(); i += 2) {
        const int slot = words[i].text == "within" ? 0 : words[i].text == "for" ? 1 : -1;
        // The flags, not the numbers, show a repeated clause, since a given value may equal the
        // default.
        if (slot < 0 || words[i].quoted || given[slot]) {
            return kForm;
        }
        given[slot] = true;
        float number = 0.0f;
        if (words[i + 1].quoted || !ParseFloat(words[i + 1].text, number) || number <= 0.0f) {
            return "'" + words[i + 1].text + "' is not a positive number";
        }
        command.numbers[static_cast<size_t>(slot)] = number;
    }
    return {};
}

// Bounds that keep a script from running for ever or handing the input module values it cannot
// hold: an hour of frames or of waiting is more than any scenario needs.
constexpr int kMaximumFrames = 216'000;  // an hour at 60 frames a second
// The messages for a wait and a walk spell this number out, so they have to change with it.
constexpr float kMaximumWaitSeconds = 3600.0f;
constexpr int kMaximumTouchId = 1000;

// May run only after Read has accepted the command, which is what guarantees the numbers indexed
// here. Each limit is itself allowed: 216000 frames pass and 216001 do not, and a float holds
// counts of this size exactly.
std::string OutsideLimits(const ScriptCommand& command) {
    switch (command.kind) {
        case CommandKind::kFrames:
            return command.numbers[0] > static_cast<float>(kMaximumFrames)
                       ? "at most " + std::to_string(kMaximumFrames) + " frames at once"
                       : "";
        case CommandKind::kDrag:
            // A drag's positions are in `screen`, so its frame count is the one entry in
            // `numbers`.
            return command.numbers.back() > static_cast<float>(kMaximumFrames)
                       ? "at most " + std::to_string(kMaximumFrames) + " frames at once"
                       : "";
        case CommandKind::kWait:
            return command.numbers[0] > kMaximumWaitSeconds ? "a wait is at most 3600 seconds" : "";
        case CommandKind::kWalkTo:
            return command.numbers[1] > kMaximumWaitSeconds ? "a walk is at most 3600 seconds" : "";
        case CommandKind::kTouch:
            return command.numbers[0] > static_cast<float>(kMaximumTouchId)
                       ? "a touch id is at most " + std::to_string(kMaximumTouchId)
                       : "";
        default:
            return "";
    }
}

// Reads one command from its words; an empty string when it is well formed.
std::string Read(const std::vector<Word>& words, ScriptCommand& command) {
    // There is at least one word, as ParseScript skips empty lines. `count` leaves the verb out,
    // so the arguments are words[1] to words[count].
    const std::string& verb = words[0].text;
    const size_t count = words.size() - 1;
    // Checks the number of arguments, both bounds included, and gives the expected form as the
    // error. It has to pass before an argument is indexed.
    const auto arity = [&](size_t low, size_t high, const char* form) -> std::string {
        return count < low || count > high ? std::string("expected: ") + form : std::string();
    };
    // Appends as it goes, so the numbers keep the order of the words.
    const auto numbers = [&](size_t first, size_t howMany) -> std::string {
        for (size_t i = first; i < first + howMany; ++i) {
            float number = 0.0f;
            if (words[i].quoted || !ParseFloat(words[i].text, number)) {
                return "'" + words[i].text + "' is not a number";
            }
            command.numbers.push_back(number);
        }
        return {};
    };
    std::string problem;
    if (verb == "wait") {
        command.kind = CommandKind::kWait;
        // The || stops at the first problem, so numbers() does not index a word that arity() found
        // missing.
        if (!(problem = arity(1, 1, "wait SECONDS")).empty() || !(problem = numbers(1, 1)).empty()) {
            return problem;
        }
        return command.numbers[0] < 0.0f ? "a wait cannot be negative" : "";
    }
    if (verb == "frames") {
        command.kind = CommandKind::kFrames;
        int frames = 0;
        if (!(problem = arity(1, 1, "frames N")).empty()) {
            return problem;
        }
        if (!ParseInt(words[1].text, frames) || frames < 0) {
            return "'" + words[1].text + "' is not a count of frames";
        }
        command.numbers.push_back(static_cast<float>(frames));
        return {};
    }
    if (verb == "tap" || verb == "down" || verb == "up") {
        command.kind = verb == "tap"    ? CommandKind::kTap
                       : verb == "down" ? CommandKind::kDown
                                        : CommandKind::kUp;
        if (!(problem = arity(1, 1, "tap|down|up NAME")).empty()) {
            return problem;
        }
        command.name = words[1].text;
        return {};
    }
    if (verb == "touch") {
        command.kind = CommandKind::kTouch;
        if (!(problem = arity(4, 4, "touch down|move|up ID X Y")).empty()) {
            return problem;
        }
        command.member = words[1].text;
        if (command.member != "down" && command.member != "move" && command.member != "up") {
            return "a touch is down, move or up, not '" + command.member + "'";
        }
        int id = 0;
        if (!ParseInt(words[2].text, id) || id < 0) {
            return "'" + words[2].text + "' is not a touch id (0 or more)";
        }
        // The id goes to `numbers` and the point to `screen`, where each length carries its own
        // percent flag.
        command.numbers.push_back(static_cast<float>(id));
        return ReadScreenLengths(words, 3, 2, false, command);
    }
    if (verb == "joystick") {
        command.kind = CommandKind::kJoystick;
        if (!(problem = arity(2, 2, "joystick X Y")).empty() || !(problem = numbers(1, 2)).empty()) {
            return problem;
        }
        for (const float axis : command.numbers) {
            if (axis < -1.0f || axis > 1.0f) {
                return "joystick axes run from -1 to 1";
            }
        }
        return {};
    }
    if (verb == "aim") {
        command.kind = CommandKind::kAim;
        if (!(problem = arity(1, 1, "aim NAME")).empty()) {
            return problem;
        }
        command.name = words[1].text;
        return {};
    }
    if (verb == "teleport") {
        // The count decides, not the look of the word: `teleport 5` goes to something named 5,
        // while three words are read as a point.
        if (count == 1) {
            command.kind = CommandKind::kTeleportTo;
            command.name = words[1].text;
            return {};
        }
        command.kind = CommandKind::kTeleportPoint;
        if (!(problem = arity(3, 3, "teleport NAME or teleport X Y Z")).empty()) {
            return problem;
        }
        return numbers(1, 3);
    }
    if (verb == "call") {
        command.kind = CommandKind::kCall;
        if (!(problem = arity(2, 3, "call NAME TYPE.METHOD [ARG]")).empty()) {
            return problem;
        }
        command.name = words[1].text;
        command.member = words[2].text;
        const size_t dot = command.member.find('.');
        // Refuses a missing dot, an empty TYPE and an empty METHOD: in "Door." the dot is at 4 and
        // the size is 5. The first dot alone is looked at, so "A.B.C" passes.
        if (dot == std::string::npos || dot == 0 || dot + 1 == command.member.size()) {
            return "'" + command.member + "' is not TYPE.METHOD";
        }
        if (count == 3) {
            // The whole Word is kept, with its quoted flag, so that "5" and 5 can still be told
            // apart.
            command.value = words[3];
        }
        return {};
    }
    if (verb == "set" || verb == "expect") {
        if (count < 1) {
            return "expected: " + verb + " pref|active|text|log|event ...";
        }
        const std::string& what = words[1].text;
        // With `set`, this form and the next fall through to the error below that only prefs can
        // be set.
        if (verb == "expect" && what == "count") {
            return ReadExpectCount(words, command);
        }
        if (verb == "expect" && what == "height") {
            return ReadExpectHeight(words, command);
        }
        if (what == "pref") {
            command.kind = verb == "set" ? CommandKind::kSetPref : CommandKind::kExpectPref;
            if (!(problem = arity(3, 3, "set|expect pref KEY VALUE")).empty()) {
                return problem;
            }
            command.name = words[2].text;
            command.value = words[3];
            return {};
        }
        // Past this point the verb is `expect`, so the tests below look at `what` alone.
        if (verb == "set") {
            return "only prefs can be set, not '" + what + "'";
        }
        if (what == "active") {
            command.kind = CommandKind::kExpectActive;
            if (!(problem = arity(3, 3, "expect active NAME 0|1")).empty()) {
                return problem;
            }
            // Compared as text, so "01" or "true" is refused.
            if (words[3].text != "0" && words[3].text != "1") {
                return "expect active takes 0 or 1, not '" + words[3].text + "'";
            }
            command.name = words[2].text;
            command.expected = words[3].text == "1";
            return {};
        }
        if (what == "text") {
            command.kind = CommandKind::kExpectText;
            if (!(problem = arity(3, 3, "expect text NAME \"TEXT\"")).empty()) {
                return problem;
            }
            command.name = words[2].text;
            command.value = words[3];
            return {};
        }
        if (what == "color") {
            command.kind = CommandKind::kExpectColor;
            if (!(problem = arity(3, 3, "expect color NAME RRGGBB[AA]")).empty()) {
                return problem;
            }
            // Without the '#', which starts a comment.
            const std::string& hex = words[3].text;
            if ((hex.size() != 6 && hex.size() != 8) ||
                hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
                return "expect color takes RRGGBB or RRGGBBAA, not '" + hex + "'";
            }
            command.name = words[2].text;
            command.value = words[3];
            return {};
        }
        if (what == "log" || what == "event") {
            command.kind = what == "log" ? CommandKind::kExpectLog : CommandKind::kExpectEvent;
            if (!(problem = arity(2, 2, what == "log" ? "expect log \"TEXT\"" : "expect event \"NAME\""))
                     .empty()) {
                return problem;
            }
            command.name = words[2].text;
            return {};
        }
        // A new form of expect needs a branch above and a mention in this list.
        return "nothing to expect called '" + what +
               "' (pref, active, text, color, log, event, count or height)";
    }
    if (verb == "drag") {
        return ReadDrag(words, command);
    }
    if (verb == "echo") {
        return ReadEcho(words, command);
    }
    if (verb == "dump") {
        command.kind = CommandKind::kDump;
        if (!(problem = arity(1, 1, "dump prefs|events|tree")).empty()) {
            return problem;
        }
        command.name = words[1].text;
        if (command.name != "prefs" && command.name != "events" && command.name != "tree") {
            return "dump prefs, events or tree, not '" + command.name + "'";
        }
        return {};
    }
    if (verb == "ads") {
        command.kind = CommandKind::kAds;
        if (!(problem = arity(1, 1, "ads STATE")).empty()) {
            return problem;
        }
        command.name = words[1].text;
        return {};
    }
    if (verb == "store") {
        command.kind = CommandKind::kStore;
        if (!(problem = arity(1, 1, "store complete|fail|cancel|twice")).empty()) {
            return problem;
        }
        command.name = words[1].text;
        // The outcome is tried out while the script is read, so an unknown one is reported with
        // its line. The call comes before `problem` is read, as it is what fills in the reason.
        return sdk::ParseStoreOutcome(command.name, &problem) ? std::string() : problem;
    }
    if (verb == "label") {
        command.kind = CommandKind::kLabel;
        // The name is read before the arity is judged, so the test on count keeps a bare `label`
        // from indexing a word that is not there.
        command.name = count == 1 ? words[1].text : "";
        return arity(1, 1, "label NAME");
    }
    if (verb == "include") {
        return ReadInclude(words, command);
    }
    if (verb == "walk") {
        return ReadWalkTo(words, command);
    }
    if (verb == "pause" || verb == "resume" || verb == "quit") {
        command.kind = verb == "pause"    ? CommandKind::kPause
                       : verb == "resume" ? CommandKind::kResume
                                          : CommandKind::kQuit;
        // The verb is its own form, so `pause now` gives `expected: pause`.
        return arity(0, 0, verb.c_str());
    }
    return "unknown command '" + verb + "'";
}

}  // namespace

// Walks the line once with `i`, which stands at a gap or at the start of a word on each turn of
// the outer loop. False leaves the reason in `error` and the words before the bad one in `words`;
// clearing first lets a caller reuse one vector for many lines.
bool SplitWords(const std::string& line, std::vector<Word>& words, std::string& error) {
    words.clear();
    size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // The carriage return counts as a gap, so lines ending in CR LF read the same as others.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // A comment starts only where a word could: in `a#b` the sign is part of the word, and
        // inside quotes it is text.
        if (c == '#') {
            break;
        }
        Word word;
        if (c == '"') {
            word.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                // Only a quote mark or a backslash can be escaped; before another character the
                // backslash stays in the word.
                if (line[i] == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                    word.text += line[i + 1];
                    i += 2;
                } else if (line[i] == '"') {
                    closed = true;
                    // The word ends here even without a gap after it: `"a"b` is two words.
                    ++i;
                    break;
                } else {
                    word.text += line[i++];
                }
            }
            if (!closed) {
                error = "a quoted word is not closed";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                word.text += line[i++];
            }
        }
        // An empty pair of quotes is pushed too, as an empty word with quoted set, so it counts as
        // an argument.
        words.push_back(std::move(word));
    }
    return true;
}

// Stops at the first bad line; the commands before it stay in the result, so a caller has to look
// at the error first.
ParsedScript ParseScript(const std::string& text) {
    ParsedScript script;
    std::vector<std::string> labels;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    std::vector<Word> words;
    while (std::getline(lines, line)) {
        // Counts blank and comment lines too, so the number matches the line in the script's text.
        ++number;
        std::string error;
        // Checked line by line rather than for the whole text, so the error can name the line.
        if (!IsValidUtf8(line)) {
            script.errorLine = number;
            script.error = "the line is not UTF-8 text";
            return script;
        }
        if (!SplitWords(line, words, error)) {
            script.errorLine = number;
            script.error = error;
            return script;
        }
        if (words.empty()) {
            continue;
        }
        ScriptCommand command;
        command.line = number;
        // Rebuilds the line in a plain form: single spaces, quotes put back, comment dropped.
        // Escapes are not restored.
        for (const Word& word : words) {
            command.source +=
                (command.source.empty() ? "" : " ") + (word.quoted ? "\"" + word.text + "\"" : word.text);
        }
        if (words[0].quoted) {
            error = "a command starts with its name, not a quoted word";
        } else {
            error = Read(words, command);
            if (error.empty()) {
                error = OutsideLimits(command);
            }
        }
        if (error.empty() && command.kind == CommandKind::kLabel) {
            // An include names a label to start or stop at: two of one name would leave it unclear.
            if (std::find(labels.begin(), labels.end(), command.name) != labels.end()) {
                error = "the label '" + command.name + "' is already in this script";
            }
            // A repeated name is added as well, which does not matter because the error returns
            // just below.
            labels.push_back(command.name);
        }
        if (!error.empty()) {
            script.errorLine = number;
            script.error = error;
            return script;
        }
        script.commands.push_back(std::move(command));
    }
    return script;
}

}  // namespace tollip::app
