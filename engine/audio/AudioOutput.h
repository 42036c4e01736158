#pragma once
// Where the mixer's sound goes: the system's audio device (through SDL), or the null device of
// headless runs and tests, which produces nothing but moves playback on with the frame's
// unscaled time, so a source reads as playing for as long as its clip would sound.

#include <string>

namespace tollip {

class AudioOutput {
  public:
    // The default.
    static void UseNullDevice();
    // Opens the default playback device; false (staying on the null device) with the reason
    // when there is none.
    static bool OpenSystemDevice(std::string& error);
    static bool usingNullDevice();
    static void Close() { UseNullDevice(); }
};

}  // namespace tollip
