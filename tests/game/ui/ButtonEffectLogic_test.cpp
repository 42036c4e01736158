/*
 * Drives a ButtonEffectLogic with simulated touches and checks its scale, its click sound and the
 * order in which its event lists fire. SetUp assembles a SoundControl with one audio source and a
 * button in the middle of the screen at scale 2, and listeners append a word to heard for each
 * event. The tests then call Down and Up, which feed a touch and run one frame, and let world time
 * pass to follow the spring-back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Input.h"
#include "game/core/SoundControl.h"
#include "game/ui/ButtonEffectLogic.h"
#include "tests/engine/ui/UiFixture.h"

namespace tollip::game {
namespace {

class ButtonEffectTest : public ::testing::Test {
  protected:
    void SetUp() override {
        GameObject* soundObject = GameObject::Create("SoundControl");
        // Kept inactive until the click clip and the source list are filled in, so that activation
        // finds the component complete.
        soundObject->SetActive(false);
        shot = GameObject::Create("shot", &soundObject->transform())->AddComponent<AudioSource>();
        shot->playOnAwake = false;
        auto* sound = soundObject->AddComponent<SoundControl>();
        std::string error;
        sound->click = AudioClip::Load("click", error);
        ASSERT_TRUE(sound->click) << error;
        sound->sound_sources = {Ref<AudioSource>(shot)};
        soundObject->SetActive(true);

        GameObject* object = ui.AddImage("btnStart", nullptr, {0.5f, 0.5f}, {0, 0}, {300, 120});
        object->transform().SetLocalScale(Vec3(2.0f));
        object->SetActive(false);
        button = object->AddComponent<ButtonEffectLogic>();
        // The lambda keeps the list's address, and Name compares it with the button's own lists to
        // find the word to record.
        for (EventList* list : {&button->onEnter, &button->onDown, &button->onExit, &button->onUp}) {
            list->AddListener([this, list] { heard.push_back(Name(list)); });
        }
        button->onClick.AddListener([this] { heard.push_back("click"); });
        object->SetActive(true);  // creation: remembers the scale 2
    }
    std::string Name(const EventList* list) const {
        return list == &button->onEnter  ? "enter"
               : list == &button->onDown ? "down"
               : list == &button->onExit ? "exit"
                                         : "up";
    }
    float Scale() const { return button->transform().localScale().x; }
    // The touch is only queued by the feed; the frame after it lets the UI react, so expectations
    // can follow directly.
    void Down() {
        InputFeed::TouchDown(0, centre.x, centre.y);
        ui.test.Frames(1);
    }
    void Up() {
        InputFeed::TouchUp(0, centre.x, centre.y);
        ui.test.Frames(1);
    }

    testing::UiFixture ui;
    AudioSource* shot = nullptr;
    ButtonEffectLogic* button = nullptr;
    std::vector<std::string> heard;
    const Vec2 centre{540, 960};
};

TEST_F(ButtonEffectTest, PressClicksAndSpringsBackFromNineTenthsOfItsCreationScale) {
    Down();
    EXPECT_EQ(shot->voiceCount(), 1);  // the click sounds on the press, not the release
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    Up();
    // 0.9 times the remembered scale of 2 is 1.8.
    EXPECT_FLOAT_EQ(Scale(), 1.8f);  // at once
    ui.test.Seconds(0.1f);
    EXPECT_NE(Scale(), 1.8f);
    Down();
    Up();
    EXPECT_FLOAT_EQ(Scale(), 1.8f);  // restarted from 0.9 of the creation scale, not of now
    ui.test.Seconds(0.45f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    // Lifting the finger also ends the hover, hence "exit" after "click" and a new "enter" on the
    // second press.
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "down", "up", "click", "exit", "enter", "down", "up",
                                               "click", "exit"}));
}

TEST_F(ButtonEffectTest, WithoutEffectItStillClicksAndCallsItsListsButNeverScales) {
    button->hasEffect = false;
    Down();
    EXPECT_EQ(shot->voiceCount(), 1);
    Up();
    ui.test.Seconds(0.2f);
    EXPECT_FLOAT_EQ(Scale(), 2.0f);
    EXPECT_EQ(heard, (std::vector<std::string>{"enter", "down", "up", "click", "exit"}));
}

TEST_F(ButtonEffectTest, DestroyedMidSpringLeavesNoTweenBehind) {
    Down();
    Up();
    Object::Destroy(&button->gameObject());
    ui.test.Seconds(0.5f);  // a tween on the freed transform would touch freed memory
    // There is no value to compare: getting here without a crash is the check.
    SUCCEED();
}

}  // namespace
}  // namespace tollip::game
