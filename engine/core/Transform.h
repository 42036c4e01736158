#pragma once
// Transform: position, rotation and scale of a scene object, relative to its parent.
// Every scene object has exactly one; it is its object's first component.

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tollip {

class Transform final : public Component {
  public:
    // World space.
    Vec3 position() const;
    void SetPosition(const Vec3& position);
    Quat rotation() const;
    void SetRotation(const Quat& rotation);
    Vec3 eulerAngles() const { return QuatToEuler(rotation()); }
    void SetEulerAngles(const Vec3& euler) { SetRotation(EulerToQuat(euler)); }
    Vec3 lossyScale() const;

    // Parent space.
    const Vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& position);
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& rotation);
    Vec3 localEulerAngles() const { return QuatToEuler(localRotation_); }
    void SetLocalEulerAngles(const Vec3& euler) { SetLocalRotation(EulerToQuat(euler)); }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& scale);

    Vec3 forward() const { return rotation() * axis::kForward; }
    Vec3 right() const { return rotation() * axis::kRight; }
    Vec3 up() const { return rotation() * axis::kUp; }

    // Turns so that forward points at the target, up kept as close to worldUp as possible.
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = axis::kUp);
    void LookAt(const Transform& target, const Vec3& worldUp = axis::kUp) {
        LookAt(target.position(), worldUp);
    }

    enum class Space { kSelf, kWorld };
    void Rotate(const Vec3& eulerDegrees, Space relativeTo = Space::kSelf);
    void Rotate(const Vec3& axisDirection, float degrees, Space relativeTo = Space::kSelf);
    void Translate(const Vec3& delta, Space relativeTo = Space::kSelf);

    Vec3 TransformPoint(const Vec3& localPoint) const;
    Vec3 InverseTransformPoint(const Vec3& worldPoint) const;
    Vec3 TransformDirection(const Vec3& localDirection) const { return rotation() * localDirection; }
    Vec3 InverseTransformDirection(const Vec3& worldDirection) const {
        return glm::inverse(rotation()) * worldDirection;
    }
    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

    // Hierarchy. Children keep their order; a new child goes last.
    Transform* parent() const { return parent_; }
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    Transform& root();
    bool IsChildOf(const Transform& ancestor) const;

    // A child by name, or a path of names separated by '/'; null when there is none.
    Transform* Find(std::string_view path) const;

    // Set whenever this transform or one of its ancestors moves; cleared by whoever reads it.
    bool hasChanged = true;

  private:
    friend class GameObject;
    friend class World;
    void MarkChanged();
    void DetachFromParent();

    Vec3 localPosition_{0.0f};
    Quat localRotation_ = kIdentityRotation;
    Vec3 localScale_{1.0f};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;

    // The world-space answers as last worked out, kept until this transform or an ancestor moves
    // (MarkChanged): most of a level stands still, and renderers, colliders and the game ask for
    // them every frame. Each is worked out exactly as without the cache, so it is the same value.
    enum CachedBits : uint8_t {
        kCachedPosition = 1,
        kCachedRotation = 2,
        kCachedScale = 4,
        kCachedMatrix = 8
    };
    mutable uint8_t cached_ = 0;
    mutable Vec3 cachedPosition_{0.0f};
    mutable Quat cachedRotation_ = kIdentityRotation;
    mutable Vec3 cachedScale_{1.0f};
    mutable Mat4 cachedMatrix_{1.0f};
};

}  // namespace tollip
