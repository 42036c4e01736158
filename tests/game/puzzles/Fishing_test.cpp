#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/RectTransform.h"
#include "game/core/PrefsData.h"
#include "game/puzzles/Fishing.h"
#include "game/services/AdsAdapter.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

// The real fishing panel with the in-game canvas for its notices and the ads facade, at a
// mission where interstitials pass. The panel comes up 8 s into the run, so the facade lets its
// first request through. Its marker starts at the bottom of the track and climbs through the
// green zone (centre 120) 1.92 to 2.88 s after the panel comes up, at 150 units a second.
class FishingTest : public ::testing::Test {
  protected:
    static constexpr float kZoneCentreSeconds = 2.4f;

    void SetUp() override {
        PlayerPrefs::UseInMemory();
        Screen::SetResolution(1080, 1920);
        PlayerPrefs::SetInt("rate_gdpr", 1);
        PlayerPrefs::SetInt("rate_gdpr_value", 1);
        PrefsData::CurrentMission(18);
        std::vector<LoadError> errors;
        test.world().SetSceneSource(ContentSceneSource::Open(errors));
        const std::vector<GameObject*> roots = test.LoadObjects(R"([{ "prefab": "prefabs/InGameCanvas.json" },
                             { "prefab": "prefabs/ui/FishingPanel.json", "active": false }])");
        GameObject::Create("Ads")->AddComponent<AdsAdapter>();
        ASSERT_EQ(roots.size(), 2u);
        canvas = roots[0];
        panel = roots[1];
        fishing = panel->transform().Find("main/track/marker")->gameObject().GetComponent<Fishing>();
        ASSERT_NE(fishing, nullptr);
        fishing->onComplete.AddListener([this] { ++completions; });
        test.Seconds(8.0f);
    }
    void TearDown() override { PlayerPrefs::UseInMemory(); }

    // The panel, and the player closes the interstitial its opening asks for (the game stands
    // still while one shows).
    void Open() {
        panel->SetActive(true);
        sdk::SdkSystem::Current().adScreen().Close();
        test.Frames(1);
    }
    // The catch button, then a frame for the marker to settle; the last catch's interstitial is
    // closed at once.
    void Press() {
        fishing->OctopusFishing();
        sdk::SdkSystem::Current().adScreen().Close();
        test.Frames(1);
    }
    std::string TextOf(const std::string& path) const {
        return panel->transform().Find(path)->gameObject().GetComponent<tollip::Text>()->text;
    }
    std::string Notice() const {
        return canvas->transform().Find("notify/txtNotify")->gameObject().GetComponent<tollip::Text>()->text;
    }
    float HookY() const {
        return panel->transform()
            .Find("main/water/lineHook")
            ->gameObject()
            .GetComponent<RectTransform>()
            ->anchoredPosition.y;
    }
    static int Requests(const std::string& placement) {
        const std::vector<std::string> names = sdk::SdkSystem::Current().journal().Names("attribution");
        return static_cast<int>(std::count(names.begin(), names.end(), "level 18 int at " + placement));
    }

    tollip::testing::TestWorld test;
    GameObject* canvas = nullptr;
    GameObject* panel = nullptr;
    Fishing* fishing = nullptr;
    int completions = 0;
};

TEST(FishingSpeed, FiveUnitsFasterPerCatchUpToThreeHundred) {
    const std::vector<std::pair<int, float>> cases = {{0, 150},  {1, 155},  {2, 160}, {3, 165},
                                                      {29, 295}, {30, 300}, {45, 300}};
    for (const auto& [catches, speed] : cases) {
        EXPECT_EQ(Fishing::SpeedFor(catches), speed) << catches << " catches";
    }
}

// Catches right as the marker crosses the zone, then right after each restart (it restarts from
// where it stopped, in the zone): 150, 155, 160, 165, and the fourth catch ends the game.
TEST_F(FishingTest, FourCatchesSpeedUpTheMarkerAndTheFourthCompletesWithItsInterstitial) {
    Open();
    EXPECT_EQ(TextOf("main/txtCount"), "0/4");
    EXPECT_EQ(TextOf("main/txtCoin"), "100") << "a fresh store's coins";
    EXPECT_EQ(Requests("octopus_fishing"), 1) << "the opening asks for an interstitial";
    test.Seconds(kZoneCentreSeconds);
    ASSERT_TRUE(fishing->correct());

    const std::vector<float> speeds = {150, 155, 160, 165};
    for (int catches = 0; catches < 4; ++catches) {
        SCOPED_TRACE(catches);
        EXPECT_EQ(fishing->speed(), speeds[static_cast<size_t>(catches)]);
        ASSERT_TRUE(fishing->correct());
        Press();
        EXPECT_EQ(TextOf("main/txtCount"), std::to_string(catches + 1) + "/4");
        EXPECT_TRUE(panel->transform().Find("main/water/tick")->gameObject().activeSelf());
        EXPECT_EQ(completions, catches == 3 ? 1 : 0);
        test.Seconds(1.45f);
        EXPECT_TRUE(fishing->pausedAfterCatch()) << "three lengths of the 0.5 s catch clip";
        test.Seconds(0.1f);
        EXPECT_FALSE(fishing->pausedAfterCatch());
    }
    EXPECT_EQ(TextOf("main/txtCount"), "4/4");
    EXPECT_EQ(Requests("complete_octopus_fishing"), 1);
}

TEST_F(FishingTest, SlowingCostsExactlyOneHundredCoinsOrSaysThereAreTooFew) {
    struct Case {
        int coins;
        int coinsAfter;
        float speedAfter;
        std::string notice;
    };
    const std::vector<Case> cases = {{100, 0, 130, ""}, {99, 99, 150, "Not enough coin!"}};
    for (const Case& row : cases) {
        SCOPED_TRACE(row.coins);
        PrefsData::Coin(row.coins);
        Open();
        fishing->Slow();
        test.Frames(1);
        EXPECT_EQ(PrefsData::Coin(), row.coinsAfter);
        EXPECT_EQ(TextOf("main/txtCoin"), std::to_string(row.coinsAfter));
        EXPECT_EQ(fishing->speed(), row.speedAfter);
        EXPECT_EQ(Notice(), row.notice);
        panel->SetActive(false);
    }
}

// Slowing again and again stops at the floor, and the marker still moves there.
TEST_F(FishingTest, RepeatedSlowingStopsAtTheFloorAndTheMarkerKeepsMoving) {
    PrefsData::Coin(1000);
    Open();
    std::vector<float> speeds;
    for (int i = 0; i < 7; ++i) {
        fishing->Slow();
        speeds.push_back(fishing->speed());
    }
    EXPECT_EQ(speeds, (std::vector<float>{130, 110, 90, 70, 50, 50, 50}));
    EXPECT_EQ(Fishing::kMinSpeed, 50.0f);
    const float before = fishing->markerY();
    test.Seconds(0.5f);
    EXPECT_NEAR(std::abs(fishing->markerY() - before), 25.0f, 2.0f) << "50 units a second";
}

// A miss says so and runs the marker again at once; a second later it starts it once more,
// which puts the bobbing hook back where it began.
TEST_F(FishingTest, AMissRestartsTheMarkerAtOnceAndAgainASecondLater) {
    Open();
    const float hookStart = HookY();
    test.Seconds(0.5f);
    ASSERT_FALSE(fishing->correct());
    Press();
    EXPECT_EQ(Notice(), "Missing!");
    EXPECT_EQ(TextOf("main/txtCount"), "0/4");
    const float stoppedAt = fishing->markerY();
    test.Frames(3);
    EXPECT_NE(fishing->markerY(), stoppedAt) << "running again at once";
    test.Seconds(0.85f);
    EXPECT_LT(HookY(), hookStart - 10.0f) << "the hook has bobbed down since the miss";
    test.Seconds(0.2f);
    EXPECT_GT(HookY(), hookStart - 4.0f) << "the second start put it back";
    EXPECT_EQ(completions, 0);
}

// While the tick shows the marker stands still in the zone: pressing again there is not another
// catch, or four quick presses would win the game.
TEST_F(FishingTest, PressesDuringThePauseAfterACatchAreNotMoreCatches) {
    Open();
    test.Seconds(kZoneCentreSeconds);
    Press();
    Press();
    Press();
    Press();
    EXPECT_EQ(TextOf("main/txtCount"), "1/4");
    EXPECT_EQ(completions, 0);
}

// Closing the panel stops the marker; shown again, the game goes on where it was.
TEST_F(FishingTest, APanelShownAgainRunsItsMarkerAgain) {
    Open();
    test.Seconds(0.5f);
    panel->SetActive(false);
    const float closedAt = fishing->markerY();
    test.Seconds(0.5f);
    EXPECT_EQ(fishing->markerY(), closedAt);
    Open();
    test.Seconds(0.2f);
    EXPECT_NE(fishing->markerY(), closedAt);
}

}  // namespace
}  // namespace tollip::game
