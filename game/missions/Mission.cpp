/*
 * Runs one stage from the player's entry to its completion. Entry settles the stage just left,
 * hands over to the mission controller and starts the delayed first instruction. After that,
 * progress arrives through AddedItem for collected objects, or through SetProcessMission for
 * actions, and both end in onComplete. `needs` stays whole as the total, `targets` shrinks as
 * objects come in, and _curInfor says which entry of `infos` is on show.
 */
#include "game/missions/Mission.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/core/DroneBase.h"
#include "game/core/PrefsData.h"
#include "game/core/SoundControl.h"
#include "game/core/Utils.h"
#include "game/missions/MissionController.h"
#include "game/missions/TutorialPanel.h"
#include "game/services/AdsAdapter.h"
#include "game/ui/CanvasController.h"
#include "game/ui/Shop.h"

namespace tollip::game {
void Mission::Awake() {
    // A copy, because `needs` must keep its full size: the collected count is needs minus targets.
    targets = needs;
}

void Mission::Start() {
    StartCoroutine(CheckOwnedDrone());
}

// Only the first entry of `needs` is looked at, so a mission that asks for the drone must list it
// first.
Coroutine Mission::CheckOwnedDrone() {
    co_await NextFrame();
    // A mission that asks for the drone counts it as collected once the player owns it, silently.
    if (!PrefsData::HasDrone() || needs.empty() || !needs.front() ||
        needs.front()->GetComponent<DroneBase>() == nullptr) {
        co_return;
    }
    // The drone may already be gone from `targets` if it was collected during the frame waited
    // above.
    const auto found = std::find(targets.begin(), targets.end(), needs.front());
    if (found != targets.end()) {
        targets.erase(found);
    }
    if (targets.empty()) {
        ++_curInfor;
        onComplete.Invoke();
    }
}

void Mission::OnTriggerEnter(Collider& other) {
    if (EnteringBody(other).CompareTag(Tags::Player)) {
        CollisionPlayer();
    }
}

void Mission::CollisionPlayer() {
    if (AdsAdapter::Instance) {
        AdsAdapter::Instance->ShowInterstitial(id, AdsAdapter::where::trigger_mission);
    }
    if (SoundControl::instance) {
        SoundControl::instance->PlayShot(SoundControl::instance->entry_mission, 1.0f);
    }
    current = Ref<Mission>(this);

    // Read before the new number is stored below. With 4 saved and mission 5 entered, 50 coins are
    // paid and "mission_4_win" is logged, then "mission_5_start". Dropping back into saved mission
    // 5 pays nothing and logs only the start.
    const int stored = PrefsData::CurrentMission();
    if (stored < id) {
        ShopMission* shop =
            CanvasController::instance ? CanvasController::instance->shopMission.get() : nullptr;
        if (shop != nullptr) {
            shop->AddCoin(kEntryCoins);
        } else {
            // Without the shop on screen the reward still belongs to the player.
            PrefsData::Coin(AddSaturating(PrefsData::Coin(), kEntryCoins));
        }
        const std::string left = std::to_string(stored);
        AdsAdapter::LogAFAndFB("mission_" + left + "_win", left, left);
    }
    // Must come before the save: CheckMission decides on the shop from the number of the mission
    // being left.
    if (MissionController::instance) {
        MissionController::instance->CheckMission();
    }
    PrefsData::CurrentMission(id);
    if (MissionController::instance) {
        MissionController::instance->SetDecor(id);
        MissionController::instance->CountToysFor(id);
    }
    const std::string entered = std::to_string(id);
    AdsAdapter::LogAFAndFB("mission_" + entered + "_start", entered, entered);
    Log::Info("in " + gameObject().name());
    StartCoroutine(Trigger());
    if (auto* trigger = GetComponent<Collider>()) {
        trigger->SetEnabled(false);
    }
    onTrigger.Invoke();
}

// A 0 makes the tutorial panel leave out the count.
int Mission::CountTarget() const {
    return show_count_target ? static_cast<int>(needs.size()) : 0;
}

// A step past the end of `infos` is ignored, so whatever the panel last showed stays on it.
void Mission::ShowStep(int step, int collected, int target) const {
    if (step < 0 || step >= static_cast<int>(infos.size()) || !TutorialPanel::instance) {
        return;
    }
    TutorialPanel::instance->NotifyTutorial(infos[step].content, infos[step].sprite, collected, target);
}

Coroutine Mission::Trigger() {
    _curInfor = 0;
    co_await WaitForSeconds(1.0);
    // _curInfor is read after the wait, so a step reached within that second is the one shown.
    ShowStep(_curInfor, 0, CountTarget());
}

// With three needs, the first object leaves two targets and shows 1/3. The last one shows 3/3,
// which NextTutorial replaces at once if there is a further step. The object is matched by
// identity, so it must be the very one listed in `needs`.
void Mission::AddedItem(GameObject* item) {
    const auto found = std::find(targets.begin(), targets.end(), item);
    if (item == nullptr || found == targets.end()) {
        return;
    }
    targets.erase(found);
    ShowStep(_curInfor, static_cast<int>(needs.size() - targets.size()), CountTarget());
    if (!targets.empty()) {
        return;
    }
    if (CanvasController::instance) {
        CanvasController::instance->NotifyTopDown(LocalizationManager::Translate("mission_complete"));
    }
    NextTutorial();
    onComplete.Invoke();
}

// The target of 0 hides the count, which belonged to the step before.
void Mission::NextTutorial() {
    ++_curInfor;
    ShowStep(_curInfor, 0, 0);
}

void Mission::SetProcessMission() {
    const auto open = std::find(processMisson.begin(), processMisson.end(), false);
    if (open == processMisson.end()) {
        return;
    }
    *open = true;
    // Flags are set from the front, so with three of them the third call completes the mission.
    // Further calls, or an empty list, do nothing.
    if (open + 1 != processMisson.end()) {
        return;
    }
    // Hidden before the events run, so that a panel one of them opens stays up.
    OnComplete();
    onComplete.Invoke();
}

void Mission::OnComplete() {
    if (TutorialPanel::instance) {
        TutorialPanel::instance->Hide();
    }
}

void Mission::DisNeeds() {
    for (const Ref<GameObject>& need : needs) {
        if (need) {
            need->SetActive(false);
        }
    }
    NextTutorial();
    onComplete.Invoke();
}

void RegisterMission() {
    TypeRegistry::RegisterStruct<MissionInfo>("MissionInfo", [](auto& type) {
        type.Field("content", &MissionInfo::content);
        type.Field("sprite", &MissionInfo::sprite);
    });
    // `targets` is not registered: it is running state, rebuilt from `needs` in Awake.
    TypeRegistry::Register<Mission, MissionBase>("Mission", [](auto& type) {
        type.Field("infos", &Mission::infos);
        type.Field("needs", &Mission::needs);
        type.Field("processMisson", &Mission::processMisson);
        type.Field("decor", &Mission::decor, kRequired);
        type.Field("onTrigger", &Mission::onTrigger);
        type.Field("onComplete", &Mission::onComplete);
        type.Field("show_count_target", &Mission::show_count_target);
        type.Method("CollisionPlayer", &Mission::CollisionPlayer);
        type.Method("AddedItem", &Mission::AddedItem);
        type.Method("SetProcessMission", &Mission::SetProcessMission);
        type.Method("NextTutorial", &Mission::NextTutorial);
        type.Method("OnComplete", &Mission::OnComplete);
        type.Method("DisNeeds", &Mission::DisNeeds);
    });
}

}  // namespace tollip::game
