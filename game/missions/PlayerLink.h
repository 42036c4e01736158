#pragma once
// Temporary: what the missions and the canvas need from the player controller while it is being
// merged. Each call is the narrowest one they make; once PlayerController is in, the bodies
// become calls on PlayerController::instance and the callers keep their code.

#include "engine/core/Transform.h"

namespace tollip::game::player_link {

// The transform of the player's body (PlayerController::instance), or null when there is none.
Transform* PlayerBody();
// PlayerController::instance->Die().
void Die();

}  // namespace tollip::game::player_link
