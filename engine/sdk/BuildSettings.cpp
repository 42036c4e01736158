/*
 * Looks up string settings in a JSON file that is read lazily and kept in one process-wide cache.
 * The first BuildSetting call loads the file, and later calls use the cached values or the cached
 * error. SetContentDirectory only marks the cache stale, so the next lookup does the reading.
 */
#include "engine/sdk/BuildSettings.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

namespace tollip::sdk {
namespace {

struct SettingsCache {
    std::string directory = "content";
    bool loaded = false;
    std::string error;
    nlohmann::json values;
};

SettingsCache& Cache() {
    static SettingsCache cache;
    return cache;
}

int LineOf(const std::string& text, size_t byte) {
    int line = 1;
    for (size_t i = 0; i < byte && i < text.size(); ++i) {
        line += text[i] == '\n' ? 1 : 0;
    }
    return line;
}

void Load(SettingsCache& cache) {
    // Set before anything can fail, so a missing or malformed file is not read again on every
    // lookup; its error is repeated until the directory is set again.
    cache.loaded = true;
    cache.error.clear();
    const std::string path = (std::filesystem::path(cache.directory) / "build_settings.json").string();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        cache.error = path + ": cannot be read";
        return;
    }
    std::stringstream text;
    text << file.rdbuf();
    const std::string content = text.str();
    try {
        // The last two arguments make the parser throw on errors, which the catch below relies on,
        // and accept comments in the file.
        cache.values = nlohmann::json::parse(content, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& failure) {
        cache.error = path + ":" + std::to_string(LineOf(content, failure.byte)) + ": malformed JSON";
        return;
    }
    if (!cache.values.is_object()) {
        cache.error = path + ":1: expected a JSON object of settings";
    }
}

}  // namespace

void SetContentDirectory(std::string directory) {
    SettingsCache& cache = Cache();
    cache.directory = std::move(directory);
    cache.loaded = false;
}

const std::string& ContentDirectory() {
    return Cache().directory;
}

std::optional<std::string> BuildSetting(std::string_view key, std::string* error) {
    SettingsCache& cache = Cache();
    if (!cache.loaded) {
        Load(cache);
    }
    const auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    // A load error must be returned before `values` is searched, because after a failed load it
    // may not be an object holding settings.
    if (!cache.error.empty()) {
        return fail(cache.error);
    }
    const std::string path = (std::filesystem::path(cache.directory) / "build_settings.json").string();
    const auto found = cache.values.find(std::string(key));
    if (found == cache.values.end()) {
        return fail(path + ": no setting '" + std::string(key) + "'");
    }
    if (!found->is_string()) {
        return fail(path + ": setting '" + std::string(key) + "' is not a string");
    }
    return found->get<std::string>();
}

}  // namespace tollip::sdk
