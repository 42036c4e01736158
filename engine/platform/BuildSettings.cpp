/*
 * Answers setting lookups from two sources, an override map and a parsed JSON file, and refuses or
 * flags placeholder values from either. Get tries the overrides first and turns to the file only
 * for a key that has none, caching the parse, or its failure, until the content folder count
 * changes. A string found in either source passes through Checked, which applies the policy.
 * CheckFile rereads the file on each call and replaces that same cache.
 */
#include "engine/platform/BuildSettings.h"

#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonDocument.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace tollip {
namespace {

struct SettingsState {
    int loadedFolder = -1;  // Assets::contentFolderCount() when the file was read
    std::string error;
    std::shared_ptr<const JsonDocument> document;
    LoadError failure;  // as `error`, with the file named relative to the content folder
    std::map<std::string, std::string, std::less<>> overrides;
#ifdef TOLLIP_RELEASE
    PlaceholderPolicy policy = PlaceholderPolicy::kRefuse;
#else
    PlaceholderPolicy policy = PlaceholderPolicy::kWarnOnce;
#endif
    std::set<std::string, std::less<>> warned;
};

SettingsState& State() {
    static SettingsState state;
    return state;
}

std::string SettingsPath() {
    return (Assets::ContentRoot() / "build_settings.json").string();
}

constexpr const char* kFileName = "build_settings.json";

void Load(SettingsState& state) {
    // Noted before reading, so a failed read is cached too: Get repeats the stored error instead
    // of opening the file again, until the count changes or CheckFile runs.
    state.loadedFolder = Assets::contentFolderCount();
    state.error.clear();
    state.failure = {};
    state.document.reset();
    const std::string path = SettingsPath();
    std::string content;
    std::string reason;
    if (!ReadWholeFile(path, file_kind::kSettings, content, reason)) {
        state.failure = {kFileName, 0, "", "cannot be read: " + reason};
    } else if (state.document = JsonDocument::Parse(kFileName, std::move(content), state.failure);
               state.document && !state.document->root().is_object()) {
        state.failure = {kFileName, 1, "", "expected a JSON object of settings"};
        state.document.reset();
    }
    // Get tests error before it dereferences document, so a null document must come with an error.
    // The text is built with the full path for Get, then the short name goes back for CheckFile's
    // result.
    if (!state.document) {
        state.failure.file = path;
        state.error = state.failure.ToString();
        state.failure.file = kFileName;
    }
}

std::string_view Trimmed(std::string_view text) {
    // Line feeds need no trimming, since SetOverrides splits on them; dropping '\r' lets text with
    // CRLF line ends work.
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t' || text.front() == '\r')) {
        text.remove_prefix(1);
    }
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
        text.remove_suffix(1);
    }
    return text;
}

// Lets a real value through; a placeholder is refused or warned about, as the policy says.
std::optional<std::string> Checked(SettingsState& state, std::string_view key, std::string value,
                                   std::string_view where, std::string* error) {
    if (!value.starts_with(kPlaceholderPrefix)) {
        return value;
    }
    const std::string setting(key);
    if (state.policy == PlaceholderPolicy::kRefuse) {
        const std::string reason = std::string(where) + ": setting '" + setting +
                                   "' is a placeholder; a release build needs the value issued for this game "
                                   "(-DTOLLIP_BUILD_SETTINGS_OVERRIDES=\"" +
                                   setting + "=...\")";
        std::cerr << "tollip: " << reason << '\n';
        if (error != nullptr) {
            *error = reason;
        }
        return std::nullopt;
    }
    // insert reports true only for a key not yet in the set, so the warning appears once per key,
    // whichever source the value came from, until SetPlaceholderPolicy clears the set.
    if (state.warned.insert(setting).second) {
        Log::Warning(std::string(where) + ": setting '" + setting +
                     "' is a placeholder; a release build refuses it");
    }
    return value;
}

}  // namespace

void BuildSettings::SetPlaceholderPolicy(PlaceholderPolicy policy) {
    SettingsState& state = State();
    state.policy = policy;
    state.warned.clear();
}

PlaceholderPolicy BuildSettings::placeholderPolicy() {
    return State().policy;
}

void BuildSettings::SetOverrides(std::string_view pairs) {
    SettingsState& state = State();
    // Each call replaces the whole earlier set. "a=1; b = x=y" stores a as "1" and b as "x=y": the
    // split is at the first '=', so a value may contain '=' but not ';'. A repeated key keeps its
    // last value.
    state.overrides.clear();
    while (!pairs.empty()) {
        const size_t end = pairs.find_first_of(";\n");
        const std::string_view entry = Trimmed(pairs.substr(0, end));
        // npos + 1 wraps to 0, which would hand back the same text and loop forever, so the view
        // is emptied explicitly after the last entry.
        pairs = end == std::string_view::npos ? std::string_view() : pairs.substr(end + 1);
        if (entry.empty()) {
            continue;
        }
        const size_t equals = entry.find('=');
        if (equals == std::string_view::npos || equals == 0) {
            Log::Warning("build settings override \"" + std::string(entry) + "\" is not key=value; ignored");
            continue;
        }
        state.overrides[std::string(Trimmed(entry.substr(0, equals)))] =
            std::string(Trimmed(entry.substr(equals + 1)));
    }
}

std::optional<std::string> BuildSettings::Get(std::string_view key, std::string* error) {
    SettingsState& state = State();
    // Settled before the file is touched, so an overridden key works even when the file is missing
    // or malformed. A placeholder refused here does not fall back to the file's value.
    if (const auto overridden = state.overrides.find(key); overridden != state.overrides.end()) {
        return Checked(state, key, overridden->second, "build settings override", error);
    }
    if (state.loadedFolder != Assets::contentFolderCount()) {
        Load(state);
    }
    const auto fail = [&](std::string reason) -> std::optional<std::string> {
        if (error != nullptr) {
            *error = std::move(reason);
        }
        return std::nullopt;
    };
    if (!state.error.empty()) {
        return fail(state.error);
    }
    const nlohmann::json& values = state.document->root();
    const auto found = values.find(std::string(key));
    if (found == values.end()) {
        return fail(SettingsPath() + ": no setting '" + std::string(key) + "'");
    }
    if (!found->is_string()) {
        return fail(SettingsPath() + ":" + std::to_string(state.document->LineOf(*found)) + ": setting '" +
                    std::string(key) + "' is not a string");
    }
    return Checked(state, key, found->get<std::string>(), SettingsPath(), error);
}

std::vector<LoadError> BuildSettings::CheckFile() {
    SettingsState& state = State();
    Load(state);
    if (!state.document) {
        return {state.failure};
    }
    std::vector<LoadError> problems;
    const nlohmann::json& values = state.document->root();
    for (auto member = values.begin(); member != values.end(); ++member) {
        if (!member->is_string()) {
            problems.push_back({kFileName, state.document->LineOf(*member), "",
                                "setting '" + member.key() + "' is not a string"});
        }
    }
    for (const std::string_view key :
         {build_setting::kAppOpenAdUnitId, build_setting::kMediationAppKey,
          build_setting::kMediationNetworkName, build_setting::kPackageId, build_setting::kStorePageAddress,
          build_setting::kStoreKey, build_setting::kRemoveAdsProductId, build_setting::kBuyItemProductId}) {
        if (!values.contains(std::string(key))) {
            problems.push_back({kFileName, 1, "", "no setting '" + std::string(key) + "'"});
        }
    }
    return problems;
}

std::optional<std::string> BuildSettings::StorePageUrl(std::string* error) {
    const std::optional<std::string> address = Get(build_setting::kStorePageAddress, error);
    const std::optional<std::string> package = Get(build_setting::kPackageId, error);
    // Both lookups have run by now, so if both fail, error holds the package id's reason; a
    // successful second lookup leaves the address's reason in place.
    if (!address || !package) {
        return std::nullopt;
    }
    return *address + "?id=" + *package;
}

}  // namespace tollip
