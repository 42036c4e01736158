/*
 * Records each event in memory and, when a path is set, as one JSON line at the end of a file.
 * Append writes the line first and stores the event afterwards, whether or not the write worked.
 * Names and Contains scan the memory copy, so their answers do not depend on the file.
 */
#include "engine/sdk/EventJournal.h"

#include <filesystem>
#include <fstream>
#include <utility>

#include "engine/core/Log.h"

namespace tollip::sdk {

void EventJournal::SetDirectory(const std::string& directory) {
    path_ = directory.empty() ? std::string() : (std::filesystem::path(directory) / "events.jsonl").string();
    // A new path gets its own chance to report a failure.
    reportedFailure_ = false;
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
        std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
        // Binary mode keeps the line end a single byte on every platform.
        std::ofstream file(path_, std::ios::app | std::ios::binary);
        if (file) {
            file << ToJson(event).dump() << '\n';
        }
        // A failed open lands here too, since the stream then stays in its failed state.
        if (!file && !reportedFailure_) {
            reportedFailure_ = true;
            Log::Error(path_ + ": cannot append analytics events; they are kept in memory only");
        }
    }
    // Moved last, because ToJson above still reads the event.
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
