/*
 * Creates the SDL window with its OpenGL ES context, and sorts the event queue. Open acquires the
 * video subsystem, the window and the context in that order, undoing the earlier steps if a later
 * one fails; the destructor releases them in reverse. PumpEvents turns quit and window events into
 * flags and hands the rest to a single handler, which is static and so shared by the whole process
 * rather than tied to one window.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

namespace tollip {
namespace {

Window::RawEventHandler& RawHandler() {
    static Window::RawEventHandler handler;
    return handler;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string& error) {
    if (options.offscreen) {
        // The driver is chosen while the video subsystem starts, so this hint has to come before
        // SDL_InitSubSystem.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    }
    // The game reads the gamepad itself; SDL must not treat a pad as a mouse or swallow quits.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // With both hints off SDL makes no mouse events from touches and no touches from the mouse, so
    // one press is not reported twice.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no video: ") + SDL_GetError();
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // High-DPI mode lets the surface have more pixels than the window has units, which is why
    // drawableWidth and drawableHeight ask for the surface size.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.resizable ? SDL_WINDOW_RESIZABLE : 0;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                          SDL_WINDOWPOS_CENTERED, options.width, options.height, flags);
    if (window == nullptr) {
        // The message is copied before the cleanup, whose own SDL calls could replace it.
        error = std::string("no window: ") + SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (context == nullptr) {
        error = std::string("no OpenGL ES 3.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
    // make_unique cannot be used because the constructor is private.
    auto result = std::unique_ptr<Window>(new Window());
    result->window_ = window;
    result->context_ = context;
    result->offscreen_ = options.offscreen;
    return result;
}

// The context goes before the window it was made for, and the subsystem last.
Window::~Window() {
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int Window::drawableWidth() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width, &height);
    return width;
}

int Window::drawableHeight() const {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &width, &height);
    return height;
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

// Flags add up over one pump and keep no order: losing and regaining focus between two pumps sets
// both focusLost and focusGained.
WindowEvents Window::PumpEvents() {
    WindowEvents events;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // A quit request and the closing of a window are reported through the same flag.
        if (event.type == SDL_QUIT) {
            events.closeRequested = true;
            continue;
        }
        if (event.type == SDL_WINDOWEVENT) {
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    events.closeRequested = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    events.focusLost = true;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    events.focusGained = true;
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    events.minimized = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    events.restored = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    events.resized = true;
                    break;
                default:
                    break;
            }
            continue;
        }
        if (RawHandler()) {
            // The event is a local that the next poll overwrites, so the handler must use it or
            // copy it before returning.
            RawHandler()(&event);
        }
    }
    return events;
}

void Window::SetRawEventHandler(RawEventHandler handler) {
    RawHandler() = std::move(handler);
}

}  // namespace tollip
