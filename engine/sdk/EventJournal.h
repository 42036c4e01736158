#pragma once
// EventJournal: what the analytics and attribution SDKs were sent. Every event is kept in memory
// (tests and the automation interface read it) and, once a directory is set, appended as one
// JSON line to <data dir>/events.jsonl:
//   {"sdk":"analytics","name":"level 3 rw at hint","params":{"3":"3"}}

#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tollip::sdk {

struct JournalEvent {
    std::string sdk;  // "analytics" or "attribution"
    std::string name;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();  // in the order sent
};

class EventJournal {
  public:
    // Empty keeps events in memory only.
    void SetDirectory(const std::string& directory);
    const std::string& path() const { return path_; }

    // Keeps the event and appends it to the file. A file that cannot be written is reported
    // in the error log once per path, and the event is still kept in memory.
    void Append(JournalEvent event);

    const std::vector<JournalEvent>& events() const { return events_; }
    // The events of one SDK, by name, in the order sent.
    std::vector<std::string> Names(const std::string& sdk) const;
    bool Contains(const std::string& name) const;
    void Clear() { events_.clear(); }

    // The events of one SDK that earlier runs left in the file, in the order written. Lines that
    // are not events are skipped; a missing file reads as none, an unreadable one is logged.
    std::vector<JournalEvent> ReadEarlier(const std::string& sdk) const;

    static nlohmann::ordered_json ToJson(const JournalEvent& event);

  private:
    std::vector<JournalEvent> events_;
    std::string path_;
    size_t eventsBeforeThisRun_ = 0;  // this run's own lines are not "earlier"
    bool reportedFailure_ = false;
};

}  // namespace tollip::sdk
