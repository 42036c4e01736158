/*
 * Plays sounds and requests ads through managers that may be absent; the clip is named by a member
 * pointer, so it is looked up only once a SoundControl is known to exist.
 */
#include "game/player/PlayerCues.h"

#include "game/core/PrefsData.h"

namespace tollip::game {

void PlayCue(AudioClipRef SoundControl::*clip, float volume) {
    if (SoundControl* sound = SoundControl::instance.get()) {
        sound->PlayShot(sound->*clip, volume);
    }
}

void RequestInterstitial(AdsAdapter::where placement) {
    if (AdsAdapter* ads = AdsAdapter::Instance.get()) {
        ads->ShowInterstitial(PrefsData::CurrentMission(), placement);
    }
}

}  // namespace tollip::game
