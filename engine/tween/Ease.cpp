/*
 * Computes the eased share of a tween from its progress, with one closed formula per ease.
 * EvaluateEase settles the two ends first and then picks the formula, drawing on shared helpers
 * for the power and bounce families. The functions keep no state, so the same input gives the same
 * result.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/meta/EnumNames.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip {
namespace {

constexpr float kHalfPi = 1.57079632679489661923f;
constexpr float kPiF = 3.14159265358979323846f;
// The overshoot of the Back eases: 10% past the end at its extreme.
constexpr float kBackOvershoot = 1.70158f;
// Each half of InOutBack is scaled by 0.5, which would halve the overshoot too. The larger
// constant brings it back to about 10% of the whole way.
constexpr float kBackOvershootInOut = kBackOvershoot * 1.525f;
// Elastic: a period of 0.3 of the tween (0.45 for the two-sided form).
constexpr float kElasticPhase = 2.0f * kPiF / 3.0f;
constexpr float kElasticPhaseInOut = 2.0f * kPiF / 4.5f;

// Four parabolas of the same steepness joined end to end. As kScale is kSpan squared, the first
// reaches 1 at t = 1/2.75; the later ones dip to 0.75, 0.9375 and 0.984375 and return to 1 at
// their edges. For t = 0.5 the second applies: the shifted t is about -0.0455, giving 0.765625.
float OutBounce(float t) {
    constexpr float kScale = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1.0f / kSpan) {
        return kScale * t * t;
    }
    if (t < 2.0f / kSpan) {
        t -= 1.5f / kSpan;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan) {
        t -= 2.25f / kSpan;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kScale * t * t + 0.984375f;
}

// The In form of a power ease, and its mirrored Out and InOut forms.
float InPower(float t, int power) {
    return std::pow(t, static_cast<float>(power));
}
float OutPower(float t, int power) {
    return 1.0f - std::pow(1.0f - t, static_cast<float>(power));
}
float InOutPower(float t, int power) {
    return t < 0.5f ? std::pow(2.0f, static_cast<float>(power - 1)) * std::pow(t, static_cast<float>(power))
                    : 1.0f - std::pow(-2.0f * t + 2.0f, static_cast<float>(power)) * 0.5f;
}

}  // namespace

// The ends are returned outright because some formulas miss them: InExpo at 0 would give 2^-10,
// about 0.001. Past these checks t lies strictly between 0 and 1, which also keeps the square
// roots of the Circ eases real.
float EvaluateEase(Ease ease, float t) {
    if (!(t > 0.0f)) {
        return 0.0f;  // also catches NaN
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * kHalfPi);
        case Ease::OutSine:
            return std::sin(t * kHalfPi);
        case Ease::InOutSine:
            return -(std::cos(kPiF * t) - 1.0f) * 0.5f;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            // The same as 1 - (1 - t)^2: halfway through the time, 0.75 of the way is done.
            return t * (2.0f - t);
        case Ease::InOutQuad:
            return t < 0.5f ? 2.0f * t * t : 1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f) * 0.5f;
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InExpo:
            return std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::pow(2.0f, 20.0f * t - 10.0f) * 0.5f
                            : (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) * 0.5f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(1.0f - 4.0f * t * t)) * 0.5f
                            : (std::sqrt(1.0f - (-2.0f * t + 2.0f) * (-2.0f * t + 2.0f)) + 1.0f) * 0.5f;
        // Negative until t is about 0.63, so the value first backs away from its goal; t = 0.5
        // gives about -0.088.
        case Ease::InBack:
            return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
        // InBack mirrored: u runs from -1 to 0, and the result passes 1 before settling back.
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBackOvershootInOut;
            if (t < 0.5f) {
                return (2.0f * t) * (2.0f * t) * ((c + 1.0f) * 2.0f * t - c) * 0.5f;
            }
            const float u = 2.0f * t - 2.0f;
            return (u * u * ((c + 1.0f) * u + c) + 2.0f) * 0.5f;
        }
        // The offset 10.75 puts the sine at -1 when t = 1, so the curve lands on 1. In OutElastic
        // 0.75 does the same for the start at 0.
        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticPhase);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticPhase) + 1.0f;
        // At t = 0.5 the offset 11.125 makes the sine -1 and the power 1, so both branches give
        // 0.5 and join without a jump.
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::pow(2.0f, 20.0f * t - 10.0f) *
                                std::sin((20.0f * t - 11.125f) * kElasticPhaseInOut)) *
                                  0.5f
                            : std::pow(2.0f, -20.0f * t + 10.0f) *
                                      std::sin((20.0f * t - 11.125f) * kElasticPhaseInOut) * 0.5f +
                                  1.0f;
        // OutBounce run backwards and upside down: t = 0.5 gives 1 - 0.765625 = 0.234375.
        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        // Each half squeezes a whole bounce into half the time and half the height, meeting at
        // 0.5.
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) * 0.5f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) * 0.5f;
    }
    // Reached only by a value outside the enumerators, which then behaves as Linear.
    return t;
}

std::string EaseName(Ease ease) {
    const std::string_view name = EnumName(ease);
    return name.empty() ? "Unknown" : std::string(name);
}

void RegisterEase() {
    TypeRegistry::RegisterEnum<Ease>("Ease");
}

}  // namespace tollip
