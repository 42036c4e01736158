/*
 * Records SDK events in memory and, when a path is set, as one JSON object per line at the end of
 * a file that runs share. Append writes the file first and the memory list second, and the queries
 * by name look at memory alone. ReadEarlier goes back to the file and uses the count of events
 * appended since SetDirectory to leave out the lines at its end that belong to this run.
 */
#include "engine/sdk/EventJournal.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/assets/JsonDocument.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"

namespace tollip::sdk {
namespace {

// A journal grows by a few hundred bytes a minute of play.
constexpr FileKind kJournalFile{"event journal", 64 * file_kind::kMiB};

}  // namespace

// Events already in memory are not written to the new file, so their number is kept as the base
// for counting this run's lines. The failure flag is cleared so that the new path can report its
// own.
void EventJournal::SetDirectory(const std::string& directory) {
    path_ = directory.empty() ? std::string() : (std::filesystem::path(directory) / "events.jsonl").string();
    reportedFailure_ = false;
    eventsBeforeThisRun_ = events_.size();
}

std::vector<JournalEvent> EventJournal::ReadEarlier(const std::string& sdk) const {
    std::vector<JournalEvent> earlier;
    std::error_code missing;
    if (path_.empty() || !std::filesystem::exists(path_, missing)) {
        return earlier;
    }
    std::string text;
    std::string error;
    if (!ReadWholeFile(path_, kJournalFile, text, error)) {
        Log::Error(error);
        return earlier;
    }
    // This run's own lines come last; they are not earlier runs'.
    size_t ownLines = events_.size() - eventsBeforeThisRun_;
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(std::move(line));
    }
    // The cut comes before any filtering, because ownLines counts events of every SDK. With 10
    // lines in the file, 5 events in memory and 2 of them from before SetDirectory, 3 lines are
    // this run's and the first 7 stay.
    lines.resize(lines.size() > ownLines ? lines.size() - ownLines : 0);
    for (std::string& line : lines) {
        // A cheap text search that spares parsing lines which cannot match. The name may also turn
        // up inside an event's name or parameters, so the parsed "sdk" field is compared below.
        if (line.find(sdk) == std::string::npos) {
            continue;
        }
        LoadError ignored;
        const std::shared_ptr<const JsonDocument> document =
            JsonDocument::Parse(path_, std::move(line), ignored);
        if (!document || !document->root().is_object()) {
            continue;
        }
        const nlohmann::json& root = document->root();
        const bool ofThisSdk =
            root.contains("sdk") && root["sdk"].is_string() && root["sdk"].get<std::string>() == sdk;
        if (!ofThisSdk || !root.contains("name") || !root["name"].is_string()) {
            continue;
        }
        JournalEvent event;
        event.sdk = sdk;
        event.name = root["name"].get<std::string>();
        if (root.contains("params") && root["params"].is_object()) {
            // The document holds plain json while the event holds ordered_json, so the value
            // crosses over as text. Missing or non-object params leave the event's empty object.
            event.params = nlohmann::ordered_json::parse(root["params"].dump());
        }
        earlier.push_back(std::move(event));
    }
    return earlier;
}

nlohmann::ordered_json EventJournal::ToJson(const JournalEvent& event) {
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["sdk"] = event.sdk;
    line["name"] = event.name;
    line["params"] = event.params;
    return line;
}

void EventJournal::Append(JournalEvent event) {
    if (!path_.empty()) {
        std::error_code ignored;
        // The error is dropped here because a folder that could not be made shows up as a failed
        // open below.
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
        // Opened and closed for each event, so a line does not wait in a buffer for the next one.
        // Binary mode keeps the line end a single byte on every platform.
        std::ofstream file(path_, std::ios::app | std::ios::binary);
        if (file) {
            file << ToJson(event).dump() << '\n';
        }
        if (!file && !reportedFailure_) {
            reportedFailure_ = true;
            Log::Error(path_ + ": cannot append analytics events; they are kept in memory only");
        }
    }
    // Last, because the move empties the event that ToJson reads above.
    events_.push_back(std::move(event));
}

std::vector<std::string> EventJournal::Names(const std::string& sdk) const {
    std::vector<std::string> names;
    for (const JournalEvent& event : events_) {
        if (event.sdk == sdk) {
            names.push_back(event.name);
        }
    }
    return names;
}

bool EventJournal::Contains(const std::string& name) const {
    for (const JournalEvent& event : events_) {
        if (event.name == name) {
            return true;
        }
    }
    return false;
}

}  // namespace tollip::sdk
