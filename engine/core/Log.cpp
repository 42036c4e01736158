/*
 * Keeps one process-wide log state and funnels the level helpers into Write, which drops the line
 * when logging is off. Otherwise Write builds a LogLine, prints it to standard error if that is
 * enabled, then hands it to the sinks in the order they were added. Standard error is a flag of
 * its own rather than a sink entry, so RemoveSink does not affect it.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace tollip {
namespace {

// Removal matches on the id, since two std::function values cannot be compared with each other.
struct SinkEntry {
    int id = 0;
    LogSink sink;
};

struct LogState {
    std::vector<SinkEntry> sinks;
    int nextId = 1;
    bool enabled = true;
    bool keptEnabled = false;
    bool stderrEnabled = true;
};

// Built on first use, so a line logged during another source file's static initialisation still
// finds a constructed state.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::kInfo:
            return "info";
        case LogLevel::kWarning:
            return "warning";
        case LogLevel::kError:
            return "error";
    }
    return "info";
}

void Log::Info(std::string_view text, const Object* context) {
    Write(LogLevel::kInfo, text, context);
}
void Log::Warning(std::string_view text, const Object* context) {
    Write(LogLevel::kWarning, text, context);
}
void Log::Error(std::string_view text, const Object* context) {
    Write(LogLevel::kError, text, context);
}

void Log::Write(LogLevel level, std::string_view text, const Object* context) {
    LogState& state = State();
    if (!state.enabled) {
        return;
    }
    LogLine line{level, std::string(text), context != nullptr ? context->GetName() : std::string()};
    if (state.stderrEnabled) {
        if (line.context.empty()) {
            std::fprintf(stderr, "[%s] %s\n", LevelName(level), line.text.c_str());
        } else {
            std::fprintf(stderr, "[%s] %s (%s)\n", LevelName(level), line.text.c_str(), line.context.c_str());
        }
    }
    // A sink may add or remove sinks; iterate over a copy so that is safe.
    const std::vector<SinkEntry> sinks = state.sinks;
    for (const SinkEntry& entry : sinks) {
        entry.sink(line);
    }
}

int Log::AddSink(LogSink sink) {
    LogState& state = State();
    // Ids count up from 1 and are not handed out again after a removal, so an old id does not
    // remove a later sink.
    const int id = state.nextId++;
    state.sinks.push_back({id, std::move(sink)});
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    std::erase_if(sinks, [id](const SinkEntry& entry) { return entry.id == id; });
}

void Log::SetStderrEnabled(bool enabled) {
    State().stderrEnabled = enabled;
}
void Log::SetEnabled(bool enabled) {
    LogState& state = State();
    // After KeepEnabled, SetEnabled(false) works out as false || true and the log stays on;
    // nothing here clears keptEnabled.
    state.enabled = enabled || state.keptEnabled;
}
void Log::KeepEnabled() {
    LogState& state = State();
    state.keptEnabled = true;
    state.enabled = true;
}
bool Log::IsEnabled() {
    return State().enabled;
}

}  // namespace tollip
