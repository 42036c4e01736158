/*
 * Translates SDL events into InputFeed calls. Install registers Feed with Window as the raw event
 * handler, so the translation runs inside Window::PumpEvents, one event at a time. Feed maps keys
 * and pad buttons through KeyOf and PadButtonOf and mouse positions through ToScreen. Open pads
 * live in State(), which Feed updates as devices come and go, the rumble handler reads and
 * Uninstall empties. Uninstall gives back the SDL subsystem that Install started, so the two are
 * called in pairs.
 */
#include "engine/platform/DesktopInput.h"

#include <SDL.h>

#include <unordered_map>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Window.h"

namespace tollip {
namespace {

// Owns the opened pads. The key is SDL's joystick instance id, which stays with a pad while it is
// connected; each handle here still has to be closed, either on removal or in Uninstall.
struct DesktopState {
    std::unordered_map<SDL_JoystickID, SDL_GameController*> pads;
};

DesktopState& State() {
    static DesktopState state;
    return state;
}

// Works on the key's layout symbol, not its physical position. Keys without a mapping, such as the
// keypad digits, give kNone, which Feed drops.
KeyCode KeyOf(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) {
        // Relies on KeyCode listing kA to kZ without gaps, as SDL does: SDLK_c is SDLK_a + 2 and
        // so becomes kA + 2. The digits below need the same of kAlpha0 and its followers.
        return static_cast<KeyCode>(static_cast<int>(KeyCode::kA) + (key - SDLK_a));
    }
    if (key >= SDLK_0 && key <= SDLK_9) {
        return static_cast<KeyCode>(static_cast<int>(KeyCode::kAlpha0) + (key - SDLK_0));
    }
    switch (key) {
        case SDLK_SPACE:
            return KeyCode::kSpace;
        case SDLK_RETURN:
            return KeyCode::kReturn;
        case SDLK_ESCAPE:
            return KeyCode::kEscape;
        case SDLK_TAB:
            return KeyCode::kTab;
        case SDLK_BACKSPACE:
            return KeyCode::kBackspace;
        case SDLK_UP:
            return KeyCode::kUpArrow;
        case SDLK_DOWN:
            return KeyCode::kDownArrow;
        case SDLK_LEFT:
            return KeyCode::kLeftArrow;
        case SDLK_RIGHT:
            return KeyCode::kRightArrow;
        case SDLK_LSHIFT:
            return KeyCode::kLeftShift;
        case SDLK_RSHIFT:
            return KeyCode::kRightShift;
        case SDLK_LCTRL:
            return KeyCode::kLeftControl;
        case SDLK_RCTRL:
            return KeyCode::kRightControl;
        case SDLK_LALT:
            return KeyCode::kLeftAlt;
        case SDLK_RALT:
            return KeyCode::kRightAlt;
        default:
            return KeyCode::kNone;
    }
}

// Face buttons are mapped by position: SDL names them after the Xbox layout, where A is the lowest
// and Y the highest. Buttons not listed, such as the stick clicks, give kNone and are dropped by
// Feed.
KeyCode PadButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return KeyCode::kGamepadSouth;
        case SDL_CONTROLLER_BUTTON_B:
            return KeyCode::kGamepadEast;
        case SDL_CONTROLLER_BUTTON_X:
            return KeyCode::kGamepadWest;
        case SDL_CONTROLLER_BUTTON_Y:
            return KeyCode::kGamepadNorth;
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return KeyCode::kGamepadLeftShoulder;
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return KeyCode::kGamepadRightShoulder;
        case SDL_CONTROLLER_BUTTON_START:
            return KeyCode::kGamepadStart;
        case SDL_CONTROLLER_BUTTON_BACK:
            return KeyCode::kGamepadBack;
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return KeyCode::kGamepadDpadUp;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return KeyCode::kGamepadDpadDown;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return KeyCode::kGamepadDpadLeft;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return KeyCode::kGamepadDpadRight;
        default:
            return KeyCode::kNone;
    }
}

// Window coordinates (top-left origin, in window units) to screen pixels (bottom-left origin).
Vec2 ToScreen(SDL_Window* window, int x, int y) {
    // Starting at 1, together with the max below, keeps the divisors at 1 or more even when the
    // window reports a zero size.
    int windowWidth = 1;
    int windowHeight = 1;
    SDL_GetWindowSize(window, &windowWidth, &windowHeight);
    // The scale differs from 1 when the screen has more pixels than the window has units. With a
    // 1280x720 window and a 2560x1440 screen both factors are 2, so (100, 50) becomes (200, 1440 -
    // 100) = (200, 1340).
    const float sx = static_cast<float>(Screen::width()) / static_cast<float>(std::max(1, windowWidth));
    const float sy = static_cast<float>(Screen::height()) / static_cast<float>(std::max(1, windowHeight));
    return {static_cast<float>(x) * sx, static_cast<float>(Screen::height()) - static_cast<float>(y) * sy};
}

// Runs once for each event that Window::PumpEvents does not handle itself. Types not listed are
// ignored.
void Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // A held key makes SDL send further key-down events with repeat set; dropping them
            // leaves one press and one release per stroke.
            if (event.key.repeat == 0) {
                if (const KeyCode key = KeyOf(event.key.keysym.sym); key != KeyCode::kNone) {
                    InputFeed::Key(key, event.type == SDL_KEYDOWN);
                }
            }
            break;
        case SDL_MOUSEMOTION: {
            const Vec2 at =
                ToScreen(SDL_GetWindowFromID(event.motion.windowID), event.motion.x, event.motion.y);
            InputFeed::MouseMove(at.x, at.y);
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const Vec2 at =
                ToScreen(SDL_GetWindowFromID(event.button.windowID), event.button.x, event.button.y);
            // The position goes first, so the press or release happens where the event says, even
            // if no motion event came before it.
            InputFeed::MouseMove(at.x, at.y);
            // Left is 0 and right is 1; the middle button and any extra ones share 2.
            const int button = event.button.button == SDL_BUTTON_LEFT    ? 0
                               : event.button.button == SDL_BUTTON_RIGHT ? 1
                                                                         : 2;
            InputFeed::MouseButton(button, event.type == SDL_MOUSEBUTTONDOWN);
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // Touch positions arrive normalised, top-left origin.
            const float x = event.tfinger.x * static_cast<float>(Screen::width());
            // Flips to the bottom-left origin: a touch at 0.25 from the top of a 720-pixel screen
            // lands at 0.75 * 720 = 540.
            const float y = (1.0f - event.tfinger.y) * static_cast<float>(Screen::height());
            // SDL's finger ids are 64 bits wide. Keeping the low 30 bits gives a non-negative int,
            // and since the mask is the same for down, motion and up, one finger keeps one number
            // throughout.
            const int finger = static_cast<int>(event.tfinger.fingerId & 0x3FFFFFFF);
            if (event.type == SDL_FINGERDOWN) {
                InputFeed::TouchDown(finger, x, y);
            } else if (event.type == SDL_FINGERMOTION) {
                InputFeed::TouchMove(finger, x, y);
            } else {
                InputFeed::TouchUp(finger, x, y);
            }
            break;
        }
        case SDL_CONTROLLERDEVICEADDED:
            // In this event `which` is a device index, whereas the removal event carries an
            // instance id. The id is therefore looked up from the opened pad, so that the find on
            // removal matches.
            if (SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which)) {
                State().pads[SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad))] = pad;
            }
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            // A pad that could not be opened was never stored, so its removal finds nothing to
            // close.
            if (const auto found = State().pads.find(event.cdevice.which); found != State().pads.end()) {
                SDL_GameControllerClose(found->second);
                State().pads.erase(found);
            }
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            // The pad's id is not passed on, so several connected pads act as one.
            if (const KeyCode button = PadButtonOf(event.cbutton.button); button != KeyCode::kNone) {
                InputFeed::GamepadButton(button, event.type == SDL_CONTROLLERBUTTONDOWN);
            }
            break;
        case SDL_CONTROLLERAXISMOTION: {
            // The axis range is lopsided, -32768 to 32767. Dividing by 32767 makes full positive
            // exactly 1, while -32768 would give about -1.00003 and is clamped to -1. Triggers
            // report from 0 upwards, so they yield 0 to 1.
            const float value = std::max(-1.0f, static_cast<float>(event.caxis.value) / 32767.0f);
            switch (event.caxis.axis) {
                case SDL_CONTROLLER_AXIS_LEFTX:
                    InputFeed::GamepadAxis(GamepadAxis::kLeftX, value);
                    break;
                case SDL_CONTROLLER_AXIS_LEFTY:  // SDL's sticks report +y down
                    InputFeed::GamepadAxis(GamepadAxis::kLeftY, -value);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTX:
                    InputFeed::GamepadAxis(GamepadAxis::kRightX, value);
                    break;
                case SDL_CONTROLLER_AXIS_RIGHTY:
                    InputFeed::GamepadAxis(GamepadAxis::kRightY, -value);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
                    InputFeed::GamepadAxis(GamepadAxis::kLeftTrigger, value);
                    break;
                case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
                    InputFeed::GamepadAxis(GamepadAxis::kRightTrigger, value);
                    break;
                default:
                    break;
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

void DesktopInput::Install(const Window&,
                           const std::vector<std::pair<KeyCode, std::string>>& buttonBindings) {
    // Starting the subsystem makes SDL queue an added event for pads that are already plugged in,
    // so they are opened through Feed at a later pump, just like pads connected during play.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    // Bindings from an earlier Install would otherwise remain next to the new ones.
    InputFeed::ClearKeyBindings();
    for (const auto& [key, element] : buttonBindings) {
        InputFeed::BindKeyToButton(key, element);
    }
    Window::SetRawEventHandler([](const void* event) { Feed(*static_cast<const SDL_Event*>(event)); });
    Haptics::SetRumbleHandler([](long milliseconds) {
        // Runs each open pad at full strength on both motors. The length is capped at ten seconds,
        // so 25000 becomes 10000; Haptics::Vibrate has already dropped lengths of zero or less, so
        // the cast to unsigned cannot wrap.
        for (const auto& [id, pad] : State().pads) {
            SDL_GameControllerRumble(pad, 0xFFFF, 0xFFFF,
                                     static_cast<Uint32>(std::min(milliseconds, 10000L)));
        }
    });
}

// The handlers are removed first, so neither a pump nor a vibration can reach a pad that is being
// closed. The pads are closed before the subsystem that owns them quits.
void DesktopInput::Uninstall() {
    Window::SetRawEventHandler(nullptr);
    Haptics::SetRumbleHandler(nullptr);
    for (const auto& [id, pad] : State().pads) {
        SDL_GameControllerClose(pad);
    }
    State().pads.clear();
    SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

}  // namespace tollip
