#pragma once
// Monkey: random but seeded input, fed through the same paths a player's fingers, keys and
// joystick take (InputFeed). Two hands work at once: one walks with the joystick (pushes of a
// second or two, mostly forwards) and the other looks by drags on the right half of the screen,
// taps the controls that a finger could reach (the HUD's and popups' buttons), taps anywhere now
// and then, and presses keys. The same seed and the same game give the same input, frame by frame.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/input/KeyCode.h"

namespace tollip::automation {

// SplitMix64: a tiny generator whose sequence is the same on every platform and library.
class SeededRandom {
  public:
    explicit SeededRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next();
    // In [0, 1).
    double Unit();
    // In [low, high).
    float Range(float low, float high) { return low + static_cast<float>(Unit()) * (high - low); }
    // In [low, high); low when the range is empty.
    int Below(int low, int high);

  private:
    uint64_t state_;
};

// How often each hand's action is chosen; the finger's weights are relative to each other.
struct MonkeyMix {
    int look = 40;
    int tapControl = 35;
    int tapAnywhere = 10;
    int key = 10;
    int rest = 5;
    // Of the joystick's turns, the share spent walking rather than standing still.
    double walking = 0.8;
};

class Monkey {
  public:
    Monkey(uint64_t seed, std::vector<KeyCode> keys, MonkeyMix mix = {});
    ~Monkey();
    Monkey(const Monkey&) = delete;
    Monkey& operator=(const Monkey&) = delete;

    // Before each frame: starts, steps or ends the hands' actions. `controls` are the centres of
    // the controls a finger could reach now.
    void BeforeFrame(const std::vector<Vec2>& controls);
    // Lifts every finger and key and lets go of the joystick.
    void Release();

    // The last action the finger hand started, for a failure's message.
    const std::string& lastAction() const { return lastAction_; }

  private:
    void StepJoystick();
    void StepFinger(const std::vector<Vec2>& controls);
    void StartFingerAction(const std::vector<Vec2>& controls);
    Vec2 ScreenPoint(float xLow, float xHigh, float yLow, float yHigh);

    SeededRandom random_;
    std::vector<KeyCode> keys_;
    MonkeyMix mix_;

    int joystickFramesLeft_ = 0;

    // The finger hand's action in progress.
    enum class Finger { kIdle, kDrag, kTap, kKey };
    Finger finger_ = Finger::kIdle;
    int fingerFramesLeft_ = 0;
    int fingerId_ = 5000;
    Vec2 from_{0.0f};
    Vec2 step_{0.0f};
    Vec2 at_{0.0f};
    std::optional<KeyCode> heldKey_;
    bool fingerDown_ = false;
    std::string lastAction_ = "nothing yet";
};

}  // namespace tollip::automation
