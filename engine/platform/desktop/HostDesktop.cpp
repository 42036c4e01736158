/*
 * Runs the engine's frames in a plain blocking loop on the calling thread, starts the system's
 * opener for addresses, and looks for a display in the environment.
 */
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include "engine/platform/Host.h"

namespace tollip::host {

bool OpenUrl(const std::string& url) {
    std::string program = "xdg-open";
    std::string argument = url;
    char* const argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    // Success means the opener was started; its own exit status is collected below but not
    // reported.
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        return false;
    }
    // Reaped in the background so the opener never lingers as a zombie.
    std::thread([child] {
        int status = 0;
        waitpid(child, &status, 0);
    }).detach();
    return true;
}

void PersistData() {}

bool DisplayPresent() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    return (x11 != nullptr && *x11 != '\0') || (wayland != nullptr && *wayland != '\0');
}

int RunFrames(const std::function<bool(FramePacing&)>& frame, const std::function<int()>& end) {
    FramePacing pacing;
    while (frame(pacing)) {
        // A frame that leaves notBefore untouched has a time long past, so this returns at once.
        std::this_thread::sleep_until(pacing.notBefore);
        // Reset so that one frame's wait does not carry over to the next.
        pacing = {};
    }
    return end();
}

void WatchPage() {}

}  // namespace tollip::host
