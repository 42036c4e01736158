#pragma once
// Vibration of the device. Every request is recorded (tests and the automation interface read
// the record); on a desktop it also reaches the rumble of a connected gamepad, when there is one.

#include <functional>
#include <vector>

namespace tollip {

struct VibrationRecord {
    long milliseconds = 0;
    float unscaledTime = 0.0f;  // when it was asked for
};

class Haptics {
  public:
    // Fire and forget; a length of zero or less is ignored.
    static void Vibrate(long milliseconds);

    static const std::vector<VibrationRecord>& history();
    static void ClearHistory();

    // The desktop platform installs the rumble of its gamepads here; none by default.
    using RumbleHandler = std::function<void(long milliseconds)>;
    static void SetRumbleHandler(RumbleHandler handler);
};

}  // namespace tollip
