/*
 * Holds the clocks in one static state that the getters read and the frame loop writes through
 * MutableState. Running totals are doubles, narrowed to float only when read, so small steps are
 * not lost as they grow.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace tollip {

Time::State& Time::MutableState() {
    static State state;
    return state;
}

void Time::Reset() {
    // Replaces the whole state, so the time scale, fixed step and target frame rate return to
    // their defaults too.
    MutableState() = State();
}

float Time::time() {
    const State& s = MutableState();
    // Inside a fixed step, callers see the fixed clock instead of the frame clock.
    return static_cast<float>(s.inFixedStep ? s.fixedTime : s.time);
}
float Time::deltaTime() {
    const State& s = MutableState();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledTime() {
    return static_cast<float>(MutableState().unscaledTime);
}
float Time::unscaledDeltaTime() {
    return MutableState().unscaledDeltaTime;
}
float Time::fixedDeltaTime() {
    return MutableState().fixedDeltaTime;
}
float Time::fixedTime() {
    return static_cast<float>(MutableState().fixedTime);
}
float Time::timeScale() {
    return MutableState().timeScale;
}
int Time::frameCount() {
    return MutableState().frameCount;
}
float Time::maximumDeltaTime() {
    return MutableState().maximumDeltaTime;
}
int Time::targetFrameRate() {
    return MutableState().targetFrameRate;
}

void Time::SetTimeScale(float scale) {
    MutableState().timeScale = std::max(0.0f, scale);
}
void Time::SetFixedDeltaTime(float step) {
    // The floor keeps the step above zero.
    MutableState().fixedDeltaTime = std::max(0.0001f, step);
}
void Time::SetTargetFrameRate(int framesPerSecond) {
    MutableState().targetFrameRate = framesPerSecond;
}

}  // namespace tollip
