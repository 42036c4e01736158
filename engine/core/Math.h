#pragma once
// Vectors, quaternions and the handful of scalar helpers game code leans on.
//
// Coordinates are left-handed: +X right, +Y up, +Z forward. Euler angles are degrees, applied
// Z first, then X, then Y. A positive turn about Y carries +Z towards +X; a positive turn about X
// carries +Y towards +Z, so a positive camera pitch looks down. Rotating a vector by a quaternion
// with glm's ordinary product already follows these rules; only the renderer converts to GL.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tollip {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

namespace axis {
inline constexpr Vec3 kRight{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 kUp{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 kForward{0.0f, 0.0f, 1.0f};
}  // namespace axis

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline const Quat kIdentityRotation{1.0f, 0.0f, 0.0f, 0.0f};

// Rotation of `degrees` about `axisDirection` (need not be normalised).
Quat AngleAxis(float degrees, const Vec3& axisDirection);

// Z, then X, then Y, in degrees.
Quat EulerToQuat(const Vec3& eulerDegrees);

// Inverse of EulerToQuat; each angle in [0, 360).
Vec3 QuatToEuler(const Quat& rotation);

// Rotation whose forward (+Z) is `forward` and whose up is as close to `up` as possible.
Quat LookRotation(const Vec3& forward, const Vec3& up = axis::kUp);

// Angle in degrees between two rotations, in [0, 180].
float AngleBetween(const Quat& a, const Quat& b);

// Angle in degrees between two directions, in [0, 180].
float AngleBetween(const Vec3& a, const Vec3& b);

// Cross(kUp, kForward) == kRight and Cross(kForward, kRight) == kUp.
inline Vec3 Cross(const Vec3& a, const Vec3& b) {
    return glm::cross(a, b);
}

namespace mathf {

inline float Clamp(float value, float low, float high) {
    return std::min(std::max(value, low), high);
}
inline int Clamp(int value, int low, int high) {
    return std::min(std::max(value, low), high);
}
inline float Clamp01(float value) {
    return Clamp(value, 0.0f, 1.0f);
}
inline float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
inline float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
inline float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}
// Wraps `t` into [0, length).
inline float Repeat(float t, float length) {
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// Shortest signed difference between two angles in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}
// Equality within a few float ulps of the larger magnitude.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.1920929e-7f * 8.0f);
}
inline Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
inline Vec3 MoveTowards(const Vec3& current, const Vec3& target, float maxDistance) {
    const Vec3 delta = target - current;
    const float distance = glm::length(delta);
    if (distance <= maxDistance || distance == 0.0f) {
        return target;
    }
    return current + delta / distance * maxDistance;
}

}  // namespace mathf

// RGBA colour in floats.
struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    // Spelled Color(r, g, b, a) or Color{r, g, b, a}, alike on every toolchain the game builds with
    // (the browser's compiler predates parenthesised initialisation of a plain aggregate).
    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f)
        : r(red), g(green), b(blue), a(alpha) {}

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    static constexpr Color Red() { return {1, 0, 0, 1}; }
    static constexpr Color Green() { return {0, 1, 0, 1}; }
    static constexpr Color Blue() { return {0, 0, 1, 1}; }
    static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }

    // Two colours are equal when the sum of the squares of their component differences is
    // below 9.99999944e-11, the threshold game rules compare colours with.
    bool operator==(const Color& other) const;
    bool operator!=(const Color& other) const { return !(*this == other); }

    static Color Lerp(const Color& a, const Color& b, float t);
    Vec4 ToVec4() const { return {r, g, b, a}; }
};

// a + b, held at the ends of an int instead of wrapping round: counts the player earns (coins,
// toys) stay at the top rather than turning negative.
constexpr int AddSaturating(int a, int b) {
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace tollip
