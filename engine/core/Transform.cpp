/*
 * Keeps each object's place in a tree of local position, rotation and scale, and derives world
 * values from it on demand. World getters combine the local value with the parent's and cache the
 * result under a bit in cached_. World setters convert into the parent's space and hand over to
 * the local setters, which end in MarkChanged to drop the caches of the whole subtree. Hierarchy
 * edits keep parent_, the parent's children_ and the scene's roots_ in step, then notify the
 * world.
 */
#include "engine/core/Transform.h"

#include <algorithm>
#include <cassert>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace tollip {

Vec3 Transform::position() const {
    if ((cached_ & kCachedPosition) == 0) {
        cachedPosition_ = parent_ != nullptr ? parent_->TransformPoint(localPosition_) : localPosition_;
        cached_ |= kCachedPosition;
    }
    return cachedPosition_;
}

void Transform::SetPosition(const Vec3& position) {
    SetLocalPosition(parent_ != nullptr ? parent_->InverseTransformPoint(position) : position);
}

Quat Transform::rotation() const {
    if ((cached_ & kCachedRotation) == 0) {
        cachedRotation_ = parent_ != nullptr ? parent_->rotation() * localRotation_ : localRotation_;
        cached_ |= kCachedRotation;
    }
    return cachedRotation_;
}

// World rotation is the parent's times the local one, so the parent's inverse goes on the left to
// recover the local part.
void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(parent_ != nullptr ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

// A per-axis product that ignores rotation: a parent of (2, 1, 1) and a child of (3, 1, 1) give
// (6, 1, 1) however the child is turned. Where a turned child sits under uneven scale, only
// localToWorldMatrix carries the resulting skew.
Vec3 Transform::lossyScale() const {
    if ((cached_ & kCachedScale) == 0) {
        cachedScale_ = parent_ != nullptr ? parent_->lossyScale() * localScale_ : localScale_;
        cached_ |= kCachedScale;
    }
    return cachedScale_;
}

void Transform::SetLocalPosition(const Vec3& position) {
    localPosition_ = position;
    MarkChanged();
}

void Transform::SetLocalRotation(const Quat& rotation) {
    // Repeated Rotate calls multiply quaternions; normalising here stops rounding errors from
    // building up in the length.
    localRotation_ = glm::normalize(rotation);
    MarkChanged();
}

void Transform::SetLocalScale(const Vec3& scale) {
    localScale_ = scale;
    MarkChanged();
}

// Must follow every write to a local value or to parent_, or stale world values would be served
// from the cache. It descends even into children with nothing cached, because their hasChanged has
// to be set too.
void Transform::MarkChanged() {
    hasChanged = true;
    cached_ = 0;
    for (Transform* child : children_) {
        child->MarkChanged();
    }
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    const Vec3 direction = worldTarget - position();
    // A target this close gives no usable direction, so the rotation is left as it was.
    if (glm::length(direction) < 1e-6f) {
        return;
    }
    SetRotation(LookRotation(direction, worldUp));
}

void Transform::Rotate(const Vec3& eulerDegrees, Space relativeTo) {
    const Quat turn = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's.
    if (relativeTo == Space::kSelf) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

void Transform::Rotate(const Vec3& axisDirection, float degrees, Space relativeTo) {
    const Quat turn = AngleAxis(degrees, axisDirection);
    if (relativeTo == Space::kSelf) {
        SetLocalRotation(localRotation_ * turn);
    } else {
        SetRotation(turn * rotation());
    }
}

// Both cases add in world space; SetPosition then converts the sum back to the parent's space.
void Transform::Translate(const Vec3& delta, Space relativeTo) {
    if (relativeTo == Space::kSelf) {
        SetPosition(position() + TransformDirection(delta));
    } else {
        SetPosition(position() + delta);
    }
}

// Scales, rotates, then offsets, one level at a time up to the root. With scale 2, no turn and
// position (1, 0, 0), the point (1, 0, 0) becomes (3, 0, 0).
Vec3 Transform::TransformPoint(const Vec3& localPoint) const {
    const Vec3 inParent = localRotation_ * (localScale_ * localPoint) + localPosition_;
    return parent_ != nullptr ? parent_->TransformPoint(inParent) : inParent;
}

// Undoes TransformPoint from the root downwards, with the steps reversed at each level. An axis
// scaled to zero has no inverse and yields 0 instead of infinity or NaN.
Vec3 Transform::InverseTransformPoint(const Vec3& worldPoint) const {
    const Vec3 inParent = parent_ != nullptr ? parent_->InverseTransformPoint(worldPoint) : worldPoint;
    const Vec3 unrotated = glm::inverse(localRotation_) * (inParent - localPosition_);
    const auto safeDivide = [](float value, float by) { return by == 0.0f ? 0.0f : value / by; };
    return {safeDivide(unrotated.x, localScale_.x), safeDivide(unrotated.y, localScale_.y),
            safeDivide(unrotated.z, localScale_.z)};
}

Mat4 Transform::localToWorldMatrix() const {
    if ((cached_ & kCachedMatrix) == 0) {
        Mat4 local = glm::mat4_cast(localRotation_);
        // Scaling the columns of the rotation applies scale before rotation, matching
        // TransformPoint.
        local[0] *= localScale_.x;
        local[1] *= localScale_.y;
        local[2] *= localScale_.z;
        local[3] = Vec4(localPosition_, 1.0f);
        cachedMatrix_ = parent_ != nullptr ? parent_->localToWorldMatrix() * local : local;
        cached_ |= kCachedMatrix;
    }
    return cachedMatrix_;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

// Leaves the object listed nowhere, with its scene_ untouched; SetParent then lists it under the
// new parent or among the roots.
void Transform::DetachFromParent() {
    // Listed exactly once where it hangs: twice would leave a dangling entry after a destroy.
    if (parent_ != nullptr) {
        [[maybe_unused]] const size_t erased = std::erase(parent_->children_, this);
        assert(erased == 1);
        parent_ = nullptr;
        MarkChanged();
    } else if (Scene* scene = gameObject().scene_) {
        [[maybe_unused]] const size_t erased = std::erase(scene->roots_, &gameObject());
        assert(erased <= 1);
    }
    gameObject().world().NoteStructureChange();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    // IsChildOf also counts the transform itself. Refusing descendants keeps the tree free of
    // cycles, which would make the walks up and down it endless.
    if (parent == parent_ || parent == this || (parent != nullptr && parent->IsChildOf(*this))) {
        return;
    }
    // The world pose has to be read before detaching, while the old parent still defines it.
    const Vec3 worldPosition = position();
    const Quat worldRotation = rotation();
    const Vec3 worldScale = lossyScale();
    GameObject& object = gameObject();
    Scene* const scene = object.scene_;
    DetachFromParent();
    parent_ = parent;
    // Detaching a root clears no caches, so they are dropped here once the new parent is in place.
    MarkChanged();
    if (parent != nullptr) {
        parent->children_.push_back(this);
        object.world().OnParentChanged(object);
    } else if (scene != nullptr) {
        scene->roots_.push_back(&object);
    }
    object.world().NoteStructureChange();
    // Otherwise the local values stay as they are and the object takes up a new world pose under
    // its new parent.
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const Vec3 parentScale = parent != nullptr ? parent->lossyScale() : Vec3(1.0f);
        // A world scale of 6 under a parent scale of 2 becomes a local 3. Under a zero parent
        // scale the world value is kept as the local one.
        const auto safeDivide = [](float value, float by) { return by == 0.0f ? value : value / by; };
        SetLocalScale({safeDivide(worldScale.x, parentScale.x), safeDivide(worldScale.y, parentScale.y),
                       safeDivide(worldScale.z, parentScale.z)});
    } else {
        MarkChanged();
    }
    object.world().RefreshActivation(object);
}

// Roots are copied into a list of transforms so that both cases share one search. An object that
// is not listed anywhere also reports 0.
int Transform::GetSiblingIndex() const {
    const std::vector<Transform*>* siblings = nullptr;
    std::vector<Transform*> roots;
    if (parent_ != nullptr) {
        siblings = &parent_->children_;
    } else if (const Scene* scene = gameObject().scene()) {
        for (GameObject* root : scene->GetRootGameObjects()) {
            roots.push_back(&root->transform());
        }
        siblings = &roots;
    }
    if (siblings == nullptr) {
        return 0;
    }
    const auto it = std::find(siblings->begin(), siblings->end(), this);
    return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

// The index counts positions after the object has been taken out: moving A to 1 in A, B, C gives
// B, A, C. Out-of-range values are clamped to the ends, which SetAsLastSibling relies on.
void Transform::SetSiblingIndex(int index) {
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        std::erase(siblings, this);
        index = std::clamp(index, 0, static_cast<int>(siblings.size()));
        siblings.insert(siblings.begin() + index, this);
    } else if (Scene* scene = gameObject().scene_) {
        auto& roots = scene->roots_;
        std::erase(roots, &gameObject());
        index = std::clamp(index, 0, static_cast<int>(roots.size()));
        roots.insert(roots.begin() + index, &gameObject());
    }
    gameObject().world().NoteStructureChange();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

Transform& Transform::root() {
    Transform* top = this;
    while (top->parent_ != nullptr) {
        top = top->parent_;
    }
    return *top;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t != nullptr; t = t->parent_) {
        if (t == &ancestor) {
            return true;
        }
    }
    return false;
}

// Matches one path segment per level among direct children. If the rest of the path fails under
// one match, later siblings of the same name are tried: with two children called "arm", "arm/hand"
// is found even if only the second has a "hand".
Transform* Transform::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->gameObject().name() == head) {
            if (slash == std::string_view::npos) {
                return child;
            }
            if (Transform* found = child->Find(path.substr(slash + 1))) {
                return found;
            }
        }
    }
    return nullptr;
}

}  // namespace tollip
