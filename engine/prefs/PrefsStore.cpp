/*
 * Keeps preferences in a sorted map in memory, backed by one SQLite table when a file could be
 * opened. Opening checks the file and loads its rows into the map; after that reads use the map
 * alone, while writes and deletes also run a prepared statement against the table. A damaged file
 * is renamed and a fresh one opened in its place. When no usable database results, the store
 * carries on without one, and a null database_ is what tells the other methods so.
 */
#include "engine/prefs/PrefsStore.h"

#include <sqlite3.h>

#include <ctime>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/Host.h"

namespace tollip {
namespace {

// Stored in the `type` column so a float that happens to be whole stays a float.
enum StoredType : int { kStoredInt = 0, kStoredFloat = 1, kStoredString = 2 };

// The value column has no declared type, so SQLite keeps each value as it was bound instead of
// converting it. The primary key on key is what lets INSERT OR REPLACE overwrite an earlier value.
// An existing prefs table is left as it is, whatever its columns, so a foreign layout only shows
// up when Load selects from it.
constexpr const char* kSchema =
    "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)";

// Owns one prepared statement and finalizes it on destruction. Copying is disabled because two
// owners would finalize the same handle twice.
class Statement {
  public:
    Statement() = default;
    ~Statement() { sqlite3_finalize(statement_); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    // Finalizes the statement held before, so an object can be prepared again. On failure the
    // handle stays null. The persistent flag tells SQLite that the statement will be kept and
    // reused.
    bool Prepare(sqlite3* db, const char* sql) {
        sqlite3_finalize(statement_);
        statement_ = nullptr;
        return sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &statement_, nullptr) == SQLITE_OK;
    }
    sqlite3_stmt* get() const { return statement_; }

  private:
    sqlite3_stmt* statement_ = nullptr;
};

// How an attempt to open the file ended.
enum class OpenOutcome {
    // The values are loaded and the three write statements are ready.
    kOpen,
    kDamaged,      // the file is there but is not a readable preference store: move it aside
    kUnavailable,  // the file may be fine but cannot be used now (locked, disk error): leave it be
};

// Only what SQLite says after reading the file's pages counts as damage. A file that cannot be
// opened at all (no permission, a folder in its place, a full disk) may hold the player's
// progress intact, so it is never moved.
bool IsDamage(int code) {
    // The low byte is the primary result code; extended codes add detail above it. For example
    // SQLITE_CORRUPT_VTAB is 267, and 267 & 0xff is 11, SQLITE_CORRUPT.
    switch (code & 0xff) {
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return true;
        default:
            return false;
    }
}

// Local time as digits and one hyphen, with no spaces or colons, so it can go straight into a file
// name.
std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    localtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &parts);
    return text;
}

// Appends to the full name and does not replace the extension: "prefs.sqlite" with "-wal" becomes
// "prefs.sqlite-wal", which is how SQLite names its companion files.
std::filesystem::path Sibling(const std::filesystem::path& file, const std::string& suffix) {
    return std::filesystem::path(file.string() + suffix);
}

// Renames the damaged file, with its journal companions, to `<file>.damaged-<time>[-n]`. Returns
// the new name of the main file, empty when it could not be moved.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::string stamp = ".damaged-" + Timestamp();
    std::filesystem::path target = Sibling(file, stamp);
    std::error_code code;
    // Two moves within the same second would get the same name, so the second takes "-2", the next
    // "-3" and so on. The limit ends the search at "-999".
    for (int attempt = 2; std::filesystem::exists(target, code) && attempt < 1000; ++attempt) {
        target = Sibling(file, stamp + "-" + std::to_string(attempt));
    }
    // The main file goes first: if it cannot be moved, the function returns before touching the
    // companions, and the set stays together under its old name.
    std::filesystem::rename(file, target, code);
    if (code) {
        error = code.message();
        return {};
    }
    // A stale WAL left beside a fresh file could be replayed into it; it belongs to the old one.
    for (const char* companion : {"-wal", "-shm"}) {
        const std::filesystem::path from = Sibling(file, companion);
        if (std::filesystem::exists(from, code)) {
            // The companion is named after the new target, so SQLite still finds the journal if
            // the moved database is opened later.
            std::filesystem::rename(from, Sibling(target, companion), code);
        }
    }
    return target;
}

}  // namespace

// The connection together with the three writes prepared on it. The statements belong to the
// connection, so Close finalizes them before closing it; the destructor goes through Close for the
// same reason, since members would otherwise be destroyed after the handle was dealt with.
struct PrefsStore::Database {
    sqlite3* db = nullptr;
    Statement upsert;
    Statement remove;
    Statement clear;

    ~Database() { Close(); }

    void Close() {
        // Preparing with a null connection is used here to release the statement: the old one is
        // finalized and the handle is left null. The false result is expected. Calling Close a
        // second time does no harm.
        upsert.Prepare(nullptr, nullptr);
        remove.Prepare(nullptr, nullptr);
        clear.Prepare(nullptr, nullptr);
        if (db != nullptr) {
            sqlite3_close_v2(db);
            db = nullptr;
        }
    }

    // SQLite normally supplies a handle even when opening fails, so the error text can be read
    // from it. A null handle means that it could not allocate one.
    std::string Message() const { return db != nullptr ? sqlite3_errmsg(db) : "out of memory"; }

    // The message is copied before Close, because it lives in the connection and Close sets db to
    // null.
    OpenOutcome Fail(int code, std::string& reason) {
        reason = Message();
        Close();
        return IsDamage(code) ? OpenOutcome::kDamaged : OpenOutcome::kUnavailable;
    }

    // Each step returns early with the connection closed, so a failed Open leaves the object ready
    // for another attempt, which OpenFile relies on after moving a damaged file. The values are
    // filled only near the end and are cleared if a later step fails.
    OpenOutcome Open(const std::filesystem::path& file, PrefsDurability durability,
                     std::map<std::string, PrefValue, std::less<>>& values, std::string& reason) {
        int code = sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (code != SQLITE_OK) {
            reason = Message();
            Close();
            return OpenOutcome::kUnavailable;
        }

        // From here on result codes carry extended detail, which is why the comparisons below mask
        // with 0xff.
        sqlite3_extended_result_codes(db, 1);
        // Another running copy of the game may hold the file for a moment.
        sqlite3_busy_timeout(db, 2000);
        // A garbage file fails here with "file is not a database".
        if ((code = sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr)) != SQLITE_OK ||
            (code = sqlite3_exec(db,
                                 durability == PrefsDurability::kPowerCutSafe ? "PRAGMA synchronous=FULL"
                                                                              : "PRAGMA synchronous=NORMAL",
                                 nullptr, nullptr, nullptr)) != SQLITE_OK) {
            return Fail(code, reason);
        }
        if (!QuickCheck(code, reason)) {
            // An SQLITE_OK code means that the check itself ran and reported damage. Its verdict
            // is already in reason, so this path avoids Fail, which would overwrite it with the
            // connection's last message.
            return code == SQLITE_OK ? (Close(), OpenOutcome::kDamaged) : Fail(code, reason);
        }
        if ((code = sqlite3_exec(db, kSchema, nullptr, nullptr, nullptr)) != SQLITE_OK) {
            return Fail(code, reason);
        }
        if (!Load(values, code)) {
            // Load writes straight into the caller's map, so rows read before the failure have to
            // be dropped.
            values.clear();
            // The file was read and is a database, but its table is not one this game wrote.
            const bool notOurs = (code & 0xff) == SQLITE_ERROR || (code & 0xff) == SQLITE_MISMATCH;
            // IsDamage does not cover these codes, so the case is decided here. A prefs table
            // without a type column, for instance, makes the SELECT fail to prepare with
            // SQLITE_ERROR, and the file is then moved aside.
            if (notOurs) {
                reason = Message();
                Close();
                return OpenOutcome::kDamaged;
            }
            return Fail(code, reason);
        }
        if (!upsert.Prepare(db, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)") ||
            !remove.Prepare(db, "DELETE FROM prefs WHERE key = ?1") ||
            !clear.Prepare(db, "DELETE FROM prefs")) {
            values.clear();
            return Fail(sqlite3_errcode(db), reason);
        }
        return OpenOutcome::kOpen;
    }

    // false with code SQLITE_OK when the check ran and found damage (reason says what).
    bool QuickCheck(int& code, std::string& reason) {
        Statement check;
        if (!check.Prepare(db, "PRAGMA quick_check(1)")) {
            code = sqlite3_errcode(db);
            return false;
        }
        code = sqlite3_step(check.get());
        if (code != SQLITE_ROW) {
            return false;
        }
        const auto* verdict = reinterpret_cast<const char*>(sqlite3_column_text(check.get(), 0));
        if (verdict != nullptr && std::string_view(verdict) == "ok") {
            code = SQLITE_OK;
            return true;
        }
        reason = verdict != nullptr ? verdict : "integrity check failed";
        code = SQLITE_OK;
        return false;
    }

    // Adds each row to values under its key and returns true only when the rows ran out normally.
    // Any other end leaves its result code in code and may leave values partly filled.
    bool Load(std::map<std::string, PrefValue, std::less<>>& values, int& code) {
        Statement select;
        if (!select.Prepare(db, "SELECT key, type, value FROM prefs")) {
            code = sqlite3_errcode(db);
            return false;
        }
        while ((code = sqlite3_step(select.get())) == SQLITE_ROW) {
            sqlite3_stmt* row = select.get();
            const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(row, 0));
            const std::string keyText = key != nullptr ? key : "";
            // The type column picks the variant alternative, so a float 2.0 comes back as a float
            // and GetInt will not find it. A row with an unknown type is skipped in memory but
            // stays in the file.
            switch (sqlite3_column_int(row, 1)) {
                case kStoredInt:
                    values[keyText] = static_cast<int32_t>(sqlite3_column_int64(row, 2));
                    break;
                case kStoredFloat:
                    values[keyText] = static_cast<float>(sqlite3_column_double(row, 2));
                    break;
                case kStoredString: {
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, 2));
                    values[keyText] = std::string(text != nullptr ? text : "");
                    break;
                }
                default:
                    Log::Warning("Preference store: key '" + keyText +
                                 "' has an unknown value type; ignored");
                    break;
            }
        }
        return code == SQLITE_DONE;
    }

    // Runs a prepared write as one transaction (autocommit); false with the reason on failure.
    bool Run(Statement& statement, std::string& reason) {
        // The statement is reset whether or not the step succeeded, since it must be reset before
        // new values can be bound. Clearing the bindings keeps one write's key and value from
        // reaching the next.
        const int code = sqlite3_step(statement.get());
        sqlite3_reset(statement.get());
        sqlite3_clear_bindings(statement.get());
        if (code != SQLITE_DONE) {
            reason = Message();
            return false;
        }
        return true;
    }
};

PrefsStore::~PrefsStore() = default;

// No Database is attached, so reads and writes touch only the map.
std::unique_ptr<PrefsStore> PrefsStore::OpenInMemory() {
    return std::unique_ptr<PrefsStore>(new PrefsStore());
}

// Always returns a store, never null: trouble with the file is logged and the result then works in
// memory only. A damaged file gets one second attempt, made after it has been moved out of the
// way.
std::unique_ptr<PrefsStore> PrefsStore::OpenFile(const std::filesystem::path& file,
                                                 PrefsDurability durability) {
    std::unique_ptr<PrefsStore> store(new PrefsStore());
    // Built by appending: GCC 12 warns falsely about "literal" + std::string&&.
    std::string where = "'";
    where += file.string();
    where += "'";
    std::error_code code;
    if (file.has_parent_path()) {
        // The error code is not examined; if the folder could not be made, opening the file fails
        // below and is reported there.
        std::filesystem::create_directories(file.parent_path(), code);
    }
    auto database = std::make_unique<Database>();
    std::string reason;
    OpenOutcome outcome = database->Open(file, durability, store->values_, reason);
    if (outcome == OpenOutcome::kDamaged) {
        std::string moveError;
        const std::filesystem::path movedTo = MoveAside(file, moveError);
        if (movedTo.empty()) {
            Log::Error("Preference store " + where + " is damaged (" + reason +
                       ") and could not be moved aside (" + moveError +
                       "); running without saving, the file is left as it is");
            return store;
        }
        Log::Error("Preference store " + where + " is damaged (" + reason + "); moved it to '" +
                   movedTo.string() + "' and starting from defaults");
        // The old path is now free, so this creates a new, empty database. A second failure of any
        // kind falls through to the memory-only case.
        outcome = database->Open(file, durability, store->values_, reason);
    }
    if (outcome != OpenOutcome::kOpen) {
        Log::Error("Preference store " + where + " cannot be opened (" + reason +
                   "); running without saving, the file is left as it is");
        store->values_.clear();
        return store;
    }
    store->file_ = file;
    // Attached only after a successful open, so a non-null database_ means that its statements are
    // prepared.
    store->database_ = std::move(database);
    return store;
}

// Returns the default both for a missing key and for a value stored as another type; there is no
// conversion between types. The other getters work the same way.
int32_t PrefsStore::GetInt(std::string_view key, int32_t defaultValue) const {
    const PrefValue* value = Find(key);
    const int32_t* stored = value != nullptr ? std::get_if<int32_t>(value) : nullptr;
    return stored != nullptr ? *stored : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
    const PrefValue* value = Find(key);
    const float* stored = value != nullptr ? std::get_if<float>(value) : nullptr;
    return stored != nullptr ? *stored : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    const PrefValue* value = Find(key);
    const std::string* stored = value != nullptr ? std::get_if<std::string>(value) : nullptr;
    return stored != nullptr ? *stored : std::string(defaultValue);
}

// The map's transparent comparison lets a string_view be looked up without building a string. The
// pointer is into the map and holds only until that entry is erased.
const PrefValue* PrefsStore::Find(std::string_view key) const {
    const auto found = values_.find(key);
    return found != values_.end() ? &found->second : nullptr;
}

// Saves to the table first and then updates the map in either case, so the new value is readable
// for this run even if saving failed. False means that the database refused it; with no database
// the result is true.
bool PrefsStore::Write(std::string_view key, PrefValue value) {
    if (database_ != nullptr) {
        sqlite3_stmt* upsert = database_->upsert.get();
        // SQLITE_TRANSIENT makes SQLite take its own copy of the text, so the statement does not
        // depend on how long the caller's buffer lives.
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
        if (const int32_t* asInt = std::get_if<int32_t>(&value)) {
            sqlite3_bind_int(upsert, 2, kStoredInt);
            sqlite3_bind_int64(upsert, 3, *asInt);
        } else if (const float* asFloat = std::get_if<float>(&value)) {
            sqlite3_bind_int(upsert, 2, kStoredFloat);
            // Widening a finite float to double is exact, so the narrowing cast in Load restores
            // the same value.
            sqlite3_bind_double(upsert, 3, *asFloat);
        } else {
            const std::string& text = std::get<std::string>(value);
            sqlite3_bind_int(upsert, 2, kStoredString);
            sqlite3_bind_text(upsert, 3, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        }
        std::string reason;
        const bool written = database_->Run(database_->upsert, reason);
        if (!written) {
            Log::Error("Preference store '" + file_.string() + "': could not save '" + std::string(key) +
                       "' (" + reason + "); the value holds for this run only");
        } else {
            host::PersistData();
        }
        // The value is moved from here, so this has to come after the binding code that reads it.
        Remember(key, std::move(value));
        return written;
    }
    Remember(key, std::move(value));
    return true;
}

// Builds a key string only for a new entry; an existing one has its value replaced, possibly with
// one of another type.
void PrefsStore::Remember(std::string_view key, PrefValue value) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else {
        found->second = std::move(value);
    }
}

// The key leaves the map before the database is asked, so it reads as missing from then on
// whatever the result. Deleting a key that does not exist succeeds, because a DELETE that matches
// no row still completes normally.
bool PrefsStore::DeleteKey(std::string_view key) {
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
    if (database_ == nullptr) {
        return true;
    }
    sqlite3_bind_text(database_->remove.get(), 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    std::string reason;
    if (!database_->Run(database_->remove, reason)) {
        Log::Error("Preference store '" + file_.string() + "': could not delete '" + std::string(key) +
                   "' (" + reason + ")");
        return false;
    }
    host::PersistData();
    return true;
}

bool PrefsStore::DeleteAll() {
    values_.clear();
    if (database_ == nullptr) {
        return true;
    }
    // The clear statement has no parameters, so nothing is bound before it runs.
    std::string reason;
    if (!database_->Run(database_->clear, reason)) {
        Log::Error("Preference store '" + file_.string() + "': could not delete every key (" + reason + ")");
        return false;
    }
    // Reached only after the delete has completed, as in the other writes, so a failed statement
    // does not trigger a sync.
    host::PersistData();
    return true;
}

}  // namespace tollip
