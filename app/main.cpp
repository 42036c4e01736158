// tollip: the game's executable. Reads the command line, sets the platform up (content, data,
// device, seed, build settings), then plays in a window, or headless.

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>

#include "app/BuildSettingsOverrides.h"
#include "app/CommandLine.h"
#include "app/DemoScene.h"
#include "app/Runner.h"
#include "app/Script.h"
#include "app/ScriptInclude.h"
#include "app/ScriptOptions.h"
#include "engine/assets/Assets.h"
#include "engine/core/FileRead.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/platform/BuildSettings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "game/GameTypes.h"
#include "game/ui/Setting.h"

namespace {

using namespace tollip;
using namespace tollip::app;

// The content folder beside the executable (a build links it there), else the installed one.
std::string DefaultContentDirectory() {
    std::error_code error;
    // The link leads to the running binary whatever the working directory is. For
    // /opt/x/bin/tollip the folders tried are /opt/x/bin/content and then
    // /opt/x/share/tollip/content.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        for (const std::filesystem::path& candidate :
             {executable.parent_path() / "content",
              executable.parent_path() / ".." / "share" / "tollip" / "content"}) {
            // With the error argument a missing folder gives false instead of an exception, and
            // the loop goes on to the next one.
            if (std::filesystem::is_directory(candidate, error)) {
                return candidate.string();
            }
        }
    }
    // Relative to the working directory, and not checked here; setting the asset root in main
    // reports a folder it can't use.
    return "content";
}

bool ReadScript(const std::string& file, std::string& text, std::string& error) {
    if (file == "-") {
        // Standard input has no size to check first; it is read up to a script's ceiling.
        const std::uintmax_t ceiling = file_kind::kScript.ceiling;
        text.clear();
        char chunk[4096];
        while (std::cin.read(chunk, sizeof chunk) || std::cin.gcount() > 0) {
            text.append(chunk, static_cast<size_t>(std::cin.gcount()));
            if (text.size() > ceiling) {
                error = "standard input holds more than a script may (" + std::to_string(ceiling) + " bytes)";
                return false;
            }
        }
        return true;
    }
    return ReadWholeFile(file, file_kind::kScript, text, error);
}

// 0 when the content folder is open; 2 when there is no such folder (the command line is at
// fault), 3 when its files are (a bad layers table), as for any content that cannot start.
int OpenContent(const std::string& folder) {
    std::error_code failure;
    const bool present = std::filesystem::is_directory(folder, failure);
    if (std::string error; !Assets::SetContentRoot(folder, &error)) {
        std::fprintf(stderr, "tollip: --content: %s\n", error.c_str());
        return present ? 3 : 2;
    }
    return 0;
}

// The command line, with the options a script names on its first line in place of the ones given.
// The script's text is read here, once, for the run to parse later.
ParsedCommandLine ParseWithScriptOptions(const std::vector<std::string>& arguments, std::string& scriptText,
                                         int& failure) {
    ParsedCommandLine parsed = ParseCommandLine(arguments);
    if (!parsed.error.empty() || parsed.options.scriptFile.empty()) {
        return parsed;
    }
    const std::string file = parsed.options.scriptFile;
    std::string error;
    if (!ReadScript(file, scriptText, error)) {
        std::fprintf(stderr, "tollip: --script: %s\n", error.c_str());
        failure = 2;
        return parsed;
    }
    const ScriptOptionsLine line = ReadScriptOptions(scriptText);
    if (!line.error.empty()) {
        std::fprintf(stderr, "tollip: %s:1: malformed: %s\n", file.c_str(), line.error.c_str());
        failure = 2;
        return parsed;
    }
    if (line.arguments.empty()) {
        return parsed;
    }
    std::vector<std::string> combined = arguments;
    combined.insert(combined.end(), line.arguments.begin(), line.arguments.end());
    parsed = ParseCommandLine(combined);
    if (!parsed.error.empty()) {
        parsed.error = file + ":1: # options: " + parsed.error;
    }
    return parsed;
}

// The options a replay of a soak needs besides its seed, span and mission: the rest of the
// command line, with a fresh data folder in place of the used one.
std::string SoakReplayArguments(const std::vector<std::string>& arguments) {
    std::string replay;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == "--soak" || argument == "--soak-time" || argument == "--soak-mission" ||
            argument == "--data-dir") {
            ++i;
        } else if (argument != "--headless") {
            replay += " '" + argument + "'";
        }
    }
    return replay + " --data-dir \"$(mktemp -d)\"";
}

}  // namespace

int main(int argc, char** argv) {
    std::string scriptText;
    int failure = 0;
    const ParsedCommandLine parsed =
        ParseWithScriptOptions(std::vector<std::string>(argv + 1, argv + argc), scriptText, failure);
    if (failure != 0) {
        return failure;
    }
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tollip: %s\n\n%s", parsed.error.c_str(), UsageText());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::printf("%s", UsageText());
        return 0;
    }
    tollip::game::RegisterGameTypes();

    std::ofstream logFile;
    if (!options.logFile.empty()) {
        logFile.open(options.logFile, std::ios::app);
        if (!logFile) {
            std::fprintf(stderr, "tollip: --log: %s cannot be written\n", options.logFile.c_str());
            return 2;
        }
        Log::AddSink([&logFile](const LogLine& line) {
            logFile << "[" << Log::LevelName(line.level) << "] " << line.text;
            if (!line.context.empty()) {
                logFile << " (" << line.context << ")";
            }
            logFile << '\n';
            logFile.flush();
        });
    }
    // A run whose log is read keeps it on even where a release build's game switches it off.
    if (!options.logFile.empty() || !options.scriptFile.empty() || options.demo || options.soakSeed) {
        Log::KeepEnabled();
    }
    // Headless runs keep the terminal for the script's output; the log goes to --log. A soak
    // prints only its own lines: an error it finds is in its failure.
    Log::SetStderrEnabled(!options.soakSeed && (!options.headless || options.logFile.empty()));

    // The script is read and checked whole before anything runs.
    RunSetup setup;
    setup.options = &options;
    setup.demoScene = options.demo;
    const std::string contentDirectory =
        options.contentDir.empty() ? DefaultContentDirectory() : options.contentDir;
    std::string scriptName;
    if (!options.scriptFile.empty()) {
        scriptName = options.scriptFile == "-" ? "<stdin>" : options.scriptFile;
    } else if (options.demo) {
        scriptText = DemoScript(contentDirectory);
        scriptName = "demo";
    }
    if (!scriptName.empty()) {
        ParsedScript script = ParseScript(scriptText);
        if (script.errorLine == 0 && !options.scriptFile.empty()) {
            ExpandIncludes(script, std::filesystem::path(options.scriptFile));
        }
        if (script.errorLine != 0) {
            const std::string& file = script.errorFile.empty() ? scriptName : script.errorFile;
            std::fprintf(stderr, "tollip: %s:%d: malformed: %s\n", file.c_str(), script.errorLine,
                         script.error.c_str());
            return 2;
        }
        setup.script = std::make_unique<ScriptRunner>(std::move(script.commands), scriptName, options.demo);
    }

    if (const int refused = OpenContent(contentDirectory); refused != 0) {
        return refused;
    }
    BuildSettings::SetOverrides(kBuildSettingsOverrides);
    if (options.language) {
        Device::OverrideLanguage(*options.language);
    } else if (options.soakSeed) {
        Device::OverrideLanguage(SystemLanguage::kEnglish);
    }
    if (options.utcOffsetMinutes) {
        Device::OverrideUtcOffset(*options.utcOffsetMinutes);
    }
    if (options.clock) {
        Device::OverrideClock(*options.clock);
    } else if (options.soakSeed) {
        // A soak is replayed from its seed: the game's clock must not depend on when it runs.
        Device::OverrideClock({.year = 2024, .month = 3, .day = 10, .hour = 9});
    }
    // A game played by hand in a window differs each time; a script keeps the seed it has
    // headless, so that it plays the same in a window.
    const bool windowed = !options.headless && host::DisplayPresent();
    const bool playedByHand = windowed && !setup.script;
    const uint64_t fallbackSeed =
        playedByHand ? static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count())
                     : 1u;
    const uint64_t seed = options.seed.value_or(options.soakSeed.value_or(fallbackSeed));
    Random::InitState(seed);

    // The demo keeps its preferences in memory unless told where to keep them.
    if (!options.demo || !options.dataDir.empty()) {
        const std::filesystem::path dataDir = ResolveDataDir(options.dataDir);
        PlayerPrefs::UseDataDir(dataDir);
        sdk::SdkOptions::Get().dataDirectory = dataDir.string();
    }
    if (!options.adsProfile.empty()) {
        std::string error;
        if (!sdk::SdkOptions::SetAdsProfile(options.adsProfile, &error)) {
            std::fprintf(stderr, "tollip: --ads: %s\n", error.c_str());
            return 2;
        }
    }

    if (options.soakSeed) {
        setup.soak = std::make_unique<SoakRunner>(SoakOptions{
            .seed = *options.soakSeed,
            .seconds = options.soakSeconds,
            .mission = options.soakMission,
            .replayArguments = SoakReplayArguments(std::vector<std::string>(argv + 1, argv + argc))});
        setup.soak->PrepareStore();
    }

    // The translation table, in the device's language when the table has a column for it.
    if (!LocalizationManager::LoadFile(
            (std::filesystem::path(contentDirectory) / "localization.csv").string())) {
        std::fprintf(stderr, "tollip: the translation table could not be read; terms show as written\n");
    }
    const std::string deviceLanguage(SystemLanguageName(Device::language()));
    const std::string tableLanguage = deviceLanguage == "Portuguese" ? "Portugal" : deviceLanguage;
    const auto& languages = LocalizationManager::Languages();
    if (std::find(languages.begin(), languages.end(), tableLanguage) != languages.end()) {
        LocalizationManager::SetCurrentLanguage(tableLanguage);
    }
    // A language the player chose in the settings wins over the device's from the first screen on.
    const std::string chosenLanguage = game::SettingKeys::language.Get();
    if (std::find(languages.begin(), languages.end(), chosenLanguage) != languages.end()) {
        LocalizationManager::SetCurrentLanguage(chosenLanguage);
    }

    if (windowed) {
        bool opened = false;
        const int code = RunWindowed(setup, opened);
        if (opened) {
            return code;
        }
    } else if (!options.headless) {
        std::printf("tollip: no display found, running headless\n");
    }
    return RunHeadless(setup);
}
