/*
 * Turns the program's arguments into an Options value, or into one error text that says what is
 * wrong. The arguments are walked once, left to right, up to the first that cannot be accepted;
 * languages, offsets and dates go to the engine's parsers, the rest is checked here. Rules about
 * how options combine run after the walk, so the order in which they were typed does not matter.
 * An empty error is the sign of success, and options read before a failure stay filled in.
 */
#include "app/CommandLine.h"

#include <filesystem>

#include <charconv>

#include "engine/platform/Device.h"

namespace tollip::app {
namespace {

// Splits at the first lowercase x: "1280x720" gives 1280 and 720, while "1280x" fails on its empty
// second part. The width is stored before the height is checked, so after a false either output
// may have changed.
bool ParseScreen(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    // from_chars stops at the first character it cannot use, so the end has to be compared too, or
    // "12px" would pass as 12. It also reads a minus sign, hence the lower bound; 0 stays out
    // because a width of 0 in Options means none was given.
    const auto parse = [](std::string_view part, int& out) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), out);
        return error == std::errc() && end == part.data() + part.size() && out > 0 && out <= 16384;
    };
    const std::string_view view(text);
    return parse(view.substr(0, x), width) && parse(view.substr(x + 1), height);
}

// Takes unsigned decimal digits and nothing else: a sign, a space, an empty text or a number
// beyond 64 bits gives false. "12a" is false too, though `out` then already holds 12.
bool ParseWhole(const std::string& text, uint64_t& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Returns a string literal, which lives as long as the program and needs no freeing. The defaults
// it quotes, such as 60 seconds for a soak, are written out by hand, so they have to change
// together with those in Options.
const char* UsageText() {
    return R"(usage: tollip [options]

Plays Tollip in a window, or without one with --headless.

  --headless             no window and no audio device; every frame lasts exactly 1/60 s and
                         frames run as fast as the machine allows
  --demo                 the built-in demo: a small scene and a script that prints each step
  --script FILE|-        drive the game with an automation script (- reads standard input);
                         exit 0 when every expectation held, 1 at the first that failed, 2 for a
                         malformed script
  --quit-after-script    close the window when the script ends, whatever its outcome (headless
                         runs always end with their script)
  --data-dir DIR         where the preference store and event journal live
                         (default $XDG_DATA_HOME/tollip, else ~/.local/share/tollip)
  --content DIR          the content folder to load (default: the one beside the executable)
  --seed N               the random seed
  --lang NAME            the device language (English, French, Japanese, ... or a code like ko)
  --tz HOURS[:MM]        the device's offset from UTC, e.g. 9, -3:30, +5:30
  --clock "YYYY-MM-DD HH:MM:SS"
                         the local time the run starts at; it then runs with the game
  --screen WxH           the screen size in pixels (the window's, or the headless screen's)
  --ads PROFILE          how the simulated ad network behaves
  --log FILE             also write the engine log to FILE
  --screenshot FILE      write the last rendered frame as a PNG when the run ends
  --soak SEED            play with seeded random taps, drags, joystick pushes and keys, checking
                         the game after every frame (exit 1 naming the seed and frame on a fault)
  --soak-time SECONDS    the soak's span of game time (default 60)
  --soak-mission N       start the soak from an attempt restored at mission N, not the menu
  --frame-rate SECONDS   in a window, once the script has ended, play on for SECONDS with frames
                         of 1/60 s drawn as fast as the machine can, print the frame rate and close
  --help                 this text

Exit codes: 0 the run ended (every expectation held), 1 an expectation failed, 2 a malformed
script or command line, 3 the content could not be started.
)";
}

// A data folder the store could not live in is refused before the run, so that an automated run
// never plays unsaved by mistake, nor falls back to the player's own store.
std::string DataDirProblem(const std::string& folder) {
    // An empty dataDir in Options stands for the default place, so letting an empty name through
    // would quietly select the player's own store.
    if (folder.empty()) {
        return "--data-dir needs a folder, not an empty name";
    }
    // With an error code, status() reports failure through its result instead of throwing. It
    // follows symbolic links, so a link to a folder passes, and so does a path where nothing
    // exists yet.
    std::error_code failure;
    const std::filesystem::file_status status = std::filesystem::status(folder, failure);
    if (std::filesystem::exists(status) && !std::filesystem::is_directory(status)) {
        return "--data-dir '" + folder + "' is not a folder";
    }
    return {};
}

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
    ParsedCommandLine result;
    Options& options = result.options;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // Fetches the argument after the current one and moves `i` onto it, so the loop does not
        // read it again as an option. It is taken as it stands, even with a leading dash: that is
        // what lets "-" through for --script and "-3:30" for --tz.
        const auto value = [&](std::string& out) {
            if (i + 1 >= arguments.size()) {
                result.error = argument + " needs a value";
                return false;
            }
            out = arguments[++i];
            return true;
        };
        std::string text;
        if (argument == "--help" || argument == "-h") {
            options.help = true;
        } else if (argument == "--headless") {
            options.headless = true;
        } else if (argument == "--quit-after-script") {
            options.quitAfterScript = true;
        } else if (argument == "--demo") {
            options.demo = true;
        } else if (argument == "--script") {
            if (!value(options.scriptFile)) {
                break;
            }
        } else if (argument == "--data-dir") {
            // The order matters: without a value the first test has already set the error, and the
            // folder check is skipped. Otherwise the check's answer becomes the error, and an
            // empty one lets the loop go on.
            if (!value(options.dataDir) || !(result.error = DataDirProblem(options.dataDir)).empty()) {
                break;
            }
        } else if (argument == "--content") {
            if (!value(options.contentDir)) {
                break;
            }
        } else if (argument == "--ads") {
            if (!value(options.adsProfile)) {
                break;
            }
        } else if (argument == "--log") {
            if (!value(options.logFile)) {
                break;
            }
        } else if (argument == "--screenshot") {
            if (!value(options.screenshotFile)) {
                break;
            }
        } else if (argument == "--seed") {
            if (!value(text)) {
                break;
            }
            uint64_t seed = 0;
            if (!ParseWhole(text, seed)) {
                result.error = "--seed expects a whole number, not '" + text + "'";
                break;
            }
            options.seed = seed;
        } else if (argument == "--soak") {
            uint64_t seed = 0;
            if (!value(text) || !ParseWhole(text, seed)) {
                // A missing value has already left its own message, which is kept; the text about
                // whole numbers is for a value that was there but could not be read.
                result.error =
                    result.error.empty() ? "--soak expects a whole number, not '" + text + "'" : result.error;
                break;
            }
            options.soakSeed = seed;
        } else if (argument == "--soak-time") {
            uint64_t seconds = 0;
            // The upper bound is one day, itself allowed: 86400 passes and 86401 does not.
            if (!value(text) || !ParseWhole(text, seconds) || seconds == 0 || seconds > 24 * 3600) {
                result.error = result.error.empty()
                                   ? "--soak-time expects whole seconds from 1 to 86400, not '" + text + "'"
                                   : result.error;
                break;
            }
            options.soakSeconds = static_cast<double>(seconds);
        } else if (argument == "--soak-mission") {
            uint64_t mission = 0;
            if (!value(text) || !ParseWhole(text, mission) || mission > 1000) {
                result.error = result.error.empty()
                                   ? "--soak-mission expects a mission id, not '" + text + "'"
                                   : result.error;
                break;
            }
            options.soakMission = static_cast<int>(mission);
        } else if (argument == "--frame-rate") {
            uint64_t seconds = 0;
            // 0 is refused, since a frameRateSeconds of 0 in Options means the measurement is off.
            if (!value(text) || !ParseWhole(text, seconds) || seconds == 0 || seconds > 600) {
                result.error = result.error.empty()
                                   ? "--frame-rate expects whole seconds from 1 to 600, not '" + text + "'"
                                   : result.error;
                break;
            }
            options.frameRateSeconds = static_cast<int>(seconds);
        } else if (argument == "--lang") {
            if (!value(text)) {
                break;
            }
            options.language = ParseSystemLanguage(text);
            if (!options.language) {
                result.error = "--lang: no language named '" + text + "'";
                break;
            }
        } else if (argument == "--tz") {
            if (!value(text)) {
                break;
            }
            options.utcOffsetMinutes = Device::ParseUtcOffset(text);
            // This asks whether there is a value, not whether it is nonzero, so an offset of 0
            // minutes is accepted.
            if (!options.utcOffsetMinutes) {
                result.error = "--tz expects HOURS[:MM] between -12:00 and +14:00, not '" + text + "'";
                break;
            }
        } else if (argument == "--clock") {
            if (!value(text)) {
                break;
            }
            options.clock = DateTime::Parse(text);
            if (!options.clock) {
                result.error = "--clock expects \"YYYY-MM-DD HH:MM:SS\", not '" + text + "'";
                break;
            }
        } else if (argument == "--screen") {
            if (!value(text)) {
                break;
            }
            if (!ParseScreen(text, options.screenWidth, options.screenHeight)) {
                result.error = "--screen expects WIDTHxHEIGHT, not '" + text + "'";
                break;
            }
        } else {
            result.error = "unknown option '" + argument + "'";
            break;
        }
    }
    // The checks on combinations each wait for an empty error, so the first problem found is the
    // one reported. soakSeed is tested for presence, so --soak 0 counts as a soak.
    if (result.error.empty() && options.soakSeed && (!options.scriptFile.empty() || options.demo)) {
        result.error = "--soak plays the game by itself; it takes no --script or --demo";
    }
    // --demo does not stand in for --script here, as only scriptFile is looked at. A soak cannot
    // be combined with --frame-rate either: it may not have a script, and this needs one.
    if (result.error.empty() && options.frameRateSeconds > 0 &&
        (options.headless || options.scriptFile.empty())) {
        result.error =
            "--frame-rate counts a window's frames after its script: it needs --script, not --headless";
    }
    if (result.error.empty() && !options.soakSeed && options.soakMission) {
        result.error = "--soak-mission needs --soak SEED";
    }
    return result;
}

}  // namespace tollip::app
