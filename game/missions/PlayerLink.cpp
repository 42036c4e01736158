#include "game/missions/PlayerLink.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"

namespace tollip::game::player_link {

Transform* PlayerBody() {
    World* world = World::currentOrNull();
    GameObject* body = world != nullptr ? world->Find("Player") : nullptr;
    return body != nullptr ? &body->transform() : nullptr;
}

void Die() {
    // The death's one effect the missions rely on: back to the splash three seconds later.
    DelayedCall(3.0f, [] { World::current().RequestLoadScene(0); });
}

}  // namespace tollip::game::player_link
