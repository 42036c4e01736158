#pragma once
// What the desktop and the browser do differently, behind one seam: the engine calls these, and
// exactly one of platform/desktop/ and platform/web/ is built in.

#include <chrono>
#include <functional>
#include <string>

namespace tollip::host {

// Hands an address the caller has already checked (a scheme, no control characters) to the
// system: the desktop's opener (xdg-open, the address as one argument, never through a shell), or
// a new browser tab. False when that could not be started.
bool OpenUrl(const std::string& url);

// Something under the data folder was just written and acknowledged: make it durable where the
// file system alone does not (the browser keeps files in memory until they are synced to its
// storage). Nothing to do on the desktop, where a completed write is on disk.
void PersistData();

// Whether there is a screen to open a window on: a desktop session (DISPLAY or WAYLAND_DISPLAY),
// or a page in a browser (never under Node, which runs headless).
bool DisplayPresent();

// When the next frame may start; the desktop sleeps until then, the browser's display paces it.
struct FramePacing {
    std::chrono::steady_clock::time_point notBefore{};
};

// Calls `frame` once a frame until it returns false, then `end`, whose exit code it returns. On
// the desktop this is a loop; in the browser the page calls the frames back (the program must
// never block it), this returns nothing at all, and `end`'s code closes the program. Whatever the
// frames use must therefore live in them, not on the caller's stack.
int RunFrames(const std::function<bool(FramePacing&)>& frame, const std::function<int()>& end);

// From now on, a page the player leaves (another tab or app) pauses the game at once and resumes
// it on return, and the first touch or key unlocks the browser's audio. Nothing on the desktop,
// where the window's own events do this.
void WatchPage();

}  // namespace tollip::host
