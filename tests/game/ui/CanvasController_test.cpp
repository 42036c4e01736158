/*
 * Builds canvases from bare objects in a headless world and drives them by direct calls, button
 * presses, simulated seconds and an overridden clock. MakeCanvas() wires the fields while the
 * object is inactive and then activates it, so what the canvas does on start-up has happened when
 * it returns. Preferences live in memory and are shared by all canvases of a test, so making a
 * second canvas stands for starting the game again with the same store.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Bitmap.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PrefsData.h"
#include "game/player/PlayerController.h"
#include "game/ui/ButtonEffectLogic.h"
#include "game/ui/CanvasController.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

// The notice line is expected to stay for three of these, 3 * 0.5 = 1.5 s.
constexpr float kClipSeconds = 0.5f;

// Starts each test with an empty preference store and the clock at nine in the morning of 10 March
// 2024. The clock override and the store are global, so the destructor resets both for the tests
// that follow.
class CanvasTest : public ::testing::Test {
  protected:
    CanvasTest() {
        PlayerPrefs::UseInMemory();
        LocalizationManager::Reset();
        Device::OverrideClock(*DateTime::Parse("2024-03-10 09:00:00"));
    }
    ~CanvasTest() override {
        Device::ClearOverrides();
        PlayerPrefs::UseInMemory();
    }

    // A canvas with its notice line, banner, warning, movement tutorial and turn button.
    CanvasController* MakeCanvas() {
        GameObject* object = GameObject::Create("Canvas");
        // Keeps the canvas inactive until every reference is set; start-up on activation already
        // hides the notice line and the hint button, so it needs them in place.
        object->SetActive(false);
        auto* canvas = object->AddComponent<CanvasController>();
        GameObject* notice = GameObject::Create("Notify", &object->transform());
        canvas->notify = Ref<Animator>(notice->AddComponent<Animator>());
        canvas->clipNotify = std::make_shared<AnimationClip>("notify_pop", kClipSeconds, false);
        // The animator holds the very clip the canvas refers to, so the canvas can play it and the
        // test can find its name as the current state.
        canvas->notify->clips.push_back(canvas->clipNotify);
        canvas->txtNotify = Ref<Text>(notice->AddComponent<Text>());
        canvas->notifyCompleteMission = Child(object, "Banner", false);
        canvas->txtComplete = Ref<Text>(canvas->notifyCompleteMission->AddComponent<Text>());
        canvas->notifyCareful = Child(object, "Careful", false);
        canvas->iconCarefull = Ref<Image>(canvas->notifyCareful->AddComponent<Image>());
        // The rectangle sits on the same object as the image; the picture test reads the fitted
        // size from it.
        canvas->notifyCareful->AddComponent<RectTransform>();
        canvas->tutorialMove = Child(object, "tutorialMove", false);
        canvas->btnCloseTutorial = Button(canvas->tutorialMove.get(), "btnCloseTutorial");
        canvas->btnRotateCam = Button(object, "btnRotateCam");
        canvas->btnHint = Button(object, "btnHint");
        object->SetActive(true);
        return canvas;
    }

    static Ref<GameObject> Child(GameObject* parent, const std::string& name, bool active) {
        GameObject* child = GameObject::Create(name, &parent->transform());
        child->SetActive(active);
        return Ref<GameObject>(child);
    }
    static Ref<ButtonEffectLogic> Button(GameObject* parent, const std::string& name) {
        return Ref<ButtonEffectLogic>(
            GameObject::Create(name, &parent->transform())->AddComponent<ButtonEffectLogic>());
    }

    testing::TestWorld test;
};

TEST_F(CanvasTest, NoticeLineHidesThreeClipLengthsAfterTheLatestCall) {
    CanvasController* canvas = MakeCanvas();
    GameObject& notice = canvas->notify->gameObject();
    EXPECT_FALSE(notice.activeSelf());  // hidden on creation

    canvas->Notify("first");
    EXPECT_TRUE(notice.activeSelf());
    EXPECT_EQ(canvas->notify->currentState(), "notify_pop");
    // The second call comes 0.5 s after the first and moves the hiding time from 1.5 s to 2.0 s.
    test.Seconds(0.5f);
    canvas->Notify("second");
    EXPECT_EQ(canvas->txtNotify->text, "second");
    EXPECT_FLOAT_EQ(canvas->notify->stateTime(), 0.0f);  // the animation starts again

    // 1.35 s after the second call and 1.85 s after the first, so a countdown that had not been
    // restarted would already have hidden the line. The next step reaches 1.65 s, past the 1.5 s
    // limit.
    test.Seconds(3 * kClipSeconds - 0.15f);
    EXPECT_TRUE(notice.activeSelf());  // the first call's 1.5 s have long passed
    test.Seconds(0.3f);
    EXPECT_FALSE(notice.activeSelf());
    EXPECT_FALSE(canvas->noticeShowing());

    canvas->Notify("again");  // a fresh countdown after the last one ended
    test.Seconds(3 * kClipSeconds + 0.15f);
    EXPECT_FALSE(notice.activeSelf());
}

// Unlike the notice line, a later call does not extend the banner. The calls at 0 s and 3 s hide
// it at 4 s and 7 s, and the checks fall at 3.9 s, 4.1 s and 7.1 s.
TEST_F(CanvasTest, BannerHidesFourRealSecondsAfterTheFirstCallStill) {
    CanvasController* canvas = MakeCanvas();
    GameObject& banner = *canvas->notifyCompleteMission;
    canvas->NotifyTopDown("one");
    test.Seconds(3.0f);
    canvas->NotifyTopDown("two");
    EXPECT_EQ(canvas->txtComplete->text, "two");
    test.Seconds(0.9f);
    EXPECT_TRUE(banner.activeSelf());
    test.Seconds(0.2f);  // 4 s after the first call, whose hide is not cancelled
    EXPECT_FALSE(banner.activeSelf());
    test.Seconds(3.0f);  // the second hide finds it hidden already
    EXPECT_FALSE(banner.activeSelf());
}

TEST_F(CanvasTest, WarningPictureFitsIntoItsBox) {
    // The box is 50 by 100 and the picture keeps its proportions. A 200x100 picture is limited by
    // width and becomes 50x25; a 100x400 one would be 200 high at full width, so height limits it
    // to 25x100.
    const struct {
        int w;
        int h;
        Vec2 size;
    } cases[] = {{200, 100, {50, 25}}, {100, 400, {25, 100}}, {50, 100, {50, 100}}, {64, 64, {50, 50}}};
    testing::TempContent content;
    // The content root is global, so the old one is kept here and put back at the end of the test.
    const std::filesystem::path previousContent = Assets::ContentRoot();
    EXPECT_TRUE(Assets::SetContentRoot(content.root().string()));  // where pictures are read from
    CanvasController* canvas = MakeCanvas();
    for (const auto& c : cases) {
        const std::string name = "creature_" + std::to_string(c.w) + "x" + std::to_string(c.h);
        Bitmap picture;
        picture.width = c.w;
        picture.height = c.h;
        // Four bytes for each pixel, all 255, make an opaque white picture; only its dimensions
        // matter to the check.
        picture.rgba.assign(static_cast<size_t>(c.w * c.h * 4), 255);
        std::filesystem::create_directories(content.root() / "sprites");
        std::string error;
        ASSERT_TRUE(picture.WritePng((content.root() / "sprites" / (name + ".png")).string(), error))
            << error;

        // The canvas is given the bare name and finds the file of that name in the sprites folder.
        // The same canvas shows every case, so each call must also replace the size left by the
        // previous picture.
        canvas->NotifyCareful(name);
        EXPECT_TRUE(canvas->notifyCareful->activeSelf());
        EXPECT_EQ(canvas->iconCarefull->sprite, name);
        const Vec2 size = canvas->iconCarefull->GetComponent<RectTransform>()->rectSize();
        EXPECT_NEAR(size.x, c.size.x, 1e-3f) << name;
        EXPECT_NEAR(size.y, c.size.y, 1e-3f) << name;
    }
    // An icon of the icon font (the lift's bird shows one) is square and has no file to read.
    const size_t linesBefore = test.logLines().size();
    canvas->NotifyCareful("icon:warning");
    EXPECT_EQ(canvas->iconCarefull->sprite, "icon:warning");
    const Vec2 iconSize = canvas->iconCarefull->GetComponent<RectTransform>()->rectSize();
    EXPECT_NEAR(iconSize.x, 50.0f, 1e-3f);
    EXPECT_NEAR(iconSize.y, 50.0f, 1e-3f);
    // Looks only at log lines added since the icon was requested, so that earlier messages cannot
    // decide the result.
    for (size_t i = linesBefore; i < test.logLines().size(); ++i) {
        EXPECT_NE(test.logLines()[i].level, LogLevel::kError) << test.logLines()[i].text;
    }
    test.Seconds(4.1f);
    EXPECT_FALSE(canvas->notifyCareful->activeSelf());
    EXPECT_TRUE(Assets::SetContentRoot(previousContent));
}

// The stored day of the year tells whether the check has run today. 10 March 2024 is 31 + 29 + 10
// = 70.
TEST_F(CanvasTest, DailyDateCheckRunsOncePerCalendarDay) {
    MakeCanvas();  // a fresh store on 10 March 2024, day 70 of a leap year
    EXPECT_EQ(PrefsData::DateDaily(), 70);
    EXPECT_EQ(PrefsData::DateDailyReward(), 1);
    EXPECT_FALSE(PrefsData::DailyClaimed());

    PrefsData::DailyClaimed(true);
    MakeCanvas();  // a second start the same day changes nothing
    EXPECT_EQ(PrefsData::DateDailyReward(), 1);
    EXPECT_TRUE(PrefsData::DailyClaimed());

    PrefsData::DateDailyReward(4);
    // One second after midnight is enough, because the check compares calendar days and not
    // elapsed hours.
    Device::OverrideClock(*DateTime::Parse("2024-03-11 00:00:01"));
    MakeCanvas();  // the next day after a claim: the claim has moved the calendar already
    EXPECT_EQ(PrefsData::DateDaily(), 71);
    EXPECT_EQ(PrefsData::DateDailyReward(), 4);
    EXPECT_FALSE(PrefsData::DailyClaimed());

    // The check on the 11th cleared the claim and nothing has claimed since, so the 12th finds an
    // unclaimed day and moves the calendar from 7 round to 1.
    PrefsData::DateDailyReward(7);
    Device::OverrideClock(*DateTime::Parse("2024-03-12 00:00:01"));
    MakeCanvas();  // the next day after a day left unclaimed: the calendar moves on, and wraps
    EXPECT_EQ(PrefsData::DateDaily(), 72);
    EXPECT_EQ(PrefsData::DateDailyReward(), 1);
    EXPECT_FALSE(PrefsData::DailyClaimed());

    EXPECT_EQ(CanvasController::DayOfYear(2023, 12, 31), 365);
    EXPECT_EQ(CanvasController::DayOfYear(2024, 12, 31), 366);
}

TEST_F(CanvasTest, MovementTutorialShowsUntilClosedOnce) {
    CanvasController* first = MakeCanvas();
    ASSERT_TRUE(first->tutorialMove->activeSelf());
    first->btnCloseTutorial->Press();
    EXPECT_FALSE(first->tutorialMove->activeSelf());
    EXPECT_TRUE(PrefsData::PlayedGame());
    // The second canvas reads the stored flag that closing the tutorial has set, so it stays
    // hidden.
    EXPECT_FALSE(MakeCanvas()->tutorialMove->activeSelf());
}

TEST_F(CanvasTest, TurnButtonTurnsThePlayerHalfRoundAndHintButtonStartsHidden) {
    GameObject* player = GameObject::Create("Player");
    player->AddComponent<PlayerController>();
    player->transform().SetEulerAngles({0.0f, 30.0f, 0.0f});
    CanvasController* canvas = MakeCanvas();
    EXPECT_FALSE(canvas->btnHint->gameObject().activeSelf());
    canvas->btnRotateCam->Press();
    // Half a turn added to the starting angle: 30 + 180 = 210 degrees.
    EXPECT_NEAR(player->transform().eulerAngles().y, 210.0f, 1e-3f);
}

// No ads facade is set up here, so both the hint and the daily offer must end in the notice
// without calling the listener or granting a toy.
TEST_F(CanvasTest, RewardsWithoutAnAdToWatchEndInTheFailedNotice) {
    LocalizationManager::LoadText("Key,English\nwatch_failed,No video right now\n", "test.csv");
    CanvasController* canvas = MakeCanvas();
    bool hinted = false;
    canvas->btnHint->gameObject().SetActive(true);  // as a hint zone shows it
    canvas->AddListenerHint([&hinted] { hinted = true; });
    canvas->btnHint->Press();
    EXPECT_FALSE(hinted);
    EXPECT_EQ(canvas->txtNotify->text, "No video right now");
    // Cleared so that the next check cannot pass on the text left by the hint button.
    canvas->txtNotify->text.clear();
    canvas->OnlyToday();
    EXPECT_EQ(canvas->txtNotify->text, "No video right now");
    for (int id = 1; id <= 10; ++id) {
        EXPECT_EQ(PrefsData::GetAmountToys(id), 0);
    }
}

}  // namespace
}  // namespace tollip::game
