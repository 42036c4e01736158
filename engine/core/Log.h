#pragma once
// The engine log: information, warning and error lines, each with an optional context object.
// Lines go to every installed sink. In release builds the log can be switched off entirely, and
// a switched-off log formats nothing.

#include <functional>
#include <string>
#include <string_view>

namespace tollip {

class Object;

enum class LogLevel { kInfo, kWarning, kError };

struct LogLine {
    LogLevel level = LogLevel::kInfo;
    std::string text;
    std::string context;  // name of the context object, empty when none was given
};

using LogSink = std::function<void(const LogLine&)>;

class Log {
  public:
    static void Info(std::string_view text, const Object* context = nullptr);
    static void Warning(std::string_view text, const Object* context = nullptr);
    static void Error(std::string_view text, const Object* context = nullptr);
    static void Write(LogLevel level, std::string_view text, const Object* context = nullptr);

    // Sinks are identified by the id returned here; id 0 is never used.
    static int AddSink(LogSink sink);
    static void RemoveSink(int id);

    // The standard-error sink installed at start-up; tests and the headless runner may remove it.
    static void SetStderrEnabled(bool enabled);

    // false switches logging off completely; lines are then neither formatted nor delivered.
    static void SetEnabled(bool enabled);
    static bool IsEnabled();
    // The application keeps the log on, whatever the game asks through SetEnabled, for a run
    // whose log is read: an automation script's expectations, or a --log file.
    static void KeepEnabled();

    static const char* LevelName(LogLevel level);
};

}  // namespace tollip
