/*
 * Answers a component's name, tag and transform from its game object, and passes a behaviour's
 * enabled changes and coroutines to that object's world. GameObject::Attach sets the object
 * pointer after construction, so a component's constructor must not call these methods.
 */
#include "engine/core/Component.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tollip {

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::GetName() const {
    return gameObject_->name();
}
const std::string& Component::tag() const {
    return gameObject_->tag();
}
bool Component::CompareTag(const std::string& tag) const {
    return gameObject_->CompareTag(tag);
}

void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) {
        return;
    }
    // Stored before the world is told, so its handler already reads the new value.
    enabled_ = enabled;
    gameObject().world().OnBehaviourEnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const {
    return enabled_ && gameObject().activeInHierarchy();
}

CoroutineHandle Behaviour::StartCoroutine(Coroutine routine) {
    // Only the object's activity counts, so a disabled behaviour can still start one. On refusal
    // the unstarted routine is destroyed with the parameter.
    if (!gameObject().activeInHierarchy()) {
        Log::Warning("Coroutine couldn't be started because the the game object '" + gameObject().name() +
                         "' is inactive!",
                     this);
        return {};
    }
    return gameObject().world().StartCoroutine(*this, std::move(routine));
}

void Behaviour::StopCoroutine(const CoroutineHandle& handle) {
    gameObject().world().StopCoroutine(handle);
}

void Behaviour::StopAllCoroutines() {
    gameObject().world().StopCoroutines(*this);
}

}  // namespace tollip
