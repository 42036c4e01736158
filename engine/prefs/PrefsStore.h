#pragma once
// PrefsStore: named 32-bit ints, floats and strings that survive the run.
//
// Reads come from memory. Every write is durable when it returns: it is one SQLite transaction
// in a WAL journal with synchronous=FULL, so the commit has reached the disk, not only the
// operating system's cache. (synchronous=NORMAL survives a killed process but not a power cut.)
//
// Opening never fails. A file SQLite cannot read as a preference store is renamed aside with a
// timestamp suffix, the log says where it went, and the store starts from defaults; when even a
// fresh file cannot be made the store runs in memory and says so. A value of one type does not
// read as another: GetFloat of a key written with SetInt returns the default.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tollip {

using PrefValue = std::variant<int32_t, float, std::string>;

// How far a returned write is safe. The store's writes are power-cut safe; the weaker level exists
// to measure what that costs.
enum class PrefsDurability {
    kPowerCutSafe,  // synchronous=FULL: the WAL is synced to disk at every commit
    kCrashSafe,     // synchronous=NORMAL: survives a killed process, not a lost disk cache
};

class PrefsStore {
  public:
    // A store that keeps nothing after it is gone; for tests and runs without a data dir.
    static std::unique_ptr<PrefsStore> OpenInMemory();
    // Opens or creates `file` (its folder is created too).
    static std::unique_ptr<PrefsStore> OpenFile(const std::filesystem::path& file,
                                                PrefsDurability durability = PrefsDurability::kPowerCutSafe);

    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    // false when the value could not be stored on disk; it is still kept in memory for this run
    // and the failure is logged.
    bool SetInt(std::string_view key, int32_t value) { return Write(key, PrefValue(value)); }
    bool SetFloat(std::string_view key, float value) { return Write(key, PrefValue(value)); }
    bool SetString(std::string_view key, std::string_view value) {
        return Write(key, PrefValue(std::string(value)));
    }

    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    // The stored value of any type; null when the key is missing.
    const PrefValue* Find(std::string_view key) const;

    bool HasKey(std::string_view key) const { return Find(key) != nullptr; }
    bool DeleteKey(std::string_view key);
    bool DeleteAll();

    // Every key in key order.
    const std::map<std::string, PrefValue, std::less<>>& entries() const { return values_; }

    // The file behind the store; empty when it runs in memory.
    const std::filesystem::path& file() const { return file_; }
    bool onDisk() const { return database_ != nullptr; }

  private:
    struct Database;
    PrefsStore() = default;
    bool Write(std::string_view key, PrefValue value);
    void Remember(std::string_view key, PrefValue value);

    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    std::map<std::string, PrefValue, std::less<>> values_;
};

}  // namespace tollip
