#pragma once
// 2D trigger overlaps for minigames on a canvas: boxes in the canvas plane (world x and y of
// their transforms; z is ignored), turned by their rotation about z and sized by their scale.
//
// After each fixed step, every pair of enabled 2D colliders that now overlap (and at least one is a
// trigger, and at least one has a Rigidbody2D on its object or above it, and their layers collide)
// reports OnTriggerEnter2D to both; a pair that stopped overlapping reports OnTriggerExit2D. As in
// 3D, a collider switched off or deactivated exits, a destroyed one just disappears. There is no 2D
// dynamics: bodies are moved by their transforms (tweens, game code).

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace tollip {

class Rigidbody2D;

class Collider2D : public Behaviour {
  public:
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool isTrigger) { isTrigger_ = isTrigger; }
    const Vec2& offset() const { return offset_; }
    void SetOffset(const Vec2& offset) { offset_ = offset; }

    // The Rigidbody2D on this object or the nearest above it, when enabled.
    Rigidbody2D* attachedRigidbody() const;

    // The collider's outline in the canvas plane: its four corners, counter-clockwise.
    virtual void WorldCorners(Vec2 (&corners)[4]) const = 0;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend struct Collider2DFields;
    bool isTrigger_ = false;
    Vec2 offset_{0.0f};
};

class BoxCollider2D final : public Collider2D {
  public:
    const Vec2& size() const { return size_; }
    void SetSize(const Vec2& size) { size_ = size; }
    void WorldCorners(Vec2 (&corners)[4]) const override;

  private:
    friend struct Collider2DFields;
    Vec2 size_{1.0f};
};

// Marks an object (and the 2D colliders below it) as moving, which is what lets a trigger notice it.
class Rigidbody2D final : public Behaviour {
  public:
    // Only kinematic bodies are simulated; a dynamic one is treated as kinematic.
    bool isKinematic = true;
};

}  // namespace tollip
