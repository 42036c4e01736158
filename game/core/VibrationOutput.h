#pragma once
// Where vibration requests go until the platform layer's haptics are in: they are only recorded.

#include <vector>

namespace tollip::game {

class VibrationOutput {
  public:
    static void Vibrate(long milliseconds) { requests().push_back(milliseconds); }
    static std::vector<long>& requests() {
        static std::vector<long> recorded;
        return recorded;
    }
};

}  // namespace tollip::game
