#pragma once
// Automation scripts: one command per line, '#' starts a comment, words are separated by
// spaces and a double-quoted word may hold spaces (\" and \\ inside it). A script is parsed
// whole before anything runs, so a malformed line stops the run before the game moves.

#include <optional>
#include <string>
#include <vector>

namespace tollip::app {

// The frames a drag takes to move when its script does not say.
inline constexpr int kDefaultDragFrames = 10;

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
    kExpectColor,
    kExpectLog,
    kExpectEvent,
    kExpectCount,
    kExpectHeight,
    kEcho,
    kDrag,
    kDump,
    kAds,
    kStore,
    kPause,
    kResume,
    kQuit,
    kLabel,
    kInclude,
    kWalkTo,
};

struct Word {
    std::string text;
    bool quoted = false;
};

// A screen position or distance: pixels, or a percentage of the screen's width (x) or height (y)
// taken when the command runs, so that one script plays at any screen size.
struct ScreenLength {
    float value = 0.0f;
    bool percent = false;

    float Pixels(int screenExtent) const {
        return percent ? value * 0.01f * static_cast<float>(screenExtent) : value;
    }
};

struct ScriptCommand {
    CommandKind kind = CommandKind::kWait;
    int line = 0;
    std::string file;                  // the included script the line comes from; empty for the one run
    std::string source;                // the line as written, without its comment
    std::string name;                  // the object, key, state, text, phase, label or file the command names
    std::string member;                // call: TYPE.METHOD; touch: the phase; expect height: the object under
    std::optional<Word> value;         // call: the argument; prefs: the value
    std::vector<float> numbers;        // wait, frames, touch (id), joystick, teleport point, drag (frames),
                                       // expect height (lowest, highest), walk to (within, seconds)
    std::string fromLabel;             // include: play only the lines after this label...
    std::string toLabel;               // ...and before this one
    std::vector<ScreenLength> screen;  // touch (x y), drag (x y dx dy)
    bool expected = false;             // expect active
    int count = 0;                     // expect count
};

struct ParsedScript {
    std::vector<ScriptCommand> commands;
    int errorLine = 0;      // 0 when the script is good
    std::string errorFile;  // the included script at fault; empty for the one parsed
    std::string error;
};

// What `walk to` does when its line does not say: stop within this many metres, give up after
// this many seconds.
inline constexpr float kDefaultWalkWithin = 0.6f;
inline constexpr float kDefaultWalkSeconds = 10.0f;

// Parses one script's text; its include lines stay as they are (see ScriptInclude.h).
ParsedScript ParseScript(const std::string& text);

// The words of one line, comment removed; false with a reason for an unterminated quote.
bool SplitWords(const std::string& line, std::vector<Word>& words, std::string& error);

}  // namespace tollip::app
