/*
 * Checks three ways the game offers help: a trigger zone that shows the HUD's hint button, a world
 * object that gives its answer for a video, and drone icons that colour the control to use next.
 * Scenes are built in code on the puzzle fixture, and the components' handlers are called directly
 * instead of moving a player; frames or seconds are then advanced so that per-frame work can run.
 * Videos() decides whether a video can be had and FinishVideo() completes the one that was
 * started, so what a hint pays out is checked only after that second call.
 */
#include <vector>

#include "engine/i18n/LocalizationManager.h"
#include "engine/physics/Collider.h"
#include "game/core/DroneBase.h"
#include "game/missions/Hints.h"
#include "game/player/HintDrone.h"
#include "tests/game/puzzles/PuzzlesFixture.h"

namespace tollip::game {
namespace {

using testing::PuzzleTest;

class HintsTest : public PuzzleTest {
  protected:
    void SetUp() override {
        // The failed-video notice is looked up under the key watch_failed, so this table must be
        // loaded for Notice() to return the English text that the tests compare with.
        LocalizationManager::LoadText("Key,English\nwatch_failed,No video right now\n", "test.csv");
        BuildWith("");
    }
    ButtonEffectLogic& HintButton() const { return *CanvasController::instance->btnHint; }
    Collider& PlayerBody() const { return *Body().GetComponent<Collider>(); }
};

TEST_F(HintsTest, AZoneOffersItsHintWhileThePlayerStandsInItUntilItIsPaidOnce) {
    struct Case {
        const char* name;
        int hints;
    };
    for (const Case& c : {Case{"two hints", 2}, Case{"no hint", 0}}) {
        // The framework has already called SetUp() once before the body; calling it again gives
        // each row a newly built scene instead of the one in which the row before was paid.
        SetUp();
        GameObject* zone = GameObject::Create("HintZone");
        zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
        auto* line = zone->AddComponent<HintLine>();
        std::vector<GameObject*> hints;
        for (int i = 0; i < c.hints; ++i) {
            hints.push_back(GameObject::Create("Hint"));
            // Hints start inactive, so one found active later can only have been revealed by the
            // payment.
            hints.back()->SetActive(false);
            line->hints.emplace_back(hints.back());
        }
        test.Frames(1);
        line->OnTriggerEnter(PlayerBody());
        EXPECT_TRUE(HintButton().gameObject().activeSelf()) << c.name;
        line->OnTriggerExit(PlayerBody());
        EXPECT_FALSE(HintButton().gameObject().activeSelf()) << c.name;
        // Leaving takes the offer back without using it up. The check below is an ASSERT because
        // the button presses that follow need the button to be there.
        line->OnTriggerEnter(PlayerBody());
        ASSERT_TRUE(HintButton().gameObject().activeSelf()) << c.name << ": offered again";

        Videos(false);
        HintButton().Press();
        EXPECT_EQ(Notice(), "No video right now") << c.name;
        EXPECT_TRUE(zone->GetComponent<Collider>()->enabled()) << c.name << ": a failed video pays nothing";
        Videos(true);
        HintButton().Press();
        FinishVideo();
        EXPECT_FALSE(HintButton().gameObject().activeSelf()) << c.name;
        EXPECT_FALSE(zone->GetComponent<Collider>()->enabled()) << c.name << ": never offered again";
        // The count reaches 1 in the row without hints too, so it counts payments and not revealed
        // objects. With two hints, one payment shows hints[0] and leaves hints[1] for later.
        EXPECT_EQ(line->countHint(), 1) << c.name;
        if (!hints.empty()) {
            EXPECT_TRUE(hints[0]->activeSelf()) << c.name;
            EXPECT_FALSE(hints[1]->activeSelf()) << c.name;
        }
    }
}

TEST_F(HintsTest, AWorldHintGoesWithItsVideoAndAFailedVideoKeepsIt) {
    GameObject* board = GameObject::Create("Answer");
    board->SetActive(false);
    auto* hint = GameObject::Create("WorldHint")->AddComponent<HintResult>();
    // The board is switched on by this listener alone, so its state shows whether onWatchAds was
    // raised.
    hint->onWatchAds.AddListener([board] { board->SetActive(true); });
    Videos(false);
    hint->CheckAds();
    EXPECT_EQ(Notice(), "No video right now");
    EXPECT_TRUE(hint->gameObject().activeSelf());
    EXPECT_FALSE(board->activeSelf());
    Videos(true);
    hint->CheckAds();
    FinishVideo();
    EXPECT_FALSE(hint->gameObject().activeSelf());
    EXPECT_TRUE(board->activeSelf());
}

// A drone whose overridden calls do nothing, so isWorking changes only when the test sets it.
class StillDrone final : public DroneBase {
  public:
    void CallDroneFrontPlayer() override {}
    void SetUp(Vec3) override {}
    void ReturnDrone() override {}
};

TEST_F(HintsTest, TheDroneLessonsMarkTheIconToUseNow) {
    // The HUD's lesson: the remote pulses towards green, then stays green while the drone pulses
    // towards red.
    HintDrone& lesson = *Hud().hintDrone;
    ASSERT_TRUE(lesson.remote && lesson.drone);
    EXPECT_FALSE(lesson.remote->gameObject().activeSelf());
    lesson.HintRemote();
    Seconds(0.5f);
    EXPECT_TRUE(lesson.remote->gameObject().activeSelf());
    EXPECT_NEAR(lesson.remote->color.g, 1.0f, 0.1f);
    EXPECT_NEAR(lesson.remote->color.r, 0.0f, 0.1f);
    lesson.HintUse();
    Seconds(0.25f);
    // Compared exactly, unlike the pulse above, which is sampled at one moment and needs a
    // tolerance: HintUse() must leave the remote at plain green.
    EXPECT_EQ(lesson.remote->color, Color::Green());
    EXPECT_TRUE(lesson.drone->gameObject().activeSelf());
    int ended = 0;
    lesson.onComplete.AddListener([&ended] { ++ended; });
    lesson.End();
    Seconds(0.25f);
    EXPECT_EQ(lesson.drone->color, Color::Red());
    EXPECT_EQ(ended, 1);

    // The room's icons follow the drone's flight.
    auto* drone = GameObject::Create("Drone")->AddComponent<StillDrone>();
    DroneBase::instance = Ref<DroneBase>(drone);
    auto* hint = GameObject::Create("DroneHint")->AddComponent<DroneHint>();
    hint->remote = Ref<GameObject>(GameObject::Create("RemoteIcon"));
    hint->drone = Ref<GameObject>(GameObject::Create("DroneIcon"));
    // Called below for its side effect, which is giving each icon the Image that is coloured; the
    // returned colour is ignored.
    const auto colorOf = [](const Ref<GameObject>& icon) { return icon->AddComponent<Image>()->color; };
    colorOf(hint->remote);
    colorOf(hint->drone);
    const auto shown = [](const Ref<GameObject>& icon) { return icon->GetComponent<Image>()->color; };
    hint->OnPlayerTriggerMission();
    test.Frames(1);
    EXPECT_EQ(shown(hint->remote), Color::Red());
    EXPECT_EQ(shown(hint->drone), Color::White());
    drone->isWorking = true;
    // Setting the flag raises no event, so a frame has to pass for the hint to notice it and swap
    // the two colours.
    test.Frames(1);
    EXPECT_EQ(shown(hint->remote), Color::White());
    EXPECT_EQ(shown(hint->drone), Color::Red());
    hint->OnCompleteHint();
    EXPECT_FALSE(hint->remote->activeSelf() || hint->drone->activeSelf());
    // The instance is static and outlives this test, so it is cleared to keep later tests from
    // finding this drone.
    DroneBase::instance = {};
}

}  // namespace
}  // namespace tollip::game
