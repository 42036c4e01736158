#pragma once
// PlayerPrefs: the process-wide preference store the game reads and writes by key.
//
// Until the application opens a file the store lives in memory, which is what tests want; the
// runner calls UseDataDir once at start-up. Reads come from memory; each write is durable when it
// returns (see PrefsStore). Keys and string values are arbitrary text: nothing is ever spliced
// into SQL.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/PrefsStore.h"

namespace tollip {

class PlayerPrefs {
  public:
    static void SetInt(std::string_view key, int32_t value) { store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { store().SetString(key, value); }

    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0) {
        return store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = {}) {
        return store().GetString(key, defaultValue);
    }

    static bool HasKey(std::string_view key) { return store().HasKey(key); }
    static void DeleteKey(std::string_view key) { store().DeleteKey(key); }
    static void DeleteAll() { store().DeleteAll(); }
    // Every write is already on disk; kept so callers written for other stores read naturally.
    static void Save() {}

    // Opens `<dataDir>/prefs.sqlite`, replacing the current store.
    static void UseDataDir(const std::filesystem::path& dataDir);
    // A fresh, empty store in memory, replacing the current one.
    static void UseInMemory();
    // Installs a store made elsewhere (a test's own file, say).
    static void Use(std::unique_ptr<PrefsStore> store);

    static PrefsStore& store();

    static constexpr const char* kFileName = "prefs.sqlite";
};

}  // namespace tollip
