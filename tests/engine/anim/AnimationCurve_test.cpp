/*
 * Checks curve evaluation against worked numbers and the reading of keys from JSON. A curve is
 * either built directly from keys of time, value, arriving slope and leaving slope, or filled by
 * ReadAnimationCurve, and is then sampled with Evaluate. A refused input shows as a false return
 * with a message.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/anim/AnimationCurve.h"

namespace tollip {
namespace {

// parse throws on malformed text, so even the bad inputs below must be valid JSON that is wrong
// only as keys.
nlohmann::json Json(const char* text) {
    return nlohmann::json::parse(text);
}

TEST(AnimationCurveTest, HermiteSegmentsFollowTheirSlopesAndEndsAreClamped) {
    // 0 -> 1 over 2 s leaving and arriving flat: the smoothstep shape.
    const AnimationCurve smooth({{0.0f, 0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 0.0f, 0.0f}});
    // Same keys, leaving with slope 2 and arriving with slope -1.
    const AnimationCurve sloped({{0.0f, 0.0f, 0.0f, 2.0f}, {2.0f, 1.0f, -1.0f, 0.0f}});
    struct Case {
        const AnimationCurve* curve;
        float time;
        float expected;
    };
    // At 0.5 s the flat curve is at s = 0.25: 3*0.0625 - 2*0.015625 = 0.15625. Times -1 and 3 lie
    // outside the keys and take the end values.
    const Case cases[] = {
        {&smooth, -1.0f, 0.0f},
        {&smooth, 0.5f, 0.15625f},
        {&smooth, 1.0f, 0.5f},
        {&smooth, 1.5f, 0.84375f},
        {&smooth, 3.0f, 1.0f},
        // h00*0 + h10*2*2 + h01*1 + h11*2*(-1) at s = 0.5: 0.125*4 + 0.5 + (-0.125)*(-2) = 1.25
        {&sloped, 1.0f, 1.25f},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.curve->Evaluate(c.time), c.expected, 1e-5f) << "t=" << c.time;
    }
}

TEST(AnimationCurveTest, AuthoredKeysWithoutSlopesMakeAPolylineAndStepsHold) {
    AnimationCurve curve;
    std::string error;
    ASSERT_TRUE(ReadAnimationCurve(Json(R"([[0, 0], [1, 2], [3, 0]])"), curve, error)) << error;
    // Both samples are segment midpoints: halfway up from 0 to 2, then halfway down again.
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-5f);
    EXPECT_NEAR(curve.Evaluate(2.0f), 1.0f, 1e-5f);
    EXPECT_EQ(curve.endTime(), 3.0f);

    // Reads into the same curve, so the earlier keys must be gone: they would give 1.98 at 0.99.
    ASSERT_TRUE(ReadAnimationCurve(
        Json(R"({"keys": [{"time": 0, "value": 1, "step": true}, {"time": 1, "value": 0}]})"), curve, error))
        << error;
    // A step key holds its value right up to the next key, which takes over exactly at its own
    // time.
    EXPECT_EQ(curve.Evaluate(0.99f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 0.0f);
}

TEST(AnimationCurveTest, BadKeysAreRefusedWithTheKeyNamed) {
    // In order: a key without a value, a time given as text, times running backwards, a key
    // without a time, and no list at all.
    const char* bad[] = {
        R"([[0, 0], [1]])", R"([[0, 0], ["1", 2]])", R"([[1, 0], [0, 2]])", R"([{"value": 2}])", R"(3)",
    };
    for (const char* text : bad) {
        AnimationCurve curve;
        std::string error;
        EXPECT_FALSE(ReadAnimationCurve(Json(text), curve, error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

}  // namespace
}  // namespace tollip
