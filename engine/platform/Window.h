#pragma once
// The window the game draws into, with its OpenGL ES 3 context, through SDL. An offscreen
// window (SDL's offscreen driver on Mesa's EGL) has a context but no display, for tests and
// screenshots without one. SDL stays inside the engine: nothing here names an SDL type.

#include <functional>
#include <memory>
#include <string>

namespace tollip {

struct WindowOptions {
    std::string title = "Tollip";
    int width = 1280;
    int height = 720;
    bool resizable = true;
    bool hidden = false;
    // SDL's offscreen video driver: a GL context with no display at all.
    bool offscreen = false;
    bool vsync = true;
};

// What happened to the window since the last pump.
struct WindowEvents {
    bool closeRequested = false;
    bool focusLost = false;
    bool focusGained = false;
    bool minimized = false;
    bool restored = false;
    bool resized = false;
};

class Window {
  public:
    // Null with the reason when no window or GL ES 3 context can be made.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The size of the GL surface in pixels (may differ from the window size on dense displays).
    int drawableWidth() const;
    int drawableHeight() const;
    bool offscreen() const { return offscreen_; }

    void SwapBuffers();

    // Drains the event queue. Window events come back; every other event (keys, mouse, touch,
    // gamepads) goes to the handler the input bridge installed, as the SDL_Event it is.
    WindowEvents PumpEvents();
    using RawEventHandler = std::function<void(const void* sdlEvent)>;
    static void SetRawEventHandler(RawEventHandler handler);

  private:
    Window() = default;
    void* window_ = nullptr;   // SDL_Window
    void* context_ = nullptr;  // SDL_GLContext
    bool offscreen_ = false;
};

}  // namespace tollip
