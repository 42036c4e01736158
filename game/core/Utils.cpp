/*
 * Resolves a contact to the object whose tag counts, tests screen points against the UI layer and
 * forwards vibration requests. The helpers are independent; the one thing kept between calls is
 * the layer index.
 */
#include "game/core/Utils.h"

#include "engine/assets/Layers.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Haptics.h"
#include "engine/ui/EventSystem.h"

namespace tollip::game {

const GameObject& EnteringBody(const Collider& other) {
    const Rigidbody* body = other.attachedRigidbody();
    return body != nullptr ? body->gameObject() : other.gameObject();
}

const GameObject& EnteringBody(const Collision& collision) {
    if (collision.rigidbody != nullptr) {
        return collision.rigidbody->gameObject();
    }
    // Reached without a rigid body; with no collider either, collision.gameObject is dereferenced,
    // so it must not be null.
    return collision.collider != nullptr ? collision.collider->gameObject() : *collision.gameObject;
}

int Utils::UILayer = -1;

bool Utils::IsPointerOverUIElement(Vec2 touchPosition) {
    if (UILayer == -1) {
        UILayer = LayerMask::NameToLayer(LayerNames::UI);
    }
    EventSystem* events = EventSystem::current();
    if (events == nullptr) {
        return false;
    }
    // Goes through the hits of every layer, so a UI-layer element counts even behind one on
    // another layer.
    for (const UiHit& hit : events->RaycastAll(touchPosition)) {
        if (hit.layer == UILayer) {
            return true;
        }
    }
    return false;
}

void Vibration::Vibrate(long milliseconds) {
    Haptics::Vibrate(milliseconds);
}

}  // namespace tollip::game
