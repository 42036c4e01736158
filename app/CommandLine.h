#pragma once
// The command line of `tollip`.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "engine/platform/SystemLanguage.h"

namespace tollip::app {

struct Options {
    std::string dataDir;     // empty: $XDG_DATA_HOME/tollip, else ~/.local/share/tollip
    std::string contentDir;  // empty: the content folder beside the executable
    std::optional<uint64_t> seed;
    std::optional<SystemLanguage> language;
    std::optional<int> utcOffsetMinutes;
    std::optional<DateTime> clock;
    int screenWidth = 0;  // 0: the window's size, or the engine's default headless
    int screenHeight = 0;
    std::string adsProfile;
    std::string logFile;
    std::string screenshotFile;
    std::string scriptFile;            // "-" reads standard input
    std::optional<uint64_t> soakSeed;  // a soak run with this seed (docs/automation.md)
    double soakSeconds = 60.0;         // its span of game time
    std::optional<int> soakMission;    // from an attempt restored at this mission, else the menu
    int frameRateSeconds = 0;          // > 0: after the script, that long at full speed, then the frame rate
    bool headless = false;
    bool quitAfterScript = false;  // a window closes when its script ends, as if it ended with quit
    bool demo = false;
    bool help = false;
};

struct ParsedCommandLine {
    Options options;
    std::string error;  // empty when the command line is good
};

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments);

const char* UsageText();

}  // namespace tollip::app
