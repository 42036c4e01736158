/*
 * Walks an object along a planned path over the navigation mesh, one step for each call to
 * Advance. SetDestination makes sure the agent has a mesh polygon through Locate, then Plan asks
 * the world's NavigationSystem for corners, and Advance consumes them, writes the transform and
 * turns the object. polygon_ and position_ describe the same spot on the mesh, and polygon_ is 0
 * while the agent is off it. written_ holds the transform as the agent last saw it, so a move made
 * elsewhere shows up as a difference and leads to locating and planning again.
 */
#include "engine/nav/NavMeshAgent.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/nav/internal/NavWorld.h"

namespace tollip {

namespace {

// How far from the mesh an agent, or a destination, may be and still be put on it.
Vec3 Reach(const NavMeshAgent& agent) {
    // These are half extents of a search box: radius 0.5 and height 2 reach 2 to each side on x
    // and z, and 4 up and down.
    return {agent.radius * 4.0f, agent.height * 2.0f, agent.radius * 4.0f};
}

constexpr float kArrived = 1e-3f;

}  // namespace

void NavMeshAgent::OnEnable() {
    if (NavigationSystem* system = NavigationOf(gameObject().world())) {
        system->Add(*this);
    }
    polygon_ = 0;
    Locate();
}

void NavMeshAgent::OnDisable() {
    if (NavigationSystem* system = NavigationOf(gameObject().world())) {
        system->Remove(*this);
    }
    velocity_ = Vec3(0.0f);
    currentSpeed_ = 0.0f;
}

bool NavMeshAgent::Locate() {
    NavigationSystem* system = NavigationOf(gameObject().world());
    // The mesh is searched at the feet, so baseOffset comes off here and is added back wherever
    // position_ is written to the transform.
    const Vec3 feet = transform().position() - Vec3(0, baseOffset, 0);
    Vec3 nearest{0.0f};
    if (system == nullptr || !system->nav.Locate(feet, Reach(*this), polygon_, nearest)) {
        polygon_ = 0;
        return false;
    }
    position_ = nearest;
    // The transform is only recorded, not moved. Without this, Advance would take the present
    // place for an outside move and locate again.
    written_ = transform().position();
    warnedOffMesh_ = false;
    return true;
}

bool NavMeshAgent::Plan() {
    const NavigationSystem* system = NavigationOf(gameObject().world());
    corners_.clear();
    next_ = 0;
    hasPath_ =
        system != nullptr && system->nav.FindPath(polygon_, position_, destination_, Reach(*this), corners_);
    // Corner 0 is where the agent stands, so walking starts at corner 1. With one corner or none,
    // next_ equals the size and nothing is left to walk.
    next_ = corners_.size() > 1 ? 1 : corners_.size();
    return hasPath_;
}

bool NavMeshAgent::SetDestination(const Vec3& target) {
    destination_ = target;
    if (polygon_ == 0 && !Locate()) {
        // Old corners may remain in corners_, but remainingDistance and pathCorners look at
        // hasPath_ first and report nothing.
        hasPath_ = false;
        return false;
    }
    return Plan();
}

void NavMeshAgent::ResetPath() {
    hasPath_ = false;
    corners_.clear();
    next_ = 0;
}

bool NavMeshAgent::Warp(const Vec3& position) {
    transform().SetPosition(position + Vec3(0, baseOffset, 0));
    ResetPath();
    velocity_ = Vec3(0.0f);
    currentSpeed_ = 0.0f;
    if (!Locate()) {
        return false;
    }
    // Locate may settle on a point some way from the one asked for, so the transform is written a
    // second time to stand exactly on the mesh.
    transform().SetPosition(position_ + Vec3(0, baseOffset, 0));
    written_ = transform().position();
    return true;
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath_ || next_ >= corners_.size()) {
        return 0.0f;
    }
    // Standing at (0,0,0) with (3,0,0) and (3,0,4) ahead gives 3 + 4 = 7.
    float distance = glm::length(corners_[next_] - position_);
    for (size_t i = next_ + 1; i < corners_.size(); ++i) {
        distance += glm::length(corners_[i] - corners_[i - 1]);
    }
    return distance;
}

std::vector<Vec3> NavMeshAgent::pathCorners() const {
    if (!hasPath_) {
        return {};
    }
    return {corners_.begin() + static_cast<std::ptrdiff_t>(next_), corners_.end()};
}

void NavMeshAgent::Face(const Vec3& direction, float seconds) {
    const Vec3 flat{direction.x, 0.0f, direction.z};
    // Dropping y keeps the object upright on slopes. A nearly vertical direction leaves too short
    // a vector to normalize, so the rotation stays.
    if (!updateRotation || glm::length(flat) < 1e-4f) {
        return;
    }
    const Quat current = transform().rotation();
    const Quat target = LookRotation(glm::normalize(flat), axis::kUp);
    const float angle = AngleBetween(current, target);
    const float step = angularSpeed * seconds;
    // At 120 degrees per second, 0.02 s allows 2.4 degrees; a turn of 24 degrees then slerps by
    // 0.1, and one of 2 degrees lands on the target.
    transform().SetRotation(angle <= step || angle < 1e-3f ? target
                                                           : glm::slerp(current, target, step / angle));
}

void NavMeshAgent::Advance(float seconds) {
    const NavigationSystem* system = NavigationOf(gameObject().world());
    if (system == nullptr || !system->nav.ready()) {
        return;
    }
    // Someone else moved us (a teleport, a tween, physics): carry on from there.
    if (polygon_ == 0 || transform().position() != written_) {
        const bool hadPath = hasPath_;
        if (!Locate()) {
            if (!warnedOffMesh_) {
                Log::Warning("NavMeshAgent is not close enough to the navigation mesh to move", this);
                warnedOffMesh_ = true;
            }
            velocity_ = Vec3(0.0f);
            return;
        }
        // The corners start from the old place, so a path under way is planned again to the same
        // destination_.
        if (hadPath) {
            Plan();
        }
    }
    velocity_ = Vec3(0.0f);
    if (!hasPath_ || isStopped || seconds <= 0.0f) {
        currentSpeed_ = 0.0f;
        return;
    }
    const float remaining = remainingDistance();
    const float travel = remaining - stoppingDistance;
    if (travel <= kArrived) {
        currentSpeed_ = 0.0f;
        ResetPath();
        return;
    }
    // Speed up at the acceleration; with braking, never faster than lets us stop at the goal.
    float wanted = speed;
    // From v² = 2ad: at acceleration 8 with 1 left to go the limit is 4, so a speed of 3.5 is held
    // until about 0.77 remains.
    if (autoBraking && acceleration > 0.0f) {
        wanted = std::min(wanted, std::sqrt(2.0f * acceleration * travel));
    }
    // Slowing takes effect at once, while speeding up is limited by the acceleration: from rest, 8
    // over 0.1 s gives 0.8.
    currentSpeed_ =
        wanted < currentSpeed_ ? wanted : std::min(wanted, currentSpeed_ + acceleration * seconds);
    float step = std::min(currentSpeed_ * seconds, travel);

    Vec3 target = position_;
    Vec3 heading{0.0f};
    // One step can pass several corners: with 2 to go and a corner 0.5 away, the other 1.5 is
    // spent towards the next. heading ends as the direction of the last stretch walked, and a
    // corner at zero distance leaves it unchanged.
    while (step > 0.0f && next_ < corners_.size()) {
        const Vec3 toCorner = corners_[next_] - target;
        const float distance = glm::length(toCorner);
        if (distance > 0.0f) {
            heading = toCorner / distance;
        }
        if (step >= distance) {
            target = corners_[next_];
            step -= distance;
            ++next_;
        } else {
            target += heading * step;
            step = 0.0f;
        }
    }
    const Vec3 from = position_;
    // target lies on the straight line between corners; this call fits it to the surface and moves
    // polygon_ along with it. Velocity therefore comes from the distance really covered, not from
    // currentSpeed_.
    position_ = system->nav.MoveAlongSurface(polygon_, position_, target);
    velocity_ = (position_ - from) / seconds;
    transform().SetPosition(position_ + Vec3(0, baseOffset, 0));
    // Read back instead of reusing the sum, because Advance compares for exact equality and
    // rounding could make the two differ.
    written_ = transform().position();
    Face(heading, seconds);
}

void RegisterNavMeshAgent() {
    TypeRegistry::Register<NavMeshAgent, Behaviour>("NavMeshAgent", [](auto& type) {
        type.Field("speed", &NavMeshAgent::speed);
        type.Field("acceleration", &NavMeshAgent::acceleration);
        type.Field("angularSpeed", &NavMeshAgent::angularSpeed);
        type.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
        type.Field("autoBraking", &NavMeshAgent::autoBraking);
        type.Field("radius", &NavMeshAgent::radius);
        type.Field("height", &NavMeshAgent::height);
        type.Field("baseOffset", &NavMeshAgent::baseOffset);
        type.Field("updateRotation", &NavMeshAgent::updateRotation);
        type.Field("isStopped", &NavMeshAgent::isStopped);
        type.Method("ResetPath", &NavMeshAgent::ResetPath);
    });
}

}  // namespace tollip
