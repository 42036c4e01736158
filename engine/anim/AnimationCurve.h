#pragma once
// AnimationCurve: a value over time through keyframes joined by cubic Hermite segments. Each key
// has a time, a value and the slopes the curve leaves and enters it with. Before the first key the
// curve holds the first value, after the last key the last value. An infinite slope makes a step:
// the segment holds its first key's value (how on/off properties are keyed).
//
// Authored as a list of keys, each [time, value] or [time, value, inSlope, outSlope] or
// { "time": t, "value": v, "in": s, "out": s, "step": true }. A key without slopes takes those of
// the straight lines to its neighbours, so a list of bare keys is a polyline.

#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/meta/FieldCodec.h"

namespace tollip {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

class AnimationCurve {
  public:
    AnimationCurve() = default;
    // Keys are kept in time order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve Constant(float startTime, float endTime, float value);

    float Evaluate(float time) const;

    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }
    // The time of the last key; 0 for an empty curve.
    float endTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

  private:
    std::vector<Keyframe> keys_;
};

// Reads the key list described above; false with a reason (naming the key) when it cannot.
bool ReadAnimationCurve(const nlohmann::json& value, AnimationCurve& out, std::string& error);

template <>
struct FieldCodec<AnimationCurve> {
    static std::string TypeName() { return "AnimationCurve"; }
    static bool Read(const nlohmann::json& value, AnimationCurve& out, LoadContext&, std::string& error) {
        return ReadAnimationCurve(value, out, error);
    }
};

}  // namespace tollip
