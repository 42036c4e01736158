/*
 * Keeps one table of terms, the current language and a list of listeners for the whole program,
 * and answers lookups from them. A load passes through the UTF-8 check, the CSV parser and the row
 * checks into a local table, which replaces the shared one only at the end. A new table or a
 * changed language then calls the listeners, so that they can ask for their texts again. Nothing
 * here takes a lock, so calls must not overlap between threads.
 */
#include "engine/i18n/LocalizationManager.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/Utf8.h"
#include "engine/i18n/Csv.h"

namespace tollip {
namespace {

// Each row holds exactly as many texts as there are languages; TextIn indexes a row by language
// column and relies on this.
struct Table {
    std::vector<std::string> languages;
    // term -> one text per language, in column order; empty where none was written
    std::unordered_map<std::string, std::vector<std::string>> terms;
};

struct Listener {
    int id = 0;
    std::function<void()> call;
};

struct State {
    Table table;
    std::string current = LocalizationManager::kDefaultLanguage;
    std::vector<Listener> listeners;
    // Ids start at 1, which leaves 0 free to mean "not listening", as Localize uses it.
    int nextListenerId = 1;
};

// Built on first call, so it is ready even for code that runs during static initialisation.
State& TheState() {
    static State state;
    return state;
}

// The match is exact, case included, and the first column wins if a name is repeated; -1 when
// there is none.
int ColumnOf(const Table& table, std::string_view language) {
    const auto found = std::find(table.languages.begin(), table.languages.end(), language);
    return found != table.languages.end() ? static_cast<int>(found - table.languages.begin()) : -1;
}

// Null means an unknown term, an unknown language or an empty text alike. The pointer leads into
// the table, so it must not be kept across a load or a Reset.
const std::string* TextIn(const Table& table, std::string_view term, std::string_view language) {
    const auto row = table.terms.find(std::string(term));
    const int column = ColumnOf(table, language);
    if (row == table.terms.end() || column < 0 || row->second[column].empty()) {
        return nullptr;
    }
    return &row->second[column];
}

int LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(
                   std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
}

// A listener removed during the round is still called from the copy, so a callback must cope with
// its owner being gone; one added waits for the next round.
void Notify() {
    // Copied: a listener may add or remove listeners.
    const std::vector<Listener> listeners = TheState().listeners;
    for (const Listener& listener : listeners) {
        listener.call();
    }
}

}  // namespace

bool LocalizationManager::LoadFile(const std::string& path) {
    std::string text;
    std::string error;
    if (!ReadWholeFile(path, file_kind::kTable, text, error)) {
        Log::Error("Localisation: " + error);
        return false;
    }
    return LoadText(text, path);
}

bool LocalizationManager::LoadText(std::string_view csv, const std::string& sourceName) {
    std::vector<CsvRecord> records;
    std::string error;
    // Texts reach the layout and the font atlas, which read them as UTF-8.
    if (size_t bad = 0; !IsValidUtf8(csv, &bad)) {
        Log::Error("Localisation: " + sourceName + ":" + std::to_string(LineAt(csv, bad)) +
                   ": the table is not UTF-8 text");
        return false;
    }
    if (!ParseCsv(csv, records, error)) {
        Log::Error("Localisation: " + sourceName + ": " + error);
        return false;
    }
    if (records.empty() || records[0].fields.empty() || records[0].fields[0] != "Key") {
        Log::Error("Localisation: " + sourceName + ": line 1: the first column must be named \"Key\"");
        return false;
    }
    Table table;
    // The key column is left out, so language 0 is field 1 of a record.
    table.languages.assign(records[0].fields.begin() + 1, records[0].fields.end());
    for (size_t r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        const std::string& term = record.fields[0];
        const std::string where = "Localisation: " + sourceName + ": line " + std::to_string(record.line);
        if (term.empty()) {
            Log::Warning(where + ": a row without a key; skipped");
            continue;
        }
        if (record.fields.size() > table.languages.size() + 1) {
            Log::Warning(where + ": term '" + term +
                         "' has more fields than there are languages; the rest is ignored");
        }
        // Sized by the header, not the row: with three languages the row "play,Play" gives "Play"
        // and two empty texts, which lookups treat as untranslated.
        std::vector<std::string> texts(table.languages.size());
        for (size_t c = 0; c < texts.size() && c + 1 < record.fields.size(); ++c) {
            texts[c] = record.fields[c + 1];
        }
        if (!table.terms.emplace(term, std::move(texts)).second) {
            Log::Warning(where + ": term '" + term + "' appears again; the first one is kept");
        }
    }
    // The new table must be in place before the listeners run, since they translate from it.
    TheState().table = std::move(table);
    Notify();
    return true;
}

const std::string& LocalizationManager::CurrentLanguage() {
    return TheState().current;
}

// An empty or unchanged name returns without calling listeners. The column check is skipped while
// no table is loaded, so the language may be set before the load.
void LocalizationManager::SetCurrentLanguage(std::string_view language) {
    State& state = TheState();
    if (language.empty() || language == state.current) {
        return;
    }
    if (!state.table.languages.empty() && ColumnOf(state.table, language) < 0) {
        Log::Warning("Localisation: no column for the language '" + std::string(language) +
                     "'; its terms show in English");
    }
    state.current = std::string(language);
    Notify();
}

const std::vector<std::string>& LocalizationManager::Languages() {
    return TheState().table.languages;
}

// On false, `text` is left as the caller had it.
bool LocalizationManager::TryTranslate(std::string_view term, std::string& text) {
    const State& state = TheState();
    if (const std::string* found = TextIn(state.table, term, state.current)) {
        text = *found;
        return true;
    }
    return false;
}

std::string LocalizationManager::Translate(std::string_view term) {
    const State& state = TheState();
    if (const std::string* found = TextIn(state.table, term, state.current)) {
        return *found;
    }
    if (const std::string* english = TextIn(state.table, term, kDefaultLanguage)) {
        return *english;
    }
    return std::string(term);
}

// True also for a row whose texts are all empty, where Translate gives back the term itself.
bool LocalizationManager::HasTerm(std::string_view term) {
    return TheState().table.terms.count(std::string(term)) != 0;
}

void LocalizationManager::LocalizeAll() {
    Notify();
}

int LocalizationManager::AddListener(std::function<void()> listener) {
    State& state = TheState();
    const int id = state.nextListenerId++;
    state.listeners.push_back({id, std::move(listener)});
    return id;
}

void LocalizationManager::RemoveListener(int id) {
    std::erase_if(TheState().listeners, [id](const Listener& listener) { return listener.id == id; });
}

// Listeners are not called, and ids go on counting, so an id handed out earlier stays unique.
void LocalizationManager::Reset() {
    State& state = TheState();
    state.table = Table{};
    state.current = kDefaultLanguage;
}

}  // namespace tollip
