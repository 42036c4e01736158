/*
 * Pins down the conventions of the math helpers with worked values: which way rotations turn, how
 * angles wrap, when colors count as equal and where integer sums stop. Rotations are judged by
 * where they carry an axis, or by the angle between two of them, not by their components.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/Math.h"

namespace tollip {
namespace {

// Sines and cosines of right angles leave tiny remainders where zero is expected, hence the
// tolerance.
void ExpectNear(const Vec3& actual, const Vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(Rotation, FollowsTheLeftHandedConvention) {
    // A positive turn about Y carries forward towards right; about X carries up towards forward.
    ExpectNear(EulerToQuat({0, 90, 0}) * axis::kForward, axis::kRight);
    ExpectNear(EulerToQuat({90, 0, 0}) * axis::kUp, axis::kForward);
    // So a positive pitch looks down.
    ExpectNear(EulerToQuat({90, 0, 0}) * axis::kForward, -axis::kUp);
    ExpectNear(Cross(axis::kUp, axis::kForward), axis::kRight);
}

TEST(Rotation, EulerRoundTripsInZeroTo360) {
    const Vec3 cases[] = {{10, 20, 30}, {-30, 200, 5}, {80, 359, 0}, {0, 0, -90}, {45, -45, 180}};
    for (const Vec3& euler : cases) {
        const Quat q = EulerToQuat(euler);
        // Different angle triples can name the same rotation, so the angles are checked only for
        // their range, where -30 has to read as 330, and the rotations are compared instead.
        const Vec3 back = QuatToEuler(q);
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(back[i], 0.0f);
            EXPECT_LT(back[i], 360.0f);
        }
        EXPECT_LT(AngleBetween(EulerToQuat(back), q), 0.01f) << euler.x << " " << euler.y << " " << euler.z;
    }
}

TEST(Rotation, LookRotationPointsForwardAtTheTarget) {
    const Vec3 direction = glm::normalize(Vec3(1, 1, 1));
    ExpectNear(LookRotation(direction) * axis::kForward, direction);
    // Straight up does not fall apart.
    ExpectNear(LookRotation(axis::kUp) * axis::kForward, axis::kUp);
}

TEST(ColorEquality, UsesTheSquaredDistanceThreshold) {
    const Color base{0.5f, 0.5f, 0.5f, 1.0f};
    // The squared distances are 2.5e-11 here and 4e-10 below, so the threshold must lie between
    // them.
    EXPECT_EQ(base, (Color{0.5f + 5e-6f, 0.5f, 0.5f, 1.0f}));
    EXPECT_NE(base, (Color{0.5f + 2e-5f, 0.5f, 0.5f, 1.0f}));
}

TEST(Mathf, AnglesAndClamps) {
    // The shortest signed way from the first angle to the second: 350 to 10 crosses zero and gives
    // 20, not -340.
    EXPECT_FLOAT_EQ(mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
    EXPECT_FLOAT_EQ(mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
    EXPECT_FLOAT_EQ(mathf::Repeat(-10.0f, 360.0f), 350.0f);
    EXPECT_FLOAT_EQ(mathf::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
    // A full step would reach 12, so it stops at the target.
    EXPECT_FLOAT_EQ(mathf::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
}

}  // namespace
TEST(AddSaturating, HoldsAtTheEndsOfAnInt) {
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // 50 + 2147483620 would pass the largest int by 23 and is held there. The two extremes
    // together give -1, an ordinary sum that must not be clamped.
    const struct {
        int a, b, sum;
    } cases[] = {
        {50, 2147483620, kMax}, {kMax, kMax, kMax}, {kMin, -1, kMin},
        {kMin, kMax, -1},       {5, -7, -2},        {0, 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AddSaturating(c.a, c.b), c.sum) << c.a << " + " << c.b;
    }
}

}  // namespace tollip
