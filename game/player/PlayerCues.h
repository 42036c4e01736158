#pragma once
// The sounds and ad requests the player's behaviours make. Each is skipped when its manager is
// not in the scene (a test world, a scene without sound), as a missing optional reference is.

#include "game/core/SoundCues.h"
#include "game/services/AdsAdapter.h"

namespace tollip::game {

// An interstitial at the saved mission ("cur_mission"), as every request but mission entry asks.
void RequestInterstitial(AdsAdapter::where placement);

}  // namespace tollip::game
