/*
 * Gives each object a unique id and a shared liveness token, and passes destruction and
 * persistence requests on to the current World. Both requests ignore null and dead objects, so
 * World receives live ones only.
 */
#include "engine/core/Object.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tollip {
namespace {
uint64_t NextInstanceId() {
    static uint64_t next = 1;
    return next++;
}
}  // namespace

Object::Object() : token_(std::make_shared<ObjectToken>()), instanceId_(NextInstanceId()) {}

Object::~Object() {
    // Handles co-own the token, so it can outlive this object and still tell them it has gone.
    token_->alive = false;
}

void Object::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    World::current().Destroy(object, delaySeconds);
}

void Object::DontDestroyOnLoad(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    GameObject* gameObject = dynamic_cast<GameObject*>(object);
    if (gameObject == nullptr) {
        if (auto* component = dynamic_cast<Component*>(object)) {
            gameObject = &component->gameObject();
        }
    }
    if (gameObject != nullptr) {
        World::current().MarkPersistent(*gameObject);
    }
}

}  // namespace tollip
