/*
 * Exercises the crafting machines and the battery holder from the player's side: ingredients are
 * taken, the machine is pressed, and simulated time runs past its clip. The fixture builds one
 * battery or drone machine, while the iron machine and the holder are assembled in their own
 * tests. Outcomes are read from icon, button and body materials, from the product's active state,
 * from completion counts and from the interstitials requested. Sounds and ads are only counted, so
 * those checks compare the count before and after a step.
 */
#include "game/world/Machines.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/SceneFiles.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "game/core/PrefsData.h"
#include "game/services/AdsAdapter.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

using testing::AdsWorldTest;

const Color kYellow(1.0f, 0.92156863f, 0.015686275f, 1.0f);
const Color kGreen(0, 1, 0, 1);
const Color kRed(1, 0, 0, 1);
const Color kWhite(1, 1, 1, 1);

// The ads facade in the scene at a saved mission whose interstitials reach the network.
class MachineTest : public AdsWorldTest {
  protected:
    void SetUp() override {
        AdsWorldTest::SetUp();
        // The same 26 is part of the text CraftAds counts, so the two must change together.
        PrefsData::CurrentMission(26);
    }
    static int CraftAds() { return Count("level 26 int at machine_craft"); }

    // A battery machine (or a drone machine) with three ingredients lying about, an icon for
    // each, a 2 s clip; its product is `product`.
    MachineCraft& MakeBatteryMachine(bool drone = false) {
        // Three material slots are needed because Body() reads the one at index 2.
        GameObject* object = Model("BatteryMachine", 3);
        // Inactive while it is put together, so activation finds the clips, icons and product
        // already assigned.
        object->SetActive(false);
        product = GameObject::Create("Product");
        // The two kinds hold their product differently: the battery machine takes an Item that is
        // still active and must hide it itself, while the drone machine takes a list of objects to
        // activate, hidden here beforehand.
        if (drone) {
            auto* builder = object->AddComponent<MachineDrone>();
            product->SetActive(false);
            builder->active.emplace_back(product);
            machine = builder;
        } else {
            auto* maker = object->AddComponent<MachineBattery>();
            maker->battery = Ref<Item>(product->AddComponent<Item>());
            machine = maker;
        }
        machine->clipProduce = Clip("battery_make", 2.0f);
        machine->animator = Ref<Animator>(AnimatorWith(*object, "idle", 1.0f));
        // The animator starts with only its idle clip; the produce clip joins its list so that it
        // can become the current state.
        machine->animator->clips.push_back(machine->clipProduce);
        machine->red = std::make_shared<Material>("Red");
        machine->meshBtn = Ref<MeshRenderer>(Model("Button")->GetComponent<MeshRenderer>());
        // The three lists run in parallel: index i is the same ingredient as an item in the level,
        // an icon on the machine and a model used in crafting.
        for (int i = 0; i < 3; ++i) {
            machine->ingredientOnMap.emplace_back(
                GameObject::Create("Part" + std::to_string(i))->AddComponent<Item>());
            machine->ingredientSprites.emplace_back(
                Model("Icon" + std::to_string(i))->GetComponent<MeshRenderer>());
            machine->ingredientCraft.emplace_back(GameObject::Create("Model" + std::to_string(i)));
        }
        machine->onComplete.AddListener([this] { ++completed; });
        object->SetActive(true);
        return *machine;
    }
    // Takes ingredient `index` as the player does, and the level marks its icon.
    void Take(int index) {
        // A deactivated item counts as picked up, so it is hidden before its icon is marked.
        machine->ingredientOnMap[static_cast<size_t>(index)]->gameObject().SetActive(false);
        machine->SetIngredients(index);
    }
    Color Icon(int index) const {
        return ColorOf(machine->ingredientSprites[static_cast<size_t>(index)]->gameObject());
    }
    Color Button() const { return ColorOf(machine->meshBtn->gameObject()); }
    const Material* Body() const { return machine->GetComponent<MeshRenderer>()->sharedMaterials()[2].get(); }
    // Presses the machine as the hand button aimed at it does.
    void Press() { Crosshair().CheckObject(&machine->gameObject(), true); }

    MachineCraft* machine = nullptr;
    GameObject* product = nullptr;
    int completed = 0;
};

TEST_F(MachineTest, TwoOfThreeIngredientsFlickerTheMissingIconAndBlinkTheBodyAndAskForNoAd) {
    MakeBatteryMachine();
    // The blink swaps whole materials, so the original pointer is kept to prove that exactly this
    // one comes back.
    const Material* normal = Body();
    EXPECT_EQ(Button(), kYellow);
    EXPECT_FALSE(product->activeSelf()) << "hidden until made";
    Take(0);
    Take(1);
    EXPECT_EQ(Icon(0), kGreen);
    EXPECT_EQ(Button(), kYellow) << "red only when every icon is marked";

    Press();
    struct Sample {
        float at;
        bool iconRed;  // the missing icon is nearer red than white
        bool bodyRed;
    };
    // Red, back, red over 0.9 s; the body red, normal, red, normal over 1.2 s.
    const std::vector<Sample> samples = {{0.28f, true, true},
                                         {0.58f, false, false},
                                         {0.88f, true, true},
                                         {1.0f, false, false},
                                         {1.25f, false, false}};
    float elapsed = 0.0f;
    // Each leg lasts 0.3 s. The icon samples fall just before a turn, so at 0.28 s it is almost
    // fully red and at 0.58 s almost white again; the body at those times is in its first red and
    // first normal phase.
    for (const Sample& sample : samples) {
        Seconds(sample.at - elapsed);
        elapsed = sample.at;
        SCOPED_TRACE(sample.at);
        // White has green at 1 and red has it at 0, so the green channel alone tells which of the
        // two is nearer.
        EXPECT_EQ(Icon(2).g < 0.5f, sample.iconRed);
        EXPECT_EQ(Body() == machine->red.get(), sample.bodyRed);
        if (sample.at == 0.58f) {
            // A warning restarted here would be only 0.67 s old at the 1.25 s sample, with the
            // body in its second red phase, and that sample would fail.
            Press();  // during the warning: nothing new
        }
    }
    EXPECT_EQ(Icon(2), kWhite) << "white once the flicker is done";
    EXPECT_EQ(Icon(0), kGreen) << "a marked icon never flickers";
    EXPECT_EQ(Body(), normal);
    EXPECT_EQ(CraftAds(), 0);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(machine->animator->currentState(), "idle");
}

// One production raises onComplete twice, so a listener on these machines has to cope with a
// second call.
TEST_F(MachineTest, AFullMachineAsksForOneAdAndAfterItsClipCompletesTwiceAndShowsItsProduct) {
    for (const bool drone : {false, true}) {
        SCOPED_TRACE(drone ? "drone machine" : "battery machine");
        // The counter belongs to the fixture and would otherwise carry the first machine's two
        // completions into the second pass.
        completed = 0;
        MakeBatteryMachine(drone);
        // The count grows across both passes, so each pass measures its own difference.
        const int adsBefore = CraftAds();
        Take(0);
        Take(1);
        Take(2);
        EXPECT_EQ(Button(), kRed) << "ready";
        Press();
        EXPECT_EQ(CraftAds() - adsBefore, 1);
        EXPECT_EQ(machine->animator->currentState(), "battery_make");
        // The clip lasts 2 s: at 1.9 s nothing may have happened, and at 2.1 s everything must
        // have.
        Seconds(1.9f);
        EXPECT_EQ(completed, 0);
        EXPECT_FALSE(product->activeSelf());
        Seconds(0.2f);
        EXPECT_EQ(completed, 2);
        EXPECT_EQ(Button(), kGreen);
        EXPECT_TRUE(product->activeSelf());
        for (const Ref<GameObject>& model : machine->ingredientCraft) {
            EXPECT_FALSE(model->activeSelf());
        }

        const Material* normal = Body();
        Press();  // done: only the body blinks
        Seconds(0.1f);
        EXPECT_EQ(Body(), machine->red.get());
        EXPECT_EQ(Icon(0), kGreen);
        // Brings the time since the press to 1.3 s, just past the 1.2 s blink.
        Seconds(1.2f);
        EXPECT_EQ(Body(), normal);
        EXPECT_EQ(completed, 2);
        EXPECT_EQ(CraftAds() - adsBefore, 1);
        Seconds(7.0f);  // the next ad may come 7 s after the last
    }
}

// With a clip of 1 s the iron is due at 3.3 s, between the checks at 3.2 and 3.4 s.
TEST_F(MachineTest, TheIronMachineRunsOnceAndShowsTheIronAfterThreePointThreeClipLengths) {
    GameObject* object = Model("Smelter", 3);
    object->SetActive(false);
    auto* smelter = object->AddComponent<MachineIron>();
    smelter->clipProduce = Clip("melt", 1.0f);
    smelter->animator = Ref<Animator>(AnimatorWith(*object, "melt", 1.0f));
    smelter->iron = Ref<GameObject>(GameObject::Create("Iron"));
    int done = 0;
    smelter->onComplete.AddListener([&done] { ++done; });
    // Gives the machine's sound a real clip, so that it is counted next to the button's own.
    sound->machine_working = sound->pick_item;
    object->SetActive(true);
    EXPECT_FALSE(smelter->iron->activeSelf());

    const int before = Shots();
    smelter->TouchButtonDown();  // a button's press: its sound and the machine's
    EXPECT_EQ(Shots() - before, 2);
    EXPECT_TRUE(smelter->Check());
    Seconds(1.0f);
    // If this call restarted the run, the iron would not appear until 4.3 s and the check at 3.4 s
    // would fail.
    smelter->Produce();  // running: only the notice
    Seconds(2.2f);
    EXPECT_FALSE(smelter->iron->activeSelf());
    Seconds(0.2f);
    EXPECT_TRUE(smelter->iron->activeSelf());
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(smelter->animator->enabled()) << "the animation stops where it is";
    smelter->Produce();
    // Longer than the 3.3 s a run takes, so a second run would have completed by now.
    Seconds(4.0f);
    EXPECT_EQ(done, 1) << "runs once";
    EXPECT_EQ(CraftAds(), 0) << "no ad";
}

TEST_F(MachineTest, TheBatteryHolderTakesOneCarriedBatteryAPressAndLightsItsLampWhenFull) {
    struct Press {
        int carried;  // batteries the player has picked up by now
        char sound;   // 'c' res_correct, 'w' res_wrong, '-' none
        int inserted;
    };
    // The first battery fits; pressing again without a new one is wrong; the second fills the
    // holder; after that a press is silent and changes nothing.
    const std::vector<Press> presses = {{1, 'c', 1}, {1, 'w', 1}, {2, 'c', 2}, {2, '-', 2}};
    // Shots are counted without telling which sound played, so each run gives a clip to just one
    // of the two sounds. In the 'c' run the second press must therefore count 0, and in the 'w'
    // run it must count 1.
    for (const char listened : {'c', 'w'}) {
        SCOPED_TRACE(listened);
        // Starts each run with a fresh scene, so the sounds, holder and batteries are all set up
        // again after it.
        Build();
        sound->res_correct = listened == 'c' ? sound->pick_item : nullptr;
        sound->res_wrong = listened == 'w' ? sound->pick_item : nullptr;
        auto* holder = Model("Holder")->AddComponent<BatteryHolder>();
        GameObject* lamp = Model("HolderLamp");
        holder->lamp = Ref<MeshRenderer>(lamp->GetComponent<MeshRenderer>());
        holder->lightOn = std::make_shared<Material>("LampOn");
        int full = 0;
        holder->onComplete.AddListener([&full] { ++full; });
        std::vector<GameObject*> slots, lying;
        for (int i = 0; i < 2; ++i) {
            slots.push_back(GameObject::Create("Slot" + std::to_string(i)));
            slots.back()->SetActive(false);
            holder->batteries.emplace_back(slots.back());
            lying.push_back(GameObject::Create("Battery" + std::to_string(i)));
            holder->batteryOnMap.emplace_back(lying.back()->AddComponent<Item>());
        }
        for (size_t i = 0; i < presses.size(); ++i) {
            SCOPED_TRACE(i);
            // The number carried is a running total, not what was added since the last press;
            // hiding a battery that is already hidden changes nothing.
            for (int b = 0; b < presses[i].carried; ++b) {
                lying[static_cast<size_t>(b)]->SetActive(false);
            }
            const int before = Shots();
            Crosshair().CheckObject(&holder->gameObject(), true);
            EXPECT_EQ(Shots() - before, presses[i].sound == listened ? 1 : 0);
            EXPECT_EQ(holder->inserted(), presses[i].inserted);
            EXPECT_EQ(slots[0]->activeSelf(), presses[i].inserted >= 1);
            EXPECT_EQ(slots[1]->activeSelf(), presses[i].inserted >= 2);
            // Stays at 1 on the fourth press too: a full holder does not complete again.
            EXPECT_EQ(full, presses[i].inserted == 2 ? 1 : 0);
        }
        EXPECT_EQ(lamp->GetComponent<MeshRenderer>()->sharedMaterial(), holder->lightOn);
    }
}

}  // namespace
}  // namespace tollip::game
