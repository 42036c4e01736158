#pragma once
// Automation scripts: one command per line, '#' starts a comment, words are separated by
// spaces and a double-quoted word may hold spaces (\" and \\ inside it). A script is parsed
// whole before anything runs, so a malformed line stops the run before the game moves.

#include <optional>
#include <string>
#include <vector>

namespace tollip::app {

enum class CommandKind {
    kWait,
    kFrames,
    kTap,
    kDown,
    kUp,
    kTouch,
    kJoystick,
    kAim,
    kTeleportTo,
    kTeleportPoint,
    kCall,
    kSetPref,
    kExpectPref,
    kExpectActive,
    kExpectText,
    kExpectLog,
    kExpectEvent,
    kDump,
    kAds,
    kPause,
    kResume,
    kQuit,
};

struct Word {
    std::string text;
    bool quoted = false;
};

struct ScriptCommand {
    CommandKind kind = CommandKind::kWait;
    int line = 0;
    std::string source;          // the line as written, without its comment
    std::string name;            // the object, key, state, text or phase the command names
    std::string member;          // call: TYPE.METHOD; touch: the phase
    std::optional<Word> value;   // call: the argument; prefs: the value
    std::vector<float> numbers;  // wait, frames, touch (id x y), joystick, teleport point
    bool expected = false;       // expect active
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    int errorLine = 0;  // 0 when the script is good
    std::string error;
};

ParsedScript ParseScript(const std::string& text);

// The words of one line, comment removed; false with a reason for an unterminated quote.
bool SplitWords(const std::string& line, std::vector<Word>& words, std::string& error);

}  // namespace tollip::app
