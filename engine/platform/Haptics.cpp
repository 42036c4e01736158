/*
 * Vibrate records each positive request with its unscaled time and then passes it to the rumble
 * handler, if one is set. The record and the handler share one static state, and the record grows
 * until ClearHistory empties it.
 */
#include "engine/platform/Haptics.h"

#include "engine/core/Time.h"

namespace tollip {
namespace {

struct HapticsState {
    std::vector<VibrationRecord> history;
    Haptics::RumbleHandler rumble;
};

HapticsState& State() {
    static HapticsState state;
    return state;
}

}  // namespace

void Haptics::Vibrate(long milliseconds) {
    if (milliseconds <= 0) {
        return;
    }
    HapticsState& state = State();
    state.history.push_back({milliseconds, Time::unscaledTime()});
    if (state.rumble) {
        state.rumble(milliseconds);
    }
}

const std::vector<VibrationRecord>& Haptics::history() {
    return State().history;
}

void Haptics::ClearHistory() {
    State().history.clear();
}

void Haptics::SetRumbleHandler(RumbleHandler handler) {
    State().rumble = std::move(handler);
}

}  // namespace tollip
