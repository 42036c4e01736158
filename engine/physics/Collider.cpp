/*
 * Connects collider components to the Bullet simulation and describes their shapes in two forms.
 * Enabling, disabling and destroying a collider add, remove and forget it in its world's
 * BulletWorld, and each setter stores its value and then goes through Rebuild to have a live
 * collider refreshed. Shape() gives the raw settings as a ColliderShape, while LocalTriangles()
 * builds a surface mesh that AppendWorldTriangles moves into world space. Both read the same
 * fields, so a new setting that affects the surface has to reach both.
 */
#include "engine/physics/Collider.h"

#include "engine/core/GameObject.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsSystem.h"

namespace tollip {

// The fields bind straight to the private members, which is why the collider classes name this
// struct a friend. Value types and base classes are registered ahead of the types that use them.
struct ColliderFields {
    static bool Register() {
        TypeRegistry::RegisterStruct<PhysicMaterial>("PhysicMaterial", [](auto& type) {
            type.Field("friction", &PhysicMaterial::friction);
            type.Field("bounciness", &PhysicMaterial::bounciness);
        });
        TypeRegistry::RegisterEnum<PrimitiveShape>("PrimitiveShape");
        TypeRegistry::Register<Collider, Behaviour>("Collider", [](auto& type) {
            type.Field("isTrigger", &Collider::isTrigger_);
            type.Field("material", &Collider::material_);
            type.Field("center", &Collider::center_);
            type.Method("SetIsTrigger", &Collider::SetIsTrigger);
        });
        TypeRegistry::Register<BoxCollider, Collider>(
            "BoxCollider", [](auto& type) { type.Field("size", &BoxCollider::size_); });
        TypeRegistry::Register<SphereCollider, Collider>(
            "SphereCollider", [](auto& type) { type.Field("radius", &SphereCollider::radius_); });
        TypeRegistry::Register<CapsuleCollider, Collider>("CapsuleCollider", [](auto& type) {
            type.Field("radius", &CapsuleCollider::radius_);
            type.Field("height", &CapsuleCollider::height_);
            type.Field("direction", &CapsuleCollider::direction_);
        });
        return TypeRegistry::Register<MeshCollider, Collider>("MeshCollider", [](auto& type) {
            type.Field("mesh", &MeshCollider::primitive_);
            type.Field("convex", &MeshCollider::convex_);
        });
    }
};

// --- Collider -----------------------------------------------------------------------------------

void Collider::OnEnable() {
    if (BulletWorld* bullet = BulletOf(*this)) {
        bullet->AddCollider(*this);
    }
}

void Collider::OnDisable() {
    if (BulletWorld* bullet = BulletOf(*this)) {
        bullet->RemoveCollider(*this);
    }
}

void Collider::OnDestroy() {
    // A destroyed collider reports no exits: there would be nothing left to name in them.
    if (BulletWorld* bullet = BulletOf(*this)) {
        bullet->ForgetCollider(*this);
    }
}

// A null record_ means the simulation holds nothing to refresh. The setter's value is still
// stored, and Shape() reports it whenever it is next asked.
void Collider::Rebuild() {
    if (record_ != nullptr) {
        if (BulletWorld* bullet = BulletOf(*this)) {
            bullet->RefreshCollider(*this);
        }
    }
}

// An unchanged value returns early and spares the refresh; the other setters refresh on every
// call.
void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger_ != isTrigger) {
        isTrigger_ = isTrigger;
        Rebuild();
    }
}

void Collider::SetMaterial(const PhysicMaterial& material) {
    material_ = material;
    Rebuild();
}

void Collider::SetCenter(const Vec3& center) {
    center_ = center;
    Rebuild();
}

// Null before the collider has a record, and also when its record has no body.
Rigidbody* Collider::attachedRigidbody() const {
    return record_ != nullptr && record_->body != nullptr ? record_->body->rigidbody : nullptr;
}

// Works from the fields and the transform alone, so the collider need not be in the simulation.
void Collider::AppendWorldTriangles(TriangleMesh& out) const {
    out.Append(LocalTriangles(), transform().localToWorldMatrix());
}

namespace {
// Takes the mesh by value, so a freshly made one is moved in and altered in place. Only the
// vertices change.
TriangleMesh Shifted(TriangleMesh mesh, const Vec3& by) {
    for (Vec3& vertex : mesh.vertices) {
        vertex += by;
    }
    return mesh;
}
}  // namespace

// --- shapes -------------------------------------------------------------------------------------

void BoxCollider::SetSize(const Vec3& size) {
    size_ = size;
    Rebuild();
}

ColliderShape BoxCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::kBox;
    shape.center = center();
    shape.size = size_;
    return shape;
}

// Negative sizes are mirrored to positive here, while Shape() passes them on as they are: (-2, 1,
// 1) gives a box 2 wide.
TriangleMesh BoxCollider::LocalTriangles() const {
    return Shifted(MakeBoxMesh(glm::abs(size_)), center());
}

void SphereCollider::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}

ColliderShape SphereCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::kSphere;
    shape.center = center();
    shape.radius = radius_;
    return shape;
}

// A sphere is a capsule with no straight part: radius 0.5 gives height 1.0, which the two caps
// fill completely. The axis makes no difference to the outline then.
TriangleMesh SphereCollider::LocalTriangles() const {
    const float radius = std::fabs(radius_);
    return Shifted(MakeCapsuleMesh(radius, 2.0f * radius, 1), center());
}

void CapsuleCollider::SetRadius(float radius) {
    radius_ = radius;
    Rebuild();
}

void CapsuleCollider::SetHeight(float height) {
    height_ = height;
    Rebuild();
}

// Out-of-range axes go to the nearest valid one: -1 becomes 0 (x) and 5 becomes 2 (z).
void CapsuleCollider::SetDirection(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    Rebuild();
}

ColliderShape CapsuleCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::kCapsule;
    shape.center = center();
    shape.radius = radius_;
    shape.height = height_;
    shape.direction = direction_;
    return shape;
}

// The height is raised to at least the two caps: radius 0.5 with height 0.6 gives 1.0, while
// height 2.0 stays and leaves a straight part of 1.0.
TriangleMesh CapsuleCollider::LocalTriangles() const {
    const float radius = std::fabs(radius_);
    return Shifted(MakeCapsuleMesh(radius, std::max(std::fabs(height_), 2.0f * radius), direction_),
                   center());
}

void MeshCollider::SetPrimitive(PrimitiveShape shape) {
    primitive_ = shape;
    // Custom triangles take precedence over the primitive wherever both are read, so they must go
    // for the new primitive to show.
    custom_.reset();
    Rebuild();
}

// Each call allocates a new immutable mesh, so a ColliderShape handed out earlier keeps the old
// triangles alive and unchanged.
void MeshCollider::SetTriangles(TriangleMesh mesh) {
    custom_ = std::make_shared<const TriangleMesh>(std::move(mesh));
    Rebuild();
}

void MeshCollider::SetConvex(bool convex) {
    convex_ = convex;
    Rebuild();
}

ColliderShape MeshCollider::Shape() const {
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::kMesh;
    // The primitive branch uses shared_ptr's aliasing constructor with an empty owner: the pointer
    // is non-null but counts no references and never deletes the mesh.
    if (custom_) {
        shape.mesh = custom_;
    } else {
        // The primitives live for the whole run; share them without copying.
        shape.mesh = std::shared_ptr<const TriangleMesh>(std::shared_ptr<const TriangleMesh>{},
                                                         &PrimitiveMesh(primitive_));
    }
    shape.convex = convex_;
    return shape;
}

// Returns a copy in both cases, so a caller can change it without touching the shared mesh.
TriangleMesh MeshCollider::LocalTriangles() const {
    return custom_ ? *custom_ : PrimitiveMesh(primitive_);
}

void RegisterCollider() {
    ColliderFields::Register();
}

}  // namespace tollip
