/*
 * Restores the saved mission when the level starts, then reacts to each mission entry. Awake
 * repairs the saved number and switches the scenery off, and a frame later the player is placed
 * above the saved mission. The fall into its trigger runs the normal entry, which calls back here
 * for the offers, the scenery and the gate. Both cur_mission and the saved number are read as
 * "where the player was", so the order in which an entry updates them matters.
 */
#include "game/missions/MissionController.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "game/core/DroneBase.h"
#include "game/core/PrefsData.h"
#include "game/missions/ItemGates.h"
#include "game/missions/Mission.h"
#include "game/player/PlayerController.h"
#include "game/ui/CanvasController.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/Shop.h"

namespace tollip::game {
namespace {

void SetDecorActive(const Mission* mission, bool active) {
    if (mission != nullptr && mission->decor) {
        mission->decor->SetActive(active);
    }
}

// The shop counts as open while its panel shows; its own object stays active either way.
bool ShopOpen(const ShopMission* shop) {
    if (shop == nullptr || !shop->gameObject().activeInHierarchy()) {
        return false;
    }
    // A shop with no `main` panel counts as open for as long as its own object is active.
    return shop->main ? shop->main->activeInHierarchy() : true;
}
}  // namespace

// Mission 7 gives 0, 10 to 19 also give 0, 20 gives 1 and 35 gives 2. Without the test, numbers
// below 10 would give -1, which is no index.
int MissionController::GateIndexFor(int mission) {
    return mission < 10 ? 0 : mission / 10 - 1;
}

void MissionController::Awake() {
    instance = Ref<MissionController>(this);
    if (missions.empty() || !missions.front()) {
        Log::Error("MissionController on '" + gameObject().name() + "': no missions");
        return;
    }
    const int stored = PrefsData::CurrentMission();
    const bool known = std::any_of(missions.begin(), missions.end(),
                                   [stored](const Ref<Mission>& m) { return m && m->id == stored; });
    // A saved number that no listed mission carries would leave the player unplaced, so progress
    // falls back to the first mission.
    if (!known) {
        PrefsData::CurrentMission(missions.front()->id);
    }
    // Tested after the repair above, so a reset also drops the drone. At 21 the drone is taken
    // away, from 22 on it is kept.
    if (PrefsData::CurrentMission() <= kDroneKeptAfterMission) {
        PrefsData::PickDrone(false);
    }
    for (const Ref<Mission>& mission : missions) {
        SetDecorActive(mission.get(), false);
    }
    // With 0 saved, GotoMissionCached returns before placing the player, so the first scenery has
    // to be shown here. For other numbers it appears when the player drops into the mission.
    if (PrefsData::CurrentMission() == 0) {
        cur_mission = missions.front()->id;
        SetDecor(missions.front()->id);
    }
    DroneBase::instance = drone;
}

void MissionController::Start() {
    StartCoroutine(RestoreOnSecondFrame());
}

Coroutine MissionController::RestoreOnSecondFrame() {
    co_await NextFrame();
    GotoMissionCached();
}

void MissionController::GotoMissionCached() {
    cur_mission = PrefsData::CurrentMission();
    // Done before the early return, so a new game has its gate counter too.
    CountToysFor(cur_mission);
    if (cur_mission <= 0) {
        return;
    }
    // With missions 1 to 5 and 3 saved, the triggers of 1 and 2 are switched off, the player goes
    // above 3 and the loop stops, leaving 4 and 5 to be entered later.
    for (const Ref<Mission>& mission : missions) {
        if (!mission) {
            continue;
        }
        if (mission->id != cur_mission) {
            if (auto* trigger = mission->GetComponent<Collider>()) {
                trigger->SetEnabled(false);
            }
            continue;
        }
        if (PlayerController* player = PlayerController::instance.get()) {
            const Transform& volume = mission->transform();
            player->transform().SetPosition(volume.position() + Vec3(0.0f, kRestoreDropHeight, 0.0f));
            // The player ends up facing against the volume's forward direction.
            StartCoroutine(IESetEuler(-volume.forward()));
        }
        break;
    }
}

void MissionController::CountToysFor(int mission) {
    const int gate = GateIndexFor(mission);
    // The level is authored a stretch at a time; a stretch without its gate yet has none to count.
    if (gate < static_cast<int>(doorNeedItems.size()) && doorNeedItems[gate]) {
        DoorNeedItem::current = doorNeedItems[gate];
        DoorNeedItem::current->UpdateCount();
    }
}

Coroutine MissionController::IESetEuler(Vec3 forward) {
    // Several frames, since the body's own first frames (and physics) may still turn it.
    for (int frame = 0; frame < 5; ++frame) {
        // Looked up again on each frame, since the player may go away between them.
        if (PlayerController* player = PlayerController::instance.get()) {
            player->transform().SetRotation(LookRotation(forward, axis::kUp));
        }
        co_await NextFrame();
    }
}

// Built for moving one mission on in the list. Going from 4 to 5 with 3, 4 and 5 showing, the pass
// switches 3 off when it reaches 4, then switches on 4, 6 and 5.
void MissionController::SetDecor(int id) {
    const int previous = cur_mission;
    cur_mission = id;
    const int count = static_cast<int>(missions.size());
    for (int i = 0; i < count; ++i) {
        const Mission* mission = missions[i].get();
        if (mission == nullptr) {
            continue;
        }
        if (!mission->decor) {
            Log::Error("MissionController: mission '" + mission->gameObject().name() + "' has no decor");
        }
        if (mission->id == id) {
            if (i > 0) {
                SetDecorActive(missions[i - 1].get(), true);
            }
            if (i + 1 < count) {
                SetDecorActive(missions[i + 1].get(), true);
            }
            // When the id equals the previous one, as after a restore, this branch takes it and
            // nothing is switched off.
            SetDecorActive(mission, true);
        } else if (i > 0 && mission->id == previous) {
            SetDecorActive(missions[i - 1].get(), false);
        }
    }
}

void MissionController::CheckMission() {
    const CanvasController* canvas = CanvasController::instance.get();
    // The saved number is still that of the mission being left: entering 13 from 12 offers no
    // shop, entering 14 from 13 does.
    if (PrefsData::CurrentMission() > kShopAfterMission && canvas != nullptr && canvas->shopMission) {
        canvas->shopMission->Show();
    }
    ++_countMission;
    // The count lives only as long as this controller, and the entry made by the restoring drop is
    // included.
    if (_countMission % kLuckyEveryEntries == 0) {
        _countMission = 0;
        StartCoroutine(CheckLucky());
    }
}

Coroutine MissionController::CheckLucky() {
    // The shop may have been opened by the same entry, so the wheel waits for it to close. Without
    // a canvas the wait ends at once.
    co_await WaitUntil([] {
        const CanvasController* canvas = CanvasController::instance.get();
        return canvas == nullptr || !ShopOpen(canvas->shopMission.get());
    });
    // Fetched anew, as the canvas may have gone during the wait.
    const CanvasController* canvas = CanvasController::instance.get();
    if (canvas != nullptr && canvas->luckyWheel) {
        canvas->luckyWheel->Show();
    }
}

void RegisterMissionController() {
    TypeRegistry::Register<MissionController, MissionControllerBase>("MissionController", [](auto& type) {
        type.Field("missions", &MissionController::missions, kRequired);
        type.Field("doorNeedItems", &MissionController::doorNeedItems);
        type.Field("drone", &MissionController::drone, kRequired);
        type.Method("CheckMission", &MissionController::CheckMission);
        type.Method("SetDecor", &MissionController::SetDecor);
        type.Method("GotoMissionCached", &MissionController::GotoMissionCached);
    });
}

}  // namespace tollip::game
