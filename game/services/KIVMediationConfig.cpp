/*
 * Loads, holds and saves one JSON settings file. The getters and setters share a static copy,
 * filled from the file on first use; ValidateConfig reads the file anew, and Forget drops the
 * copy. Each setter changes its part of the copy and then writes the whole file from it, so keys
 * this code does not know, and edits made on disk since the last read, are lost at that write.
 * Errors travel back as text, with an empty string meaning success.
 */
#include "game/services/KIVMediationConfig.h"

#include <filesystem>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonDocument.h"
#include "engine/core/FileRead.h"
#include "engine/core/FileWrite.h"
#include "engine/sdk/AdMediation.h"

namespace tollip::game {
namespace {

using Json = nlohmann::ordered_json;
using Config = KIVMediation_Config::config;

constexpr std::string_view kProjectAssets = "Assets/";

// Reads one field when present; a field that is absent keeps its default, as the engine's JSON
// utility does. A field of the wrong type is an error naming its key.
using Read = nlohmann::json;

// T has to be bool or std::string, since every type other than bool is tested as a string. An
// explicit null counts as absent: out keeps its value and the result is true.
template <class T>
bool ReadField(const Read& object, const char* key, T& out, const std::string& where, std::string& error) {
    const auto found = object.find(key);
    if (found == object.end() || found->is_null()) {
        return true;
    }
    // Tested before get, which throws on a mismatched type; this way the caller receives an error
    // text instead.
    const bool fits = std::is_same_v<T, bool> ? found->is_boolean() : found->is_string();
    if (!fits) {
        error = where + "\"" + key + "\" must be " + (std::is_same_v<T, bool> ? "true or false" : "a string");
        return false;
    }
    out = found->get<T>();
    return true;
}

// Hands the section to readFields along with a prefix for its messages. A number stored as
// MaxSdkKey is then reported as the path, "max" → "MaxSdkKey" must be a string. A missing or null
// section succeeds and leaves its defaults.
bool ReadSection(const Read& root, const char* key, const std::string& path, std::string& error,
                 const auto& readFields) {
    const auto found = root.find(key);
    if (found == root.end() || found->is_null()) {
        return true;
    }
    if (!found->is_object()) {
        error = path + ": \"" + key + "\" must be an object";
        return false;
    }
    return readFields(*found, path + ": \"" + key + "\" → ");
}

// Stops at the first problem, when out may already be partly filled, so callers should pass a
// scratch object, as ReadConfig does. Unknown keys are ignored.
bool Parse(const std::string& text, const std::string& path, Config& out, std::string& error) {
    LoadError failure;
    const auto document = JsonDocument::Parse(path, text, failure);
    if (!document) {
        error = failure.ToString();
        return false;
    }
    const Read& root = document->root();
    if (!root.is_object()) {
        error = path + ":1: expected one JSON object";
        return false;
    }
    const std::string top = path + ": ";
    if (!ReadField(root, "fmediationVersion", out.fmediationVersion, top, error) ||
        !ReadField(root, "enableLogData4Game", out.enableLogData4Game, top, error)) {
        return false;
    }
    auto& is = out.ironsource;
    auto& max = out.max;
    // The && skips the max section once ironsource has failed, so error keeps the message of the
    // first failure.
    return ReadSection(root, "ironsource", path, error,
                       [&](const Read& section, const std::string& where) {
                           return ReadField(section, "ironsource_key_android", is.ironsource_key_android,
                                            where, error) &&
                                  ReadField(section, "ironsource_key_ios", is.ironsource_key_ios, where,
                                            error);
                       }) &&
           ReadSection(root, "max", path, error, [&](const Read& section, const std::string& where) {
               return ReadField(section, "MaxSdkKey", max.MaxSdkKey, where, error) &&
                      ReadField(section, "InterstitialAdUnitId", max.InterstitialAdUnitId, where, error) &&
                      ReadField(section, "RewardedAdUnitId", max.RewardedAdUnitId, where, error) &&
                      ReadField(section, "RewardedInterstitialAdUnitId", max.RewardedInterstitialAdUnitId,
                                where, error) &&
                      ReadField(section, "BannerAdUnitId", max.BannerAdUnitId, where, error) &&
                      ReadField(section, "MRecAdUnitId", max.MRecAdUnitId, where, error);
           });
}

// Written beside the file and renamed over it, so a run killed mid-write leaves the old
// settings or the new ones, never an empty or half-written file.
ConfigStatus WriteText(const std::string& path, const std::string& text) {
    std::string error;
    if (!ReplaceFile(path, text, error)) {
        return {error};
    }
    return {};
}

}  // namespace

std::string KIVMediation_Config::FilePath() {
    const std::string_view authored = configPath;
    // The prefix is cut off by its length without being compared, so configPath must begin with
    // it.
    return (Assets::ContentRoot() / authored.substr(kProjectAssets.size())).string();
}

std::string KIVMediation_Config::ToText(const config& settings) {
    // ordered_json keeps keys in the order they are added, so the order of these assignments is
    // the order in the file; plain json would sort them by name.
    Json root = Json::object();
    root["fmediationVersion"] = settings.fmediationVersion;
    root["enableLogData4Game"] = settings.enableLogData4Game;
    root["ironsource"] = Json::object();
    root["ironsource"]["ironsource_key_android"] = settings.ironsource.ironsource_key_android;
    root["ironsource"]["ironsource_key_ios"] = settings.ironsource.ironsource_key_ios;
    // This reference points into root, whose members ordered_json keeps in a vector. Adding
    // another top-level key after this line could move them and leave max dangling, so new keys
    // belong above it.
    Json& max = root["max"] = Json::object();
    max["MaxSdkKey"] = settings.max.MaxSdkKey;
    max["InterstitialAdUnitId"] = settings.max.InterstitialAdUnitId;
    max["RewardedAdUnitId"] = settings.max.RewardedAdUnitId;
    max["RewardedInterstitialAdUnitId"] = settings.max.RewardedInterstitialAdUnitId;
    max["BannerAdUnitId"] = settings.max.BannerAdUnitId;
    max["MRecAdUnitId"] = settings.max.MRecAdUnitId;
    return root.dump() + "\n";
}

ConfigStatus KIVMediation_Config::ReadConfig() {
    const std::string path = FilePath();
    std::string text;
    std::string reason;
    if (!ReadWholeFile(path, file_kind::kSettings, text, reason)) {
        return {path + ": cannot be read: " + reason};
    }
    // An empty file is taken as a new one: the defaults become the settings and are written out,
    // so the next read finds a full object. A file holding only white space is not empty and goes
    // to Parse.
    if (text.empty()) {
        _config = config{};
        return WriteConfig();
    }
    config parsed;
    std::string error;
    if (!Parse(text, path, parsed, error)) {
        return {error};
    }
    _config = std::move(parsed);
    return {};
}

// A file that cannot be read or parsed leaves _config unset on first use, so the next call tries
// the file again.
ConfigStatus KIVMediation_Config::ReadOnFirstUse() {
    return _config ? ConfigStatus{} : ReadConfig();
}

// With no settings held there is nothing to save, and that counts as success.
ConfigStatus KIVMediation_Config::WriteConfig() {
    if (!_config) {
        return {};
    }
    return WriteText(FilePath(), ToText(*_config));
}

// On failure the result carries default settings beside the error, while a copy read earlier stays
// in _config; callers need to test ok() before using the value.
ConfigResult<KIVMediation_Config::config> KIVMediation_Config::ValidateConfig() {
    const ConfigStatus status = ReadConfig();
    if (!status.ok()) {
        return {config{}, status.error};
    }
    return {*_config, {}};
}

ConfigResult<KIVMediation_Config::ironsourceConfig> KIVMediation_Config::GetIronsourceConfig() {
    const ConfigStatus status = ReadOnFirstUse();
    if (!status.ok()) {
        return {ironsourceConfig{}, status.error};
    }
    return {_config->ironsource, {}};
}

ConfigResult<KIVMediation_Config::maxConfig> KIVMediation_Config::GetMaxConfig() {
    const ConfigStatus status = ReadOnFirstUse();
    if (!status.ok()) {
        return {maxConfig{}, status.error};
    }
    return {_config->max, {}};
}

namespace {
// The read has already run by the time this is entered, being an argument, and an ok status means
// settings holds a value, so the dereference needs no test of its own. The write step comes in as
// a pointer because WriteConfig is private: the member functions may name it, this free function
// may not.
template <class Change>
ConfigStatus ChangeAndWrite(ConfigStatus read, std::optional<Config>& settings, Change change,
                            ConfigStatus (*write)()) {
    if (!read.ok()) {
        return read;
    }
    change(*settings);
    return write();
}
}  // namespace

// Replaces the section as a whole; to change one key, start from the value GetIronsourceConfig
// returns.
ConfigStatus KIVMediation_Config::SetIronsourceConfig(const ironsourceConfig& section) {
    return ChangeAndWrite(
        ReadOnFirstUse(), _config, [&](config& c) { c.ironsource = section; }, &WriteConfig);
}

ConfigStatus KIVMediation_Config::SetMaxConfig(const maxConfig& section) {
    return ChangeAndWrite(
        ReadOnFirstUse(), _config, [&](config& c) { c.max = section; }, &WriteConfig);
}

ConfigStatus KIVMediation_Config::SetSdkVersion(const std::string& version) {
    return ChangeAndWrite(
        ReadOnFirstUse(), _config, [&](config& c) { c.fmediationVersion = version; }, &WriteConfig);
}

ConfigStatus KIVMediation_Config::ConfigIronsource(const std::string& ironsource_key_android,
                                                   const std::string& ironsource_key_ios) {
    return SetIronsourceConfig({ironsource_key_android, ironsource_key_ios});
}

ConfigStatus KIVMediation_Config::ConfigMAX(const std::string& MaxSdkKey,
                                            const std::string& InterstitialAdUnitId,
                                            const std::string& RewardedAdUnitId,
                                            const std::string& RewardedInterstitialAdUnitId,
                                            const std::string& BannerAdUnitId,
                                            const std::string& MRecAdUnitId) {
    // The fields are filled by position, so this order must match the declaration of maxConfig.
    // All six are strings, and a swapped pair would still compile.
    return SetMaxConfig({MaxSdkKey, InterstitialAdUnitId, RewardedAdUnitId, RewardedInterstitialAdUnitId,
                         BannerAdUnitId, MRecAdUnitId});
}

ConfigStatus KIVMediation_Config::SetLogData4Game(bool enable) {
    return ChangeAndWrite(
        ReadOnFirstUse(), _config, [&](config& c) { c.enableLogData4Game = enable; }, &WriteConfig);
}

// Asks the SDK plug-in and reads no file, so the answer can differ from the stored
// fmediationVersion.
std::string KIVMediation_Config::GetIronsourceVersion() {
    return sdk::AdMediationSdk::PluginVersion();
}

}  // namespace tollip::game
