#include "engine/core/Math.h"

namespace tollip {

Quat AngleAxis(float degrees, const Vec3& axisDirection) {
    const float length = glm::length(axisDirection);
    if (length == 0.0f) {
        return kIdentityRotation;
    }
    return glm::angleAxis(degrees * kDeg2Rad, axisDirection / length);
}

Quat EulerToQuat(const Vec3& eulerDegrees) {
    const Quat aboutY = AngleAxis(eulerDegrees.y, axis::kUp);
    const Quat aboutX = AngleAxis(eulerDegrees.x, axis::kRight);
    const Quat aboutZ = AngleAxis(eulerDegrees.z, axis::kForward);
    return aboutY * aboutX * aboutZ;
}

namespace {

float WrapDegrees(float degrees) {
    float wrapped = std::fmod(degrees, 360.0f);
    if (wrapped < 0.0f) {
        wrapped += 360.0f;
    }
    // fmod of a tiny negative value can give exactly 360 after the addition.
    if (wrapped >= 360.0f) {
        wrapped -= 360.0f;
    }
    return wrapped;
}

}  // namespace

Vec3 QuatToEuler(const Quat& rotation) {
    // R = Ry * Rx * Rz. With rows and columns of R:
    //   R[1][2] (row 1, col 2) = -sin(x)
    //   R[0][2] = cos(x) sin(y),  R[2][2] = cos(x) cos(y)
    //   R[1][0] = cos(x) sin(z),  R[1][1] = cos(x) cos(z)
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // glm is column-major: m[col][row].
    const float sinX = mathf::Clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0.0f;
    float z = 0.0f;
    if (std::fabs(sinX) < 0.9999999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: fold the roll into the yaw.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(x * kRad2Deg), WrapDegrees(y * kRad2Deg), WrapDegrees(z * kRad2Deg)};
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    const float length = glm::length(forward);
    if (length < 1e-6f) {
        return kIdentityRotation;
    }
    const Vec3 f = forward / length;
    Vec3 r = Cross(up, f);
    if (glm::length(r) < 1e-6f) {
        // Looking straight along `up`: any right vector perpendicular to forward serves.
        r = Cross(std::fabs(f.x) < 0.9f ? axis::kRight : axis::kForward, f);
        r = Cross(f, r);
    }
    r = glm::normalize(r);
    const Vec3 u = Cross(f, r);
    glm::mat3 basis;
    basis[0] = r;
    basis[1] = u;
    basis[2] = f;
    return glm::normalize(glm::quat_cast(basis));
}

float AngleBetween(const Quat& a, const Quat& b) {
    const float dot = std::fabs(glm::dot(glm::normalize(a), glm::normalize(b)));
    return std::acos(std::min(dot, 1.0f)) * 2.0f * kRad2Deg;
}

float AngleBetween(const Vec3& a, const Vec3& b) {
    const float denominator = glm::length(a) * glm::length(b);
    if (denominator < 1e-15f) {
        return 0.0f;
    }
    return std::acos(mathf::Clamp(glm::dot(a, b) / denominator, -1.0f, 1.0f)) * kRad2Deg;
}

bool Color::operator==(const Color& other) const {
    const float dr = r - other.r;
    const float dg = g - other.g;
    const float db = b - other.b;
    const float da = a - other.a;
    return dr * dr + dg * dg + db * db + da * da < 9.99999944e-11f;
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    t = mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace tollip
