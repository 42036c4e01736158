/*
 * Evaluates keyframed curves and reads them from JSON. The constructor and AddKey keep the keys
 * sorted by time, and Evaluate relies on that order for its binary search. ReadAnimationCurve
 * works in two passes: it first checks and collects the keys, then fills in slopes that were left
 * out, which needs the neighbours on both sides. Its output is assigned at the end, so a failed
 * read leaves it as it was.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace tollip {
namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

}  // namespace

// A stable sort keeps keys of equal time in the order given, which matters because two such keys
// form a jump from the first value to the second.
AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), ByTime);
}

// With both inner slopes equal to the slope of the line, the cubic segment is that straight line:
// from (0, 0) to (2, 10) the slope is 5. startTime should not be after endTime, since sorting
// would swap the keys and bring their zero outer slopes to the inside.
AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue) {
    const float span = endTime - startTime;
    const float slope = span != 0.0f ? (endValue - startValue) / span : 0.0f;
    return AnimationCurve({{startTime, startValue, 0.0f, slope}, {endTime, endValue, slope, 0.0f}});
}

AnimationCurve AnimationCurve::Constant(float startTime, float endTime, float value) {
    return AnimationCurve({{startTime, value, 0.0f, 0.0f}, {endTime, value, 0.0f, 0.0f}});
}

// A key at a time that is already present goes after the existing one.
void AnimationCurve::AddKey(const Keyframe& key) {
    keys_.insert(std::upper_bound(keys_.begin(), keys_.end(), key, ByTime), key);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) {
        return 0.0f;
    }
    // Written as a negation so that a NaN time also ends here. Past this test and the next one,
    // time lies strictly between the first and last keys, so the search below finds a key that has
    // another before it.
    if (!(time > keys_.front().time)) {
        return keys_.front().value;
    }
    if (time >= keys_.back().time) {
        return keys_.back().value;
    }
    const auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                        [](float t, const Keyframe& key) { return t < key.time; });
    const Keyframe& k0 = *(after - 1);
    const Keyframe& k1 = *after;
    const float span = k1.time - k0.time;
    // An infinite slope on either side of the segment makes a step. It has to be caught here, as
    // infinity in the sum below would not give a usable value.
    if (span <= 0.0f || !std::isfinite(k0.outTangent) || !std::isfinite(k1.inTangent)) {
        return k0.value;
    }
    // Slopes are per unit of time while s runs from 0 to 1, so they are multiplied by span. For
    // keys (0, 0) and (1.5, 90) with slopes of 60, time 0.75 gives s = 0.5 and weights 0.5, 0.125,
    // 0.5 and -0.125: the slope terms 11.25 and -11.25 cancel and the result is 45.
    const float s = (time - k0.time) / span;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

bool ReadAnimationCurve(const nlohmann::json& value, AnimationCurve& out, std::string& error) {
    const nlohmann::json* list = &value;
    if (value.is_object() && value.contains("keys")) {
        list = &value["keys"];
    }
    if (!list->is_array()) {
        error = "expected a list of keys, found " + detail::DescribeJson(*list);
        return false;
    }
    // Optional slopes tell a slope written as 0 from one left out, which is derived from the
    // neighbours later.
    struct Parsed {
        Keyframe key;
        std::optional<float> in;
        std::optional<float> out;
    };
    std::vector<Parsed> parsed;
    for (size_t i = 0; i < list->size(); ++i) {
        const nlohmann::json& entry = (*list)[i];
        Parsed p;
        const auto number = [&](const nlohmann::json& j, const char* what, float& into) {
            std::string reason;
            if (!detail::ReadFloat(j, into, reason)) {
                error = "key " + std::to_string(i) + ": " + what + ": " + reason;
                return false;
            }
            return true;
        };
        if (entry.is_array()) {
            if (entry.size() != 2 && entry.size() != 4) {
                error = "key " + std::to_string(i) + ": expected [time, value] or [time, value, in, out]";
                return false;
            }
            if (!number(entry[0], "time", p.key.time) || !number(entry[1], "value", p.key.value)) {
                return false;
            }
            if (entry.size() == 4) {
                float in = 0.0f;
                float outSlope = 0.0f;
                if (!number(entry[2], "in slope", in) || !number(entry[3], "out slope", outSlope)) {
                    return false;
                }
                p.in = in;
                p.out = outSlope;
            }
        } else if (entry.is_object()) {
            if (!entry.contains("time") || !entry.contains("value")) {
                error = "key " + std::to_string(i) + ": needs \"time\" and \"value\"";
                return false;
            }
            if (!number(entry["time"], "time", p.key.time) || !number(entry["value"], "value", p.key.value)) {
                return false;
            }
            float slope = 0.0f;
            if (entry.contains("in")) {
                if (!number(entry["in"], "in", slope)) {
                    return false;
                }
                p.in = slope;
            }
            if (entry.contains("out")) {
                if (!number(entry["out"], "out", slope)) {
                    return false;
                }
                p.out = slope;
            }
            const auto step = entry.find("step");
            if (step != entry.end() && !step->is_boolean()) {
                error = "key " + std::to_string(i) + ": \"step\" must be true or false";
                return false;
            }
            // Comes after "out" is read, so a true step replaces a slope given there.
            if (step != entry.end() && step->get<bool>()) {
                p.out = std::numeric_limits<float>::infinity();
            }
        } else {
            error = "key " + std::to_string(i) + ": expected a list or an object, found " +
                    detail::DescribeJson(entry);
            return false;
        }
        // Equal times are let through, so a jump can be written as two keys at one time.
        if (!parsed.empty() && p.key.time < parsed.back().key.time) {
            error = "key " + std::to_string(i) + ": keys must be in time order";
            return false;
        }
        parsed.push_back(p);
    }
    std::vector<Keyframe> keys;
    keys.reserve(parsed.size());
    for (size_t i = 0; i < parsed.size(); ++i) {
        Keyframe key = parsed[i].key;
        const auto slopeTo = [&](size_t a, size_t b) {
            const float span = parsed[b].key.time - parsed[a].key.time;
            return span > 0.0f ? (parsed[b].key.value - parsed[a].key.value) / span : 0.0f;
        };
        // An authored slope wins; otherwise the straight line to the neighbour gives it, and the
        // outer sides of the end keys get 0. For keys [0, 0], [1, 10], [3, 10] the middle key gets
        // 10 in and 0 out.
        key.inTangent = parsed[i].in.value_or(i > 0 ? slopeTo(i - 1, i) : 0.0f);
        key.outTangent = parsed[i].out.value_or(i + 1 < parsed.size() ? slopeTo(i, i + 1) : 0.0f);
        keys.push_back(key);
    }
    out = AnimationCurve(std::move(keys));
    return true;
}

}  // namespace tollip
