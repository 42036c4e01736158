/*
 * Runs the crafting machines and the battery holder. A press reaches Produce from a button or the
 * crosshair; ingredient machines then count the taken items and either warn or craft, while the
 * iron machine starts straight away. A craft plays its clip and finishes in a delayed call, which
 * completes the machine before showing the product. Icon marks drive the panel colours and the
 * flicker, but the item count alone decides whether a craft starts. The holder works on its own,
 * comparing batteries taken with batteries already inserted.
 */
#include "game/world/Machines.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/render/MeshRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/core/PrefsData.h"
#include "game/core/SoundCues.h"
#include "game/player/CrosshairRows.h"
#include "game/services/AdsAdapter.h"
#include "game/ui/CanvasController.h"

namespace tollip::game {
namespace {

const Color kYellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
const Color kGreen(0.0f, 1.0f, 0.0f, 1.0f);
const Color kRed(1.0f, 0.0f, 0.0f, 1.0f);
const Color kWhite(1.0f, 1.0f, 1.0f, 1.0f);

// The first material of `renderer` as its own copy; null without a renderer.
MaterialRef OwnFirst(const Ref<MeshRenderer>& renderer) {
    return renderer ? renderer->GetMaterial(0) : nullptr;
}

void Paint(const Ref<MeshRenderer>& renderer, const Color& color) {
    if (const MaterialRef material = OwnFirst(renderer)) {
        material->SetColor(color);
    }
}

// An item counts as taken when it exists but is not active in the scene. An empty entry never
// counts, so a list that contains one cannot reach its full size.
int CountTaken(const std::vector<Ref<Item>>& items) {
    return static_cast<int>(std::count_if(items.begin(), items.end(), [](const Ref<Item>& item) {
        return item && !item->gameObject().activeInHierarchy();
    }));
}

void AskForCraftAd() {
    if (AdsAdapter::Instance) {
        AdsAdapter::Instance->ShowInterstitial(PrefsData::CurrentMission(), AdsAdapter::where::machine_craft);
    }
}

}  // namespace

// --- Machine -------------------------------------------------------------------------------------

void Machine::TouchButtonTop() {
    PlayPickItem();
    Produce();
}

void Machine::TouchButtonDown() {
    PlayPickItem();
    Produce();
}

void Machine::CompleteCraft() {
    // Listeners run while the ingredient models are still showing; the models are hidden
    // afterwards.
    onComplete.Invoke();
    for (const Ref<GameObject>& model : ingredientCraft) {
        if (model) {
            model->SetActive(false);
        }
    }
}

float Machine::ProduceSeconds() const {
    // Without a clip the length is 0, so a craft still completes, with no production time.
    return clipProduce ? clipProduce->length() : 0.0f;
}

void Machine::PlayProduce() const {
    if (animator && clipProduce) {
        animator->Play(clipProduce->name());
    }
}

// --- MachineCraft --------------------------------------------------------------------------------

void MachineCraft::OnCreate() {
    meshMachine = Ref<MeshRenderer>(GetComponent<MeshRenderer>());
    // Slot 2 exists only on a body with at least three materials. The one found there is kept so
    // that the warning blink can put it back.
    if (meshMachine && meshMachine->materialCount() > kBodySlot) {
        init = meshMachine->GetMaterial(kBodySlot);
    }
    // Every icon starts as an explicit false. Without these entries the first mark would be the
    // only one in the map, and SetIngredients would take the set for complete.
    for (int i = 0; i < static_cast<int>(ingredientSprites.size()); ++i) {
        _hadIngredient[i] = false;
    }
    Paint(meshBtn, kYellow);
}

void MachineCraft::SetIngredients(int index) {
    if (index >= 0 && index < static_cast<int>(ingredientSprites.size())) {
        Paint(ingredientSprites[static_cast<size_t>(index)], kGreen);
    }
    // With three icons, marking 0 and 2 leaves entry 1 false and the button yellow; marking 1
    // turns it red. Marking an index twice changes nothing, and an index without an icon is
    // recorded but paints nothing.
    _hadIngredient[index] = true;
    const bool all = std::all_of(_hadIngredient.begin(), _hadIngredient.end(),
                                 [](const auto& entry) { return entry.second; });
    if (all) {
        Paint(meshBtn, kRed);
    }
}

void MachineCraft::CompleteCraft() {
    Machine::CompleteCraft();
    Paint(meshBtn, kGreen);
}

void MachineCraft::ProduceCraft() {
    const int needed = static_cast<int>(ingredientOnMap.size());
    // After a completed craft the list is empty, so every later press only warns.
    if (countGet >= needed) {
        CheckMachineRun();
        return;
    }
    // Recounted on every press that gets this far, because items may have been taken since. With 2
    // of 3 taken the press warns, and the next one counts again.
    countGet = CountTaken(ingredientOnMap);
    if (countGet < needed) {
        CheckMachineRun();
        return;
    }
    AskForCraftAd();
    Craft();
}

void MachineCraft::Craft() {
    PlayProduce();
    const Ref<MachineCraft> self(this);
    // The machine may be gone by the time the clip has played, so the callback holds a handle and
    // checks it before touching anything.
    DelayedCall(ProduceSeconds(), [self] {
        if (!self) {
            return;
        }
        self->CompleteCraft();
        self->onComplete.Invoke();
        // Cleared after the listeners have run. From here on the needed count is 0, which
        // ProduceCraft treats as already crafted.
        self->ingredientOnMap.clear();
        self->ShowProduct();
    });
}

void MachineCraft::CheckMachineRun() {
    // One warning at a time: the flag stays set until NotEnough ends, so quick presses do not
    // stack tweens or blinks.
    if (_wrong) {
        return;
    }
    for (const auto& [index, collected] : _hadIngredient) {
        if (!collected) {
            Flicker(index);
        }
    }
    _wrong = true;
    StartCoroutine(NotEnough());
}

void MachineCraft::Flicker(int index) {
    if (index < 0 || index >= static_cast<int>(ingredientSprites.size()) ||
        !ingredientSprites[static_cast<size_t>(index)]) {
        Log::Error("Not ingredient sprites", this);
        return;
    }
    MeshRenderer* icon = ingredientSprites[static_cast<size_t>(index)].get();
    const MaterialRef material = icon->GetMaterial(0);
    if (!material) {
        return;
    }
    // Three passes of 0.3 seconds, to red, back and to red again, take 0.9 seconds and end on red;
    // the completion step then sets the icon white. That is shorter than the 1.2 second blink, so
    // a flicker is over before the next warning can start.
    TweenColor(
        &icon->gameObject(), [material] { return material->color(); },
        [material](Color color) { material->SetColor(color); }, kRed, kFlickerSeconds)
        .SetEase(Ease::Linear)
        .SetLoops(kFlickerLoops, LoopType::Yoyo)
        .OnComplete([material] { material->SetColor(kWhite); });
}

Coroutine MachineCraft::NotEnough() {
    for (int blink = 0; blink < kBlinks; ++blink) {
        if (meshMachine && meshMachine->materialCount() > kBodySlot) {
            // Even blinks show red and odd ones the body's own material. kBlinks must stay even:
            // with 4 the last blink is number 3, which leaves the body as it was.
            meshMachine->SetMaterialAt(kBodySlot, blink % 2 == 0 ? red : init);
        }
        co_await WaitForSeconds(kBlinkSeconds);
    }
    // Reached after four waits of 0.3 seconds, even on a machine with no body to blink.
    _wrong = false;
}

// --- the products --------------------------------------------------------------------------------

void MachineBattery::OnCreate() {
    // The base step finds the body and resets the icons, so an override has to call it.
    MachineCraft::OnCreate();
    if (battery) {
        battery->gameObject().SetActive(false);
    }
}

void MachineBattery::ShowProduct() {
    if (battery) {
        battery->gameObject().SetActive(true);
    }
}

void MachineDrone::ShowProduct() {
    for (const Ref<GameObject>& shown : active) {
        if (shown) {
            shown->SetActive(true);
        }
    }
}

void MachineIron::Awake() {
    meshMachine = Ref<MeshRenderer>(GetComponent<MeshRenderer>());
    if (iron) {
        iron->SetActive(false);
    }
}

void MachineIron::Produce() {
    if (!_active) {
        Run();
        return;
    }
    if (CanvasController::instance) {
        CanvasController::instance->Notify(LocalizationManager::Translate("out_iron_ore"));
    }
}

void MachineIron::Run() {
    // Set before anything else, so a press during the melt gets the notice from Produce and does
    // not start a second run. Run itself does not test the flag.
    _active = true;
    PlayProduce();
    PlayCue(&SoundControl::machine_working, 1.0f);
    const Ref<MachineIron> self(this);
    // The melt outlasts one clip: a 2 second clip gives 6.6 seconds. The animator is switched off
    // at the end to stop the production animation.
    DelayedCall(kMeltClips * ProduceSeconds(), [self] {
        if (!self) {
            return;
        }
        if (self->animator) {
            self->animator->SetEnabled(false);
        }
        self->CompleteCraft();
        if (self->iron) {
            self->iron->SetActive(true);
        }
    });
}

// --- BatteryHolder -------------------------------------------------------------------------------

void BatteryHolder::AttachTo() {
    const int slots = static_cast<int>(batteries.size());
    // Complete empties the slot list, so slots is then 0 and this test holds for every later
    // press.
    if (_countActive >= slots) {
        return;
    }
    _countActive =
        static_cast<int>(std::count_if(batteries.begin(), batteries.end(), [](const Ref<GameObject>& slot) {
            return slot && slot->activeInHierarchy();
        }));
    // Batteries taken but not yet inserted are the ones carried. With 3 taken and 2 slots showing,
    // 1 is left and goes in; the next press finds 3 - 3 = 0 and sounds wrong.
    _curBattery = CountTaken(batteryOnMap) - _countActive;
    PlayCue(_curBattery > 0 ? &SoundControl::res_correct : &SoundControl::res_wrong, 1.0f);
    if (_curBattery < 1) {
        return;
    }
    for (const Ref<GameObject>& slot : batteries) {
        if (slot && !slot->activeInHierarchy()) {
            slot->SetActive(true);
            break;
        }
    }
    // The count was made before this slot was filled, so it is raised here to let the last battery
    // complete the holder on the same press.
    _countActive += 1;
    if (_countActive >= slots) {
        Complete();
    }
}

void BatteryHolder::Complete() {
    onComplete.Invoke();
    if (lamp && lightOn) {
        lamp->SetMaterial(lightOn);
    }
    batteries.clear();
    batteryOnMap.clear();
}

// --- registration --------------------------------------------------------------------------------

namespace {

// The members shared by all machines, registered on Machine. The derived types name their base and
// list just what they add.
template <class T>
void MachineFields(T& type) {
    type.Field("animator", &Machine::animator);
    type.Field("clipProduce", &Machine::clipProduce, kRequired);
    type.Field("ingredientCraft", &Machine::ingredientCraft);
    type.Field("onComplete", &Machine::onComplete);
    type.Field("red", &Machine::red);
    type.Method("Produce", &Machine::Produce);
    type.Method("CompleteCraft", &Machine::CompleteCraft);
    type.Method("TouchButtonTop", &Machine::TouchButtonTop);
    type.Method("TouchButtonDown", &Machine::TouchButtonDown);
}

}  // namespace

void RegisterMachines() {
    TypeRegistry::Register<Machine>("Machine", [](auto& type) { MachineFields(type); });
    TypeRegistry::Register<MachineCraft, Machine>("MachineCraft", [](auto& type) {
        type.Field("ingredientOnMap", &MachineCraft::ingredientOnMap);
        type.Field("ingredientSprites", &MachineCraft::ingredientSprites);
        type.Field("meshBtn", &MachineCraft::meshBtn);
        type.Method("SetIngredients", &MachineCraft::SetIngredients);
    });
    TypeRegistry::Register<MachineBattery, MachineCraft>(
        "MachineBattery", [](auto& type) { type.Field("battery", &MachineBattery::battery, kRequired); });
    TypeRegistry::Register<MachineDrone, MachineCraft>("MachineDrone", [](auto& type) {
        type.Field("active", &MachineDrone::active);
        type.Method("CreatDrone", &MachineDrone::CreatDrone);
    });
    TypeRegistry::Register<MachineIron, Machine>("MachineIron", [](auto& type) {
        type.Field("iron", &MachineIron::iron, kRequired);
        type.Method("Run", &MachineIron::Run);
    });
    TypeRegistry::Register<BatteryHolder>("BatteryHolder", [](auto& type) {
        type.Field("batteries", &BatteryHolder::batteries);
        type.Field("batteryOnMap", &BatteryHolder::batteryOnMap);
        type.Field("lamp", &BatteryHolder::lamp);
        type.Field("lightOn", &BatteryHolder::lightOn);
        type.Field("onComplete", &BatteryHolder::onComplete);
        type.Method("AttachTo", &BatteryHolder::AttachTo);
        type.Method("Complete", &BatteryHolder::Complete);
    });
    CrosshairRows::Add(CrosshairRows::Carrying<BatteryHolder>(
        900, "BatteryHolder", [](BatteryHolder& holder, ControlCrosshair&) { holder.AttachTo(); }));
    // The callback sees a Machine, and the virtual Produce picks the behaviour. The sound is
    // played here because Produce, unlike the touch methods, does not play it.
    CrosshairRows::Add(
        CrosshairRows::Carrying<Machine>(1300, "Machine", [](Machine& machine, ControlCrosshair&) {
            PlayPickItem();
            machine.Produce();
        }));
}

}  // namespace tollip::game
