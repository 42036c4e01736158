/*
 * Turns one seeded random sequence into joystick pushes, touches and key presses sent to
 * InputFeed. BeforeFrame steps the joystick first, then the finger; both draw from random_, so
 * changing that order or adding a draw alters all later input for the same seed. The finger cycles
 * through start, countdown, lift and pause, and starts a new action only when no touch or key is
 * held. Release can break off that cycle at any point.
 */
#include "engine/automation/Monkey.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"

namespace tollip::automation {

uint64_t SeededRandom::Next() {
    state_ += 0x9e3779b97f4a7c15ull;
    uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, which a double holds exactly, and scales by 2^-53, so the largest result
// is just under 1.
double SeededRandom::Unit() {
    return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0);
}

// Below(2, 20) adds a remainder of 0 to 17 to 2, giving 2 to 19. An empty range returns without a
// draw, so the sequence does not advance.
int SeededRandom::Below(int low, int high) {
    if (high <= low) {
        return low;
    }
    return low + static_cast<int>(Next() % static_cast<uint64_t>(high - low));
}

Monkey::Monkey(uint64_t seed, std::vector<KeyCode> keys, MonkeyMix mix)
    : random_(seed), keys_(std::move(keys)), mix_(mix) {}

Monkey::~Monkey() {
    Release();
}

// May be called repeatedly, as touch and key are lifted only if held. Zeroed counters let the next
// BeforeFrame choose afresh, while random_ carries on where it was.
void Monkey::Release() {
    if (fingerDown_) {
        InputFeed::TouchUp(fingerId_, at_.x, at_.y);
        fingerDown_ = false;
    }
    if (heldKey_) {
        InputFeed::Key(*heldKey_, false);
        heldKey_.reset();
    }
    InputFeed::HoldJoystick(std::nullopt);
    finger_ = Finger::kIdle;
    fingerFramesLeft_ = 0;
    joystickFramesLeft_ = 0;
}

void Monkey::BeforeFrame(const std::vector<Vec2>& controls) {
    StepJoystick();
    StepFinger(controls);
}

void Monkey::StepJoystick() {
    // A count of 30 holds the push for 30 more frames; the frame after that draws a new turn,
    // overwriting the -1 left here.
    if (joystickFramesLeft_-- > 0) {
        return;
    }
    joystickFramesLeft_ = random_.Below(30, 150);
    if (random_.Unit() >= mix_.walking) {
        InputFeed::HoldJoystick(std::nullopt);
        return;
    }
    // Mostly forwards, so that a walk gets somewhere; sometimes back.
    Vec2 axis{random_.Range(-1.0f, 1.0f), random_.Range(-0.4f, 1.0f)};
    // A tiny vector gives no useful direction and a zero one can't be normalised, so push straight
    // ahead.
    if (glm::length(axis) < 0.2f) {
        axis = {0.0f, 1.0f};
    }
    InputFeed::HoldJoystick(glm::normalize(axis) * random_.Range(0.5f, 1.0f));
}

Vec2 Monkey::ScreenPoint(float xLow, float xHigh, float yLow, float yHigh) {
    const auto width = static_cast<float>(Screen::width());
    const auto height = static_cast<float>(Screen::height());
    // Braces evaluate left to right, so x is drawn before y under every compiler.
    return {random_.Range(xLow, xHigh) * width, random_.Range(yLow, yHigh) * height};
}

void Monkey::StepFinger(const std::vector<Vec2>& controls) {
    if (fingerFramesLeft_ > 0) {
        --fingerFramesLeft_;
        // A distance of 300 over 10 frames moves 30 a frame; the lift comes on the frame after the
        // tenth move.
        if (finger_ == Finger::kDrag && fingerDown_) {
            at_ += step_;
            InputFeed::TouchMove(fingerId_, at_.x, at_.y);
        }
        return;
    }
    // The action's last frame: lift what it holds, then rest a little before the next.
    if (fingerDown_) {
        InputFeed::TouchUp(fingerId_, at_.x, at_.y);
        fingerDown_ = false;
        finger_ = Finger::kIdle;
        fingerFramesLeft_ = random_.Below(2, 20);
        return;
    }
    if (heldKey_) {
        InputFeed::Key(*heldKey_, false);
        heldKey_.reset();
        finger_ = Finger::kIdle;
        fingerFramesLeft_ = random_.Below(2, 20);
        return;
    }
    StartFingerAction(controls);
}

void Monkey::StartFingerAction(const std::vector<Vec2>& controls) {
    const int total = mix_.look + mix_.tapControl + mix_.tapAnywhere + mix_.key + mix_.rest;
    int pick = random_.Below(0, std::max(total, 1));
    // The id must then stay the same until the lift, which has to name the touch that went down.
    ++fingerId_;
    // Weights come off in turn until pick is negative: with the default mix, 80 becomes 40, 5,
    // then -5 at tapAnywhere.
    if ((pick -= mix_.look) < 0) {
        // A look: a drag on the right half of the screen, the look area.
        from_ = ScreenPoint(0.55f, 0.95f, 0.25f, 0.8f);
        const int frames = random_.Below(6, 30);
        const Vec2 distance{random_.Range(-500.0f, 500.0f), random_.Range(-150.0f, 150.0f)};
        step_ = distance / static_cast<float>(frames);
        at_ = from_;
        InputFeed::TouchDown(fingerId_, at_.x, at_.y);
        fingerDown_ = true;
        finger_ = Finger::kDrag;
        fingerFramesLeft_ = frames;
        lastAction_ = "a look drag from (" + std::to_string(static_cast<int>(from_.x)) + ", " +
                      std::to_string(static_cast<int>(from_.y)) + ")";
        return;
    }
    if ((pick -= mix_.tapControl) < 0 && !controls.empty()) {
        at_ = controls[static_cast<size_t>(random_.Below(0, static_cast<int>(controls.size())))];
        InputFeed::TouchDown(fingerId_, at_.x, at_.y);
        fingerDown_ = true;
        finger_ = Finger::kTap;
        // Some presses are held, as the jump and drone buttons are.
        fingerFramesLeft_ = random_.Unit() < 0.8 ? random_.Below(1, 4) : random_.Below(10, 90);
        lastAction_ = "a tap on a control at (" + std::to_string(static_cast<int>(at_.x)) + ", " +
                      std::to_string(static_cast<int>(at_.y)) + ")";
        return;
    }
    // Already negative when a control tap was picked but controls is empty; it becomes a tap
    // anywhere.
    if (pick < 0 || (pick -= mix_.tapAnywhere) < 0) {
        at_ = ScreenPoint(0.0f, 1.0f, 0.0f, 1.0f);
        InputFeed::TouchDown(fingerId_, at_.x, at_.y);
        fingerDown_ = true;
        finger_ = Finger::kTap;
        fingerFramesLeft_ = random_.Below(1, 4);
        lastAction_ = "a tap at (" + std::to_string(static_cast<int>(at_.x)) + ", " +
                      std::to_string(static_cast<int>(at_.y)) + ")";
        return;
    }
    if ((pick -= mix_.key) < 0 && !keys_.empty()) {
        heldKey_ = keys_[static_cast<size_t>(random_.Below(0, static_cast<int>(keys_.size())))];
        InputFeed::Key(*heldKey_, true);
        finger_ = Finger::kKey;
        fingerFramesLeft_ = random_.Below(1, 30);
        lastAction_ = "a key press (key " + std::to_string(static_cast<int>(*heldKey_)) + ")";
        return;
    }
    // Reached by the rest weight, or by a key pick when keys_ is empty.
    finger_ = Finger::kIdle;
    fingerFramesLeft_ = random_.Below(10, 60);
}

}  // namespace tollip::automation
