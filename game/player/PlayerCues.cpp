/*
 * Passes a placement to the ads adapter, reading the current mission afresh on each request.
 */
#include "game/player/PlayerCues.h"

#include "game/core/PrefsData.h"

namespace tollip::game {

void RequestInterstitial(AdsAdapter::where placement) {
    if (AdsAdapter* ads = AdsAdapter::Instance.get()) {
        ads->ShowInterstitial(PrefsData::CurrentMission(), placement);
    }
}

}  // namespace tollip::game
