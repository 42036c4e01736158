#pragma once
// The two ways a run goes: headless (no window, no audio device, frames of exactly 1/60 s as
// fast as the machine allows) and windowed (an SDL window with GL ES, real time, the desktop's
// controls and audio).

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/CommandLine.h"
#include "app/ScriptRunner.h"
#include "app/Soak.h"
#include "engine/input/KeyCode.h"

namespace tollip::app {

// What a run needs besides the options: the script, when there is one, and how to set up the
// first scene.
struct RunSetup {
    const Options* options = nullptr;
    std::unique_ptr<ScriptRunner> script;
    std::unique_ptr<SoakRunner> soak;
    bool demoScene = false;
};

// The exit code of a run whose content cannot be started (0, 1 and 2 belong to scripts).
inline constexpr int kCannotStart = 3;

// The keys and pad buttons that press the HUD's buttons on a desktop, as a player's finger would.
std::vector<std::pair<KeyCode, std::string>> DesktopButtonBindings();

// Each returns the process's exit code.
int RunHeadless(RunSetup& setup);
// False in `opened` when no window could be made; the caller then runs headless.
int RunWindowed(RunSetup& setup, bool& opened);

}  // namespace tollip::app
