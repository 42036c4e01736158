/*
 * Builds a controller with three lamps, a card reader and one emissive material shared by the
 * lamps, then checks how a press on the reader spreads through them over time. A press goes
 * through the crosshair to the button, which switches the row. The tests advance simulated time
 * and read the result back as a string of lit lamps, the button's colour and the material's
 * emission. Because that material is shared, what one lamp does to it is visible to the others,
 * and to lamps created later.
 */
#include "game/world/Lamps.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/world/Buttons.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

using testing::WorldTest;

const Color kMadeGlow(0.03f, 0.025f, 0.02f, 1.0f);
// Indexed by card id: the player's card 0 matches the blue entry, and entry 3 is the green shown
// while the row is switching.
const std::vector<Color> kCardColors = {Color(0, 0, 1, 1), Color(1, 0.8f, 0, 1), Color(1, 0.5f, 0, 1),
                                        Color(0, 1, 0, 1)};

// A row of three lamps under its controller, switched by a blue card reader, and one child that
// is not a lamp; the player holds the blue card.
class LampRowTest : public WorldTest {
  protected:
    void SetUp() override {
        WorldTest::SetUp();
        glow = std::make_shared<Material>("Glow");
        glow->SetColor(material_property::kEmissionColor, kMadeGlow);
        GameObject* row = GameObject::Create("LampRow");
        controller = row->AddComponent<LampController>();
        for (int i = 0; i < 3; ++i) {
            GameObject* object = GameObject::Create("Lamp" + std::to_string(i), &row->transform());
            // Kept inactive until lights and on are assigned, because the lamp sets up its lights
            // and glow on activation and needs both by then.
            object->SetActive(false);
            auto* lamp = object->AddComponent<Lamp>();
            lamp->lights = Ref<GameObject>(GameObject::Create("Lights", &object->transform()));
            lamp->on = glow;
            object->SetActive(true);
            lights.push_back(lamp->lights.get());
        }
        GameObject::Create("Cable", &row->transform());
        // Called once all the children exist, so the collection also meets the cable and has to
        // pass over it.
        controller->AddLamp();

        GameObject* reader = GameObject::Create("Reader");
        reader->SetActive(false);
        button = reader->AddComponent<ButtonDown>();
        button->colors = kCardColors;
        button->ButtonObj = Ref<GameObject>(Model("ReaderLight"));
        button->ObjectOfThisButton = Ref<GameObject>(row);
        button->card_anim = Ref<Animator>(AnimatorWith(*reader, "card_open_door", 0.5f));
        reader->SetActive(true);
        controller->buttonDownControl = Ref<ButtonDown>(button);
        Crosshair().listIdCarPlayer = {0};
        Frames(1);
    }

    // Presses the reader as the hand button aimed at it does.
    void Press() { Crosshair().CheckObject(&button->gameObject(), true); }
    // Gives one character per lamp in row order, so "110" means the first two are lit and the last
    // is dark.
    std::string Lit() const {
        std::string shown;
        for (const GameObject* light : lights) {
            shown += light->activeSelf() ? '1' : '0';
        }
        return shown;
    }

    LampController* controller = nullptr;
    ButtonDown* button = nullptr;
    std::vector<GameObject*> lights;
    MaterialRef glow;
};

TEST_F(LampRowTest, TheRowLightsOneLampASecondAndGoesOutInReverseTheButtonBlueWhenItCanBePressedAgain) {
    ASSERT_EQ(controller->lamps.size(), 3U) << "the cable is not a lamp";
    EXPECT_EQ(Lit(), "000") << "lights hidden on creation";
    struct Sample {
        float at;  // seconds since the press
        const char* lit;
        ButtonColor color;
    };
    // The lamps light at 0, 1 and 2 s and the button is released at 3 s; the samples sit about 0.1
    // s either side of those steps.
    const std::vector<Sample> switchingOn = {
        {0.0f, "100", ButtonColor::green}, {0.9f, "100", ButtonColor::green},
        {1.1f, "110", ButtonColor::green}, {2.1f, "111", ButtonColor::green},
        {2.9f, "111", ButtonColor::green}, {3.1f, "111", ButtonColor::blue},
    };
    // Going out begins a second after the press, last lamp first, and the button is already blue
    // by 1.1 s while two lamps still burn.
    const std::vector<Sample> switchingOff = {
        {0.0f, "111", ButtonColor::green}, {0.9f, "111", ButtonColor::green},
        {1.1f, "110", ButtonColor::blue},  {2.1f, "100", ButtonColor::blue},
        {3.1f, "000", ButtonColor::blue},
    };
    // The order matters: the second press only works because the first pass ends at 3.1 s, when
    // the button is blue again and the player's card fits it.
    for (const auto* samples : {&switchingOn, &switchingOff}) {
        SCOPED_TRACE(samples == &switchingOn ? "on" : "off");
        Press();
        float elapsed = 0.0f;
        for (const Sample& sample : *samples) {
            // Sample times are absolute, so only the difference is advanced: from 0.9 to 1.1 the
            // clock moves 0.2 s.
            Seconds(sample.at - elapsed);
            elapsed = sample.at;
            SCOPED_TRACE(sample.at);
            EXPECT_EQ(Lit(), sample.lit);
            EXPECT_EQ(button->buttonColor, sample.color);
            if (sample.color == ButtonColor::green) {
                EXPECT_EQ(ColorOf(*button->ButtonObj), kCardColors[3]);
            }
        }
        EXPECT_EQ(controller->isOn(), samples == &switchingOn);
    }
    EXPECT_EQ(glow->emissionColor(), Color(Lamp::kGlow, Lamp::kGlow, Lamp::kGlow, 1.0f))
        << "the glow stays when the lamps go out";
}

// The row's glowing material is shared and outlives the level: the lamps of the next attempt
// (after a death, say) start with the glow it was made with, not the one the row was left with.
TEST_F(LampRowTest, TheNextAttemptsLampsStartWithTheGlowTheirMaterialWasMadeWith) {
    Press();
    Seconds(3.1f);
    const Color lit(Lamp::kGlow, Lamp::kGlow, Lamp::kGlow, 1.0f);
    ASSERT_EQ(glow->emissionColor(), lit);
    // The first pass starts from the glow the row left behind, the second from the glow the
    // previous pass's lamp left, so the reset has to work repeatedly.
    for (int attempt = 0; attempt < 2; ++attempt) {
        SCOPED_TRACE(attempt);
        GameObject* object = GameObject::Create("NextAttemptLamp");
        object->SetActive(false);
        auto* lamp = object->AddComponent<Lamp>();
        lamp->lights = Ref<GameObject>(GameObject::Create("Lights", &object->transform()));
        lamp->on = glow;
        object->SetActive(true);
        // No frame runs in between: the made glow must be back as soon as the lamp is activated.
        EXPECT_EQ(glow->emissionColor(), kMadeGlow);
        lamp->LightOn();
        EXPECT_EQ(glow->emissionColor(), lit);
    }
}

TEST_F(LampRowTest, APressWhileTheRowSwitchesNeedsCardThreeAndThenRunsBothSwitchesSideBySide) {
    Press();
    Seconds(1.5f);
    Press();  // green: the blue card no longer opens it
    EXPECT_TRUE(controller->isOn());
    Crosshair().listIdCarPlayer.push_back(3);
    Press();  // off at 1.5 s: the lighting goes on beside it
    EXPECT_FALSE(controller->isOn());
    Seconds(1.0f);
    EXPECT_EQ(Lit(), "110") << "the last lamp lit at 2 s and went out at 2.5 s";
    // This is 4.6 s after the first press. The switching off began at 1.5 s, so the two remaining
    // lamps went out at 3.5 and 4.5 s.
    Seconds(2.1f);
    EXPECT_EQ(Lit(), "000");
    EXPECT_EQ(button->buttonColor, ButtonColor::blue);
}

}  // namespace
}  // namespace tollip::game
