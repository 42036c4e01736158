#pragma once
// Colliders: the shapes that touch. A collider on an object with a Rigidbody, or below one, is part
// of that body; any other collider is static, though game code and tweens may still move it.
//
// A trigger collider does not push anything; it reports OnTriggerEnter and OnTriggerExit instead,
// when at least one of the two parties has a body (a kinematic one counts). A disabled collider, or
// one on an inactive object, takes no part in anything.
//
// Sizes are in the collider's local space; its object's scale applies.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/physics/TriangleMesh.h"

namespace tollip {

struct ColliderRecord;
class BulletWorld;
class Rigidbody;

// The surface of a collider. Where two touch, the friction and the bounciness are the averages of
// the two.
struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0.0f;
};

// How the simulation sees a collider.
struct ColliderShape {
    enum class Kind { kBox, kSphere, kCapsule, kMesh };
    Kind kind = Kind::kBox;
    Vec3 center{0.0f};
    Vec3 size{1.0f};      // box
    float radius = 0.5f;  // sphere, capsule
    float height = 2.0f;  // capsule, end to end
    int direction = 1;    // capsule axis: 0 x, 1 y, 2 z
    std::shared_ptr<const TriangleMesh> mesh;
    bool convex = false;
};

class Collider : public Behaviour {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger);
    const PhysicMaterial& material() const { return material_; }
    void SetMaterial(const PhysicMaterial& material);
    const Vec3& center() const { return center_; }
    void SetCenter(const Vec3& center);

    // The body this collider belongs to while it takes part in the simulation; null when static.
    Rigidbody* attachedRigidbody() const;

    virtual ColliderShape Shape() const = 0;
    // This collider's surface in world space, appended to `out`.
    void AppendWorldTriangles(TriangleMesh& out) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    // The surface in the collider's local space.
    virtual TriangleMesh LocalTriangles() const = 0;
    // Tells the simulation the shape has changed.
    void Rebuild();

  private:
    friend class BulletWorld;
    friend struct ColliderFields;

    bool isTrigger_ = false;
    PhysicMaterial material_;
    Vec3 center_{0.0f};
    ColliderRecord* record_ = nullptr;
};

class BoxCollider final : public Collider {
  public:
    const Vec3& size() const { return size_; }
    void SetSize(const Vec3& size);
    ColliderShape Shape() const override;

  protected:
    TriangleMesh LocalTriangles() const override;

  private:
    friend struct ColliderFields;
    Vec3 size_{1.0f};
};

class SphereCollider final : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    ColliderShape Shape() const override;

  protected:
    TriangleMesh LocalTriangles() const override;

  private:
    friend struct ColliderFields;
    float radius_ = 0.5f;
};

class CapsuleCollider final : public Collider {
  public:
    float radius() const { return radius_; }
    void SetRadius(float radius);
    // End to end, caps included; never less than twice the radius.
    float height() const { return height_; }
    void SetHeight(float height);
    int direction() const { return direction_; }
    void SetDirection(int axis);
    ColliderShape Shape() const override;

  protected:
    TriangleMesh LocalTriangles() const override;

  private:
    friend struct ColliderFields;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

// A collider made of triangles: one of the built-in primitives, or a list given by code. A mesh
// collider on a dynamic body (or one marked convex) is simulated as the convex hull of its vertices.
class MeshCollider final : public Collider {
  public:
    PrimitiveShape primitive() const { return primitive_; }
    void SetPrimitive(PrimitiveShape shape);
    void SetTriangles(TriangleMesh mesh);
    bool convex() const { return convex_; }
    void SetConvex(bool convex);
    ColliderShape Shape() const override;

  protected:
    TriangleMesh LocalTriangles() const override;

  private:
    friend struct ColliderFields;
    PrimitiveShape primitive_ = PrimitiveShape::kCube;
    std::shared_ptr<const TriangleMesh> custom_;
    bool convex_ = false;
};

}  // namespace tollip
