#pragma once
// The application as the operating system sees it: going to the background and back, quitting,
// and handing a URL to the desktop's opener.

#include <string>
#include <string_view>
#include <vector>

namespace tollip {

class Application {
  public:
    // The application goes to the background (behaviours see OnApplicationPause(true)) and comes
    // back. Both act on the current world and are harmless when repeated.
    static void Pause();
    static void Resume();
    static bool isPaused();
    // Behaviours see OnApplicationQuit; the runner ends the run after the frame.
    static void Quit();
    static bool isQuitting();

    // Opens a URL with the desktop's opener (xdg-open), the URL passed as one argument and never
    // through a shell. Only addresses with a scheme ("https:", "mailto:", ...) are opened, so
    // nothing can reach the opener as an option. Every request is recorded, opened or not.
    // Returns false when the URL was refused or the opener could not be started.
    static bool OpenURL(std::string_view url);
    static const std::vector<std::string>& openedUrls();
    static void ClearOpenedUrls();

    // Off by default (tests, headless runs): requests are only recorded. The windowed runner
    // switches it on.
    static void SetUrlOpenerEnabled(bool enabled);
};

}  // namespace tollip
