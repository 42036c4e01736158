#pragma once
// Crafting machines and the battery holder.
//
//   Machine          the base: a production animation, ingredient models that go when it is done,
//                    a body that blinks red as a warning; pressed through the crosshair or a button
//   MachineCraft     checks its ingredients: each lying item counts once the player has taken it
//                    (its object is no longer active). Its panel shows one icon per ingredient,
//                    green once marked; pressed too early, the missing icons flicker red and the
//                    body blinks, and nothing else happens. Its button is yellow while waiting,
//                    red when every icon is marked, green when the craft is done.
//   MachineBattery   makes a battery; MachineDrone makes the drone (the level then brings it out)
//   MachineIron      melts ore into iron: one press starts it, needing nothing; later presses
//                    only say the ore is used up
//   BatteryHolder    takes one carried battery per press and lights its lamp when full
//
// A successful craft asks for an interstitial ad (placement machine_craft) and neither waits for
// it nor depends on it. When the production clip has played, the craft completes: onComplete is
// raised (twice for the ingredient machines: once by the completion, once after it) and the
// product shows. Nothing here is saved; a new scene starts every machine afresh.

#include <map>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/meta/EventList.h"
#include "engine/render/Material.h"
#include "game/core/Item.h"
#include "game/core/TouchCommands.h"

namespace tollip {
class Animator;
class MeshRenderer;
}  // namespace tollip

namespace tollip::game {

class Machine : public Behaviour, public ItouchButtonTop, public ItouchButtonDown {
  public:
    // The body's material slot that shows the warning (the last slot is what a primitive shows).
    static constexpr int kBodySlot = 2;

    Ref<Animator> animator;                        // runs the production animation
    ClipRef clipProduce;                           // its name is the state played, its length the time
    std::vector<Ref<GameObject>> ingredientCraft;  // ingredient models on the machine
    EventList onComplete;
    MaterialRef red;  // blinked on the body as the warning

    // A button that has the machine as target: the press sound, then Produce.
    void TouchButtonTop() override;
    void TouchButtonDown() override;

    virtual void Produce() = 0;
    // Raises onComplete and hides the ingredient models.
    virtual void CompleteCraft();

  protected:
    // The production clip's length, 0 without one.
    float ProduceSeconds() const;
    void PlayProduce() const;

    Ref<MeshRenderer> meshMachine;  // the body
    MaterialRef init;               // the body's own material in kBodySlot
};

class MachineCraft : public Machine {
  public:
    static constexpr float kFlickerSeconds = 0.3f;
    static constexpr int kFlickerLoops = 3;
    static constexpr float kBlinkSeconds = 0.3f;
    static constexpr int kBlinks = 4;

    std::vector<Ref<Item>> ingredientOnMap;            // the ingredients lying in the level
    std::vector<Ref<MeshRenderer>> ingredientSprites;  // one icon per ingredient, same order
    Ref<MeshRenderer> meshBtn;                         // its first material shows readiness

    void Awake() override { OnCreate(); }

    void Produce() override {}
    // Turns the button green besides.
    void CompleteCraft() override;
    // Marks icon `index` collected (green); the last one turns the button red.
    void SetIngredients(int index);

    int collectedAtLastPress() const { return countGet; }

  protected:
    virtual void OnCreate();
    // The press of an ingredient machine: the warning while ingredients are missing (or after the
    // craft), else the craft.
    void ProduceCraft();
    // The craft itself, once the ad is asked for: the product shows after the production clip.
    void Craft();
    // What shows when the craft is done.
    virtual void ShowProduct() {}
    // The not-enough warning: the missing icons flicker, the body blinks.
    void CheckMachineRun();

    int countGet = 0;

  private:
    void Flicker(int index);
    Coroutine NotEnough();

    std::map<int, bool> _hadIngredient;
    bool _wrong = false;
};

class MachineBattery : public MachineCraft {
  public:
    Ref<Item> battery;  // the finished battery, hidden until the craft is done; required

    void Produce() override { ProduceCraft(); }

  protected:
    void OnCreate() override;
    void ShowProduct() override;
};

// Builds the drone; its completion is wired to bring the drone out (Drone.StartDrone).
class MachineDrone : public MachineCraft {
  public:
    std::vector<Ref<GameObject>> active;  // shown when the drone is finished

    void Produce() override { ProduceCraft(); }
    // Plays the production and finishes the drone after it, asking for no ad.
    void CreatDrone() { Craft(); }

  protected:
    void ShowProduct() override;
};

class MachineIron : public Machine {
  public:
    // The iron takes this many lengths of its clip to melt.
    static constexpr float kMeltClips = 3.3f;

    Ref<GameObject> iron;  // the produced iron, hidden until done; required

    void Awake() override;

    // Starts the machine once; a started machine shows the "out_iron_ore" notice.
    void Produce() override;
    void Run();
    bool Check() const { return _active; }

  private:
    bool _active = false;
};

class BatteryHolder : public Behaviour, public ItouchButtonTop, public ItouchButtonDown {
  public:
    std::vector<Ref<GameObject>> batteries;  // the battery models in the slots, authored hidden
    std::vector<Ref<Item>> batteryOnMap;     // the batteries the player can pick up
    Ref<MeshRenderer> lamp;
    MaterialRef lightOn;
    EventList onComplete;

    // One press inserts one carried battery (res_correct), or sounds res_wrong without one; the
    // last slot filled completes the holder, which ignores every press after.
    void AttachTo();
    void Complete();

    int inserted() const { return _countActive; }

  private:
    int _curBattery = 0;
    int _countActive = 0;
};

}  // namespace tollip::game
