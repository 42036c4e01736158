/*
 * Fills in reward texts, routes notices to a visible line, and puts a single failure notice behind
 * every rewarded video request made through it.
 */
#include "game/ui/Rewards.h"

#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "game/core/PrefsData.h"
#include "game/ui/CanvasController.h"

namespace tollip::game {

std::string GotToysText(int count) {
    std::string text = LocalizationManager::Translate("getatoys");
    if (const size_t slot = text.find("{0}"); slot != std::string::npos) {
        // 3 is the length of "{0}". Only the first placeholder is filled, and a translation
        // without one is returned unchanged.
        text.replace(slot, 3, std::to_string(count));
    }
    return text;
}

void NotifyPlayer(const std::string& text) {
    if (CanvasController* canvas = CanvasController::instance.get();
        canvas != nullptr && canvas->gameObject().activeInHierarchy()) {
        canvas->Notify(text);
        return;
    }
    if (MenuNotice* menu = MenuNotice::instance.get();
        menu != nullptr && menu->gameObject().activeInHierarchy()) {
        menu->Notify(text);
        return;
    }
    Log::Info("Notice with no notice line on screen: " + text);
}

void RewardedVideo(Action onComplete, AdsAdapter::where placement) {
    // One action serves both ways to fail, a missing adapter and a video that does not complete,
    // so the player gets the same notice for either.
    const Action fail = [] { NotifyPlayer(LocalizationManager::Translate("watch_failed")); };
    if (!AdsAdapter::Instance) {
        fail();
        return;
    }
    AdsAdapter::Instance->ShowRewardedVideo(std::move(onComplete), fail, PrefsData::CurrentMission(),
                                            placement);
}

}  // namespace tollip::game
