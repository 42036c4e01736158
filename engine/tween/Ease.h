#pragma once

#include <string>
// Eases: how a tween's progress in [0, 1] maps to the share of the way its value has gone.
// Every ease maps 0 to 0 and 1 to 1; Back and Elastic overshoot in between.

namespace tollip {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased share for `t`; `t` is clamped to [0, 1].
float EvaluateEase(Ease ease, float t);

// The name authored data uses ("OutQuad"); "Unknown" for a value outside the set.
std::string EaseName(Ease ease);

}  // namespace tollip
