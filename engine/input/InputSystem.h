#pragma once
// InputSystem: the world's input state. Feed calls queue raw events at any time; at the input
// moment of each frame the system turns them into this frame's touches, key states and movement
// axis. The event system (engine/ui) then hands the touches to the UI and to world taps.
//
// A finger changes phase at most once per frame: a press and a release queued in the same frame
// are seen as Began in this frame and Ended in the next, so no tap is ever lost between frames.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"
#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"

namespace tollip {

class InputSystem final : public WorldSystem {
  public:
    static InputSystem* current();

    void OnInput() override;

    // --- this frame ------------------------------------------------------------------------
    const std::vector<Touch>& touches() const { return touches_; }
    bool primaryHeld() const { return primaryHeld_; }
    bool primaryPressed() const { return primaryHeld_ && !primaryHeldBefore_; }
    bool primaryReleased() const { return !primaryHeld_ && primaryHeldBefore_; }
    Vec2 pointerPosition() const;
    bool mouseButtonHeld(int button) const;

    bool keyHeld(KeyCode key) const { return keys_[Index(key)].held; }
    bool keyPressed(KeyCode key) const { return keys_[Index(key)].pressed; }
    bool keyReleased(KeyCode key) const { return keys_[Index(key)].released; }
    float gamepadAxis(GamepadAxis axis) const { return axes_[static_cast<int>(axis)]; }

    // The walking axes from a held scripted position, else the left stick, else WASD or the arrows;
    // each in -1..1 and together no longer than 1.
    Vec2 movementAxis() const;

    // --- feeding ---------------------------------------------------------------------------
    void TouchDown(int fingerId, Vec2 position) { Queue({RawKind::kDown, fingerId, position}); }
    void TouchMove(int fingerId, Vec2 position) { Queue({RawKind::kMove, fingerId, position}); }
    void TouchUp(int fingerId, Vec2 position) { Queue({RawKind::kUp, fingerId, position}); }
    void TouchCancel(int fingerId) { Queue({RawKind::kCancel, fingerId, {}}); }
    void MouseMove(Vec2 position);
    void MouseButton(int button, bool down);
    void Key(KeyCode key, bool down);
    void SetGamepadAxis(GamepadAxis axis, float value);
    void HoldMovement(std::optional<Vec2> axis) { heldMovement_ = axis; }
    // Lifts every finger and key at once, as when the window loses focus.
    void ReleaseAll();

    // How far the right stick turns the view: pixels of drag per second at full deflection.
    static constexpr float kStickLookPixelsPerSecond = 900.0f;
    static constexpr float kStickDeadZone = 0.15f;

  private:
    enum class RawKind { kDown, kMove, kMoveBy, kUp, kCancel, kKey };
    struct RawEvent {
        RawKind kind = RawKind::kDown;
        int fingerId = 0;
        Vec2 position{0.0f};
        Vec2 delta{0.0f};  // kMoveBy only
        KeyCode key = KeyCode::kNone;
        bool down = false;
    };
    struct KeyState {
        bool held = false;
        bool pressed = false;
        bool released = false;
    };

    static int Index(KeyCode key) { return static_cast<int>(key); }
    void Queue(const RawEvent& event) { pending_.push_back(event); }
    Touch* FindTouch(int fingerId);
    void Apply(const RawEvent& event, std::vector<int>& settled);
    void ApplyKey(const RawEvent& event, std::vector<int>& settled);
    void DriveStickLook();
    Vec2 LookAnchor() const;
    Vec2 WrapLook(Vec2 position) const;

    std::vector<RawEvent> pending_;
    std::vector<Touch> touches_;
    std::array<KeyState, static_cast<int>(KeyCode::kCount)> keys_{};
    std::array<float, static_cast<int>(GamepadAxis::kCount)> axes_{};
    std::array<bool, 3> mouseButtons_{};
    std::array<Vec2, static_cast<int>(KeyCode::kCount)> boundPressPositions_{};
    Vec2 mousePosition_{0.0f};
    Vec2 mouseLookPosition_{0.0f};
    Vec2 stickLookPosition_{0.0f};
    bool stickLookActive_ = false;
    std::optional<Vec2> heldMovement_;
    bool primaryHeld_ = false;
    bool primaryHeldBefore_ = false;
};

}  // namespace tollip
