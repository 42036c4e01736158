/*
 * Detects overlaps between 2D trigger colliders in the world xy plane and reports when they begin
 * and end. Enabled colliders enter a per-world Physics2DSystem, which at each fixed step takes
 * every collider's corners, tests all pairs and compares the sorted result with that of the step
 * before. Pairs that are gone produce exits and new ones produce enters, each told to both sides.
 * Nothing here pushes objects apart or moves them. Disabling a collider keeps its remembered
 * pairs, so exits follow at the next step, whereas destroying it drops them silently.
 */
#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/assets/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/WorldSystem.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip {

struct Collider2DFields {
    static bool Register() {
        TypeRegistry::Register<Collider2D, Behaviour>("Collider2D", [](auto& type) {
            type.Field("isTrigger", &Collider2D::isTrigger_);
            type.Field("offset", &Collider2D::offset_);
        });
        TypeRegistry::Register<BoxCollider2D, Collider2D>(
            "BoxCollider2D", [](auto& type) { type.Field("size", &BoxCollider2D::size_); });
        return TypeRegistry::Register<Rigidbody2D, Behaviour>(
            "Rigidbody2D", [](auto& type) { type.Field("isKinematic", &Rigidbody2D::isKinematic); });
    }
};

namespace {

// A collider as it stood at the start of the step. Taking the corners and body once per collider
// saves working them out again for each pair. Consecutive corners must be joined by an edge, since
// Overlap walks them in that order.
struct Outline {
    Collider2D* collider = nullptr;
    Vec2 corners[4];
    GameObject* body = nullptr;  // the attached Rigidbody2D's object, if any
};

// Separating axes: two convex quadrilaterals overlap unless some edge normal of either separates
// them. Touching edges do not count as overlapping.
bool Overlap(const Outline& a, const Outline& b) {
    for (const Outline* shape : {&a, &b}) {
        for (int edge = 0; edge < 4; ++edge) {
            const Vec2 along = shape->corners[(edge + 1) % 4] - shape->corners[edge];
            // The normal is left at its own length, as both shapes are projected on the same axis
            // and only the order of the results matters. A zero-length edge gives a zero normal,
            // all projections become 0 and the test below reports separation, so a box with no
            // width or height overlaps nothing.
            const Vec2 normal{-along.y, along.x};
            float minA = std::numeric_limits<float>::max();
            float maxA = std::numeric_limits<float>::lowest();
            float minB = minA;
            float maxB = maxA;
            for (int i = 0; i < 4; ++i) {
                const float pa = glm::dot(a.corners[i], normal);
                const float pb = glm::dot(b.corners[i], normal);
                minA = std::min(minA, pa);
                maxA = std::max(maxA, pa);
                minB = std::min(minB, pb);
                maxB = std::max(maxB, pb);
            }
            // Intervals that merely meet count as separated: [0, 1] and [1, 2] give maxA = minB =
            // 1 and end the test.
            if (maxA <= minB || maxB <= minA) {
                return false;
            }
        }
    }
    return true;
}

// Calls the trigger hook on the collider's own object first, then on its body's object if that is
// a different one. A body on the same object is not listed twice, so its behaviours hear of each
// event once.
template <class Call>
void Tell(Collider2D& collider, Call call) {
    std::vector<GameObject*> receivers{&collider.gameObject()};
    if (Rigidbody2D* body = collider.attachedRigidbody();
        body != nullptr && &body->gameObject() != receivers[0]) {
        receivers.push_back(&body->gameObject());
    }
    for (GameObject* object : receivers) {
        // Targets are gathered before any call, because a callback may add or remove components
        // and upset a loop over components().
        std::vector<Ref<Behaviour>> targets;
        for (const auto& component : object->components()) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (behaviour != nullptr && behaviour->HasHook(kHookTrigger2D)) {
                targets.emplace_back(behaviour);
            }
        }
        for (const Ref<Behaviour>& target : targets) {
            // Checked again just before the call, since an earlier callback may have destroyed or
            // disabled this one.
            if (target && target->isActiveAndEnabled()) {
                call(*target);
            }
        }
    }
}

}  // namespace

// Keeps plain pointers to colliders it does not own, so a collider must leave through Forget
// before it dies. colliders_ holds those enabled now; overlapping_ holds the pairs found by the
// last step, sorted.
class Physics2DSystem final : public WorldSystem {
  public:
    void Add(Collider2D& collider) {
        if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end()) {
            colliders_.push_back(&collider);
        }
    }
    // Leaves overlapping_ alone. A collider that is disabled and enabled again between two steps,
    // and still overlaps, therefore gets neither exit nor enter.
    void Remove(Collider2D& collider) { std::erase(colliders_, &collider); }
    void Forget(Collider2D& collider) {
        Remove(collider);
        // Erasing keeps the remaining pairs in order, which the set differences in OnFixedStep
        // depend on.
        std::erase_if(overlapping_,
                      [&collider](const Pair& p) { return p.a == &collider || p.b == &collider; });
    }

    void OnFixedStep() override {
        std::vector<Outline> outlines;
        outlines.reserve(colliders_.size());
        for (Collider2D* collider : colliders_) {
            Outline outline;
            outline.collider = collider;
            collider->WorldCorners(outline.corners);
            const Rigidbody2D* body = collider->attachedRigidbody();
            outline.body = body != nullptr ? &body->gameObject() : nullptr;
            outlines.push_back(outline);
        }
        std::vector<Pair> current;
        for (size_t i = 0; i < outlines.size(); ++i) {
            for (size_t j = i + 1; j < outlines.size(); ++j) {
                const Outline& a = outlines[i];
                const Outline& b = outlines[j];
                // The cheap rejections come before the geometry. A pair needs at least one trigger
                // and at least one body, and its two colliders must not share a body, so the parts
                // of one compound object never report each other.
                if (!a.collider->isTrigger() && !b.collider->isTrigger()) {
                    continue;
                }
                if ((a.body == nullptr && b.body == nullptr) || (a.body != nullptr && a.body == b.body)) {
                    continue;
                }
                if (!Layers().LayersCollide(a.collider->gameObject().layer(),
                                            b.collider->gameObject().layer()) ||
                    !Overlap(a, b)) {
                    continue;
                }
                current.push_back(MakePair(a.collider, b.collider));
            }
        }
        // set_difference needs both ranges sorted by the same ordering; the old list was sorted
        // here a step earlier.
        std::sort(current.begin(), current.end());

        std::vector<Pair> ended;
        std::set_difference(overlapping_.begin(), overlapping_.end(), current.begin(), current.end(),
                            std::back_inserter(ended));
        std::vector<Pair> began;
        std::set_difference(current.begin(), current.end(), overlapping_.begin(), overlapping_.end(),
                            std::back_inserter(began));
        // Stored before any callback runs, so that a collider destroyed in a callback has its
        // pairs erased from the new list.
        overlapping_ = std::move(current);

        // Exits first, so that moving from one zone into another reads as leave, then enter.
        Deliver(ended, false);
        Deliver(began, true);
    }

  private:
    struct Pair {
        uint64_t first = 0;
        uint64_t second = 0;
        Collider2D* a = nullptr;
        Collider2D* b = nullptr;
        bool operator<(const Pair& other) const {
            return first != other.first ? first < other.first : second < other.second;
        }
    };

    // Puts the lower instance id first, so a pair compares equal from step to step whatever the
    // order in colliders_: ids 7 and 3 give (3, 7) either way round.
    static Pair MakePair(Collider2D* x, Collider2D* y) {
        if (y->GetInstanceId() < x->GetInstanceId()) {
            std::swap(x, y);
        }
        return {x->GetInstanceId(), y->GetInstanceId(), x, y};
    }

    static void Deliver(const std::vector<Pair>& pairs, bool enter) {
        // Every pair is turned into Refs before the first callback, as a callback may destroy
        // colliders named later in the list.
        std::vector<std::pair<Ref<Collider2D>, Ref<Collider2D>>> refs;
        for (const Pair& pair : pairs) {
            refs.emplace_back(pair.a, pair.b);
        }
        for (auto& [a, b] : refs) {
            for (int side = 0; side < 2; ++side) {
                Collider2D* self = (side == 0 ? a : b).get();
                Collider2D* other = (side == 0 ? b : a).get();
                // Looked up anew for each side: if telling the first side destroyed either
                // collider, the second side is not told.
                if (self == nullptr || other == nullptr) {
                    break;
                }
                Tell(*self, [other, enter](Behaviour& behaviour) {
                    if (enter) {
                        behaviour.OnTriggerEnter2D(*other);
                    } else {
                        behaviour.OnTriggerExit2D(*other);
                    }
                });
            }
        }
    }

    std::vector<Collider2D*> colliders_;
    std::vector<Pair> overlapping_;
};

namespace {

Physics2DSystem* SystemOf(const Component& component) {
    return component.gameObject().world().GetSystem<Physics2DSystem>();
}
}  // namespace

// Finds the nearest enabled body, starting at the collider's own object and going up through its
// parents. A disabled body is passed over and the search goes on above it.
Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = &transform(); t != nullptr; t = t->parent()) {
        if (auto* body = t->gameObject().GetComponent<Rigidbody2D>();
            body != nullptr && body->isActiveAndEnabled()) {
            return body;
        }
    }
    return nullptr;
}

void Collider2D::OnEnable() {
    if (Physics2DSystem* system = SystemOf(*this)) {
        system->Add(*this);
    }
}

void Collider2D::OnDisable() {
    if (Physics2DSystem* system = SystemOf(*this)) {
        system->Remove(*this);
    }
}

void Collider2D::OnDestroy() {
    if (Physics2DSystem* system = SystemOf(*this)) {
        system->Forget(*this);
    }
}

// Corners go round the box in order, as Overlap expects. Size (2, 1) with offset (0.5, 0) spans x
// from -0.5 to 1.5 and y from -0.5 to 0.5 before the transform. World z is dropped, so depth never
// keeps two colliders apart, and a box turned about x or y counts with its flattened outline.
void BoxCollider2D::WorldCorners(Vec2 (&corners)[4]) const {
    const Vec2 half = size_ * 0.5f;
    const Vec2 local[4] = {offset() + Vec2(-half.x, -half.y), offset() + Vec2(half.x, -half.y),
                           offset() + Vec2(half.x, half.y), offset() + Vec2(-half.x, half.y)};
    for (int i = 0; i < 4; ++i) {
        const Vec3 world = transform().TransformPoint(Vec3(local[i], 0.0f));
        corners[i] = Vec2(world.x, world.y);
    }
}

void RegisterPhysics2D() {
    Collider2DFields::Register();
    // After the 3D step, so that both kinds of trigger callbacks come in the same phase of the step.
    RegisterWorldSystem(110, [] { return std::make_unique<Physics2DSystem>(); });
}

}  // namespace tollip
