/*
 * Forwards pause and quit requests to the current World, and checks, records and launches URLs.
 * Without a current world the requests do nothing and the queries answer false. URL handling
 * shares one process-wide state, a list of requests and an opener switch, which stays off until
 * SetUrlOpenerEnabled turns it on.
 */
#include "engine/platform/Application.h"

#include <cctype>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Host.h"

namespace tollip {
namespace {

struct ApplicationState {
    std::vector<std::string> openedUrls;
    bool openerEnabled = false;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

// RFC 3986: a scheme is a letter followed by letters, digits, '+', '-' or '.', then ':'.
bool HasScheme(std::string_view url) {
    // front() is undefined on an empty view, so emptiness is tested first. "mailto:x" passes at
    // its colon, "a/b:c" stops at the slash, and "readme.txt" runs out without a colon and fails.
    if (url.empty() || std::isalpha(static_cast<unsigned char>(url.front())) == 0) {
        return false;
    }
    for (const char c : url) {
        if (c == ':') {
            return true;
        }
        if (std::isalnum(static_cast<unsigned char>(c)) == 0 && c != '+' && c != '-' && c != '.') {
            return false;
        }
    }
    return false;
}

bool HasControlCharacters(std::string_view url) {
    for (const char c : url) {
        // The cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise compare
        // as negative and count as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Application::Pause() {
    if (World* world = World::currentOrNull()) {
        world->SetApplicationPaused(true);
    }
}

void Application::Resume() {
    if (World* world = World::currentOrNull()) {
        world->SetApplicationPaused(false);
    }
}

bool Application::isPaused() {
    const World* world = World::currentOrNull();
    return world != nullptr && world->applicationPaused();
}

void Application::Quit() {
    if (World* world = World::currentOrNull()) {
        world->Quit();
    }
}

bool Application::isQuitting() {
    const World* world = World::currentOrNull();
    return world != nullptr && world->quitRequested();
}

bool Application::OpenURL(std::string_view url) {
    ApplicationState& state = State();
    // Recorded before the checks below, so openedUrls also lists refused requests.
    state.openedUrls.emplace_back(url);
    if (!HasScheme(url) || HasControlCharacters(url)) {
        Log::Warning("Application.OpenURL: refused \"" + std::string(url) +
                     "\" (not an address with a scheme)");
        return false;
    }
    // With the opener off, a URL that passed the checks still counts as a success.
    if (!state.openerEnabled) {
        Log::Info("Application.OpenURL: " + std::string(url));
        return true;
    }
    if (!host::OpenUrl(std::string(url))) {
        Log::Warning("Application.OpenURL: could not hand to the system " + std::string(url));
        return false;
    }
    return true;
}

const std::vector<std::string>& Application::openedUrls() {
    return State().openedUrls;
}

void Application::ClearOpenedUrls() {
    State().openedUrls.clear();
}

void Application::SetUrlOpenerEnabled(bool enabled) {
    State().openerEnabled = enabled;
}

}  // namespace tollip
