/*
 * Plays ad requests against the facade and checks which ones pass its gates, which action a
 * rewarded request ends in, and what gets counted and logged. In the AdsFacade tests the test acts
 * as the network: it sets what is ready, makes a request, emits the event that ends the ad, then
 * reads the recorded calls, the outcome list and the journal. The tests on the simulated network
 * let ads run by the clock instead. Settings travel through PlayerPrefs, so they must be stored
 * before the request or facade that reads them.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/services/AdPanel.h"
#include "game/services/AdsAdapter.h"
#include "game/services/PopupGDPR.h"
#include "tests/game/services/ServicesFixture.h"

namespace tollip::game {
namespace {

using where = AdsAdapter::where;
using testing::ScriptedMediation;

// A facade on a later run (consent answered), talking to a scripted network, with analytics on.
class AdsFacade : public testing::ServicesTest {
  protected:
    // The order matters: the network and the stored consent have to be in place before the facade
    // wakes, because it passes the consent on and starts the network right then. The completion
    // event is the network's answer to that start.
    AdsFacade() : sdk_(Script()) {
        PlayerPrefs::SetInt("rate_gdpr", 1);
        PlayerPrefs::SetInt("rate_gdpr_value", 1);
        StartAnalytics();
        facade_ = MakeFacade();
        sdk_.events.initializationCompleted.Emit();
    }

    // The holder stays inactive until canvas_GDPR is set, because a component added to an active
    // object wakes at once and would start without the path.
    AdsAdapter* MakeFacade() {
        GameObject* root = GameObject::Create("Services");
        GameObject* holder = GameObject::Create("AdsAdapter", &root->transform());
        holder->SetActive(false);
        auto* facade = holder->AddComponent<AdsAdapter>();
        facade->canvas_GDPR = "GDPR/Canvas_GDPR";
        holder->SetActive(true);
        return facade;
    }

    void Interstitial(int level, where placement) { facade_->ShowInterstitial(level, placement); }
    void Rewarded(int level, where placement) {
        facade_->ShowRewardedVideo(
            [this] {
                outcomes_.push_back("reward");
                eventsAtReward_ = sdks().journal().events().size();
            },
            [this] { outcomes_.push_back("fail"); }, level, placement);
    }

    ScriptedMediation& sdk_;
    AdsAdapter* facade_ = nullptr;
    std::vector<std::string> outcomes_;
    size_t eventsAtReward_ = 0;
};

TEST_F(AdsFacade, InterstitialsPassOnlyFromMission12WithoutRemovedAdsAndSevenSecondsApart) {
    sdk_.interstitialReady = true;
    PlayerPrefs::SetInt("cur_mission", 12);
    world_.Seconds(5.0f);
    Interstitial(12, where::pick_up_item);
    EXPECT_EQ(sdk_.Count("ShowInterstitial"), 0) << "no interstitial in the first 7 s of a run";

    // 5 + 3 = 8 seconds are past the first 7, so time no longer refuses, and the next two requests
    // fail on the mission and on the removed ads alone.
    world_.Seconds(3.0f);
    PlayerPrefs::SetInt("cur_mission", 11);
    Interstitial(11, where::pick_up_item);
    PlayerPrefs::SetInt("cur_mission", 12);
    PlayerPrefs::SetInt("bought_removeads", 1);
    Interstitial(12, where::pick_up_item);
    EXPECT_EQ(sdk_.Count("ShowInterstitial"), 0);
    EXPECT_EQ(facade_->adscount(), 0);

    PlayerPrefs::SetInt("bought_removeads", 0);
    Interstitial(12, where::pick_up_item);
    EXPECT_EQ(sdk_.Count("ShowInterstitial"), 1);
    EXPECT_EQ(facade_->adscount(), 1);

    world_.Seconds(3.0f);
    const size_t eventsBefore = sdks().journal().events().size();
    Interstitial(12, where::pick_up_item);
    EXPECT_EQ(sdk_.Count("ShowInterstitial"), 1) << "3 s after the last one";
    EXPECT_EQ(facade_->adscount(), 1);
    EXPECT_EQ(sdks().journal().events().size(), eventsBefore);

    // 3 + 4.5 = 7.5 seconds since the last request that passed. Had the refused one in between
    // restarted the interval, only 4.5 would count and this request would be refused too.
    world_.Seconds(4.5f);
    sdk_.interstitialReady = false;
    Interstitial(12, where::pick_up_item);
    EXPECT_EQ(facade_->adscount(), 2) << "a passed request counts with no ad loaded";
}

TEST_F(AdsFacade, APassedInterstitialIsLoggedToBothSdksWithTheLevelAsItsOneParameter) {
    PlayerPrefs::SetInt("cur_mission", 15);
    world_.Seconds(7.5f);
    Interstitial(15, where::no_touch);
    const std::vector<std::string> expected{"unique_user", "level 15 int at no_touch",
                                            "ads_count 1 at level 15 at no_touch"};
    EXPECT_EQ(Events("attribution"), expected);
    EXPECT_EQ(Events("analytics"), expected);
    for (const sdk::JournalEvent& event : sdks().journal().events()) {
        EXPECT_EQ(event.params.dump(), R"({"15":"15"})") << event.name;
    }
}

// Mission 3, removed ads and a run that has only just begun would each stop an ordinary
// interstitial; none of them holds back a rewarded video.
TEST_F(AdsFacade, TheFirstRewardedVideoPaysThenCountsUniqueUserAndItsEvents) {
    PlayerPrefs::SetInt("cur_mission", 3);
    PlayerPrefs::SetInt("bought_removeads", 1);
    sdk_.rewardedAvailable = true;
    Rewarded(3, where::hint);
    EXPECT_EQ(facade_->adscount(), 0) << "nothing is counted before the reward";
    sdk_.events.rewardedVideoRewarded.Emit({});

    EXPECT_EQ(outcomes_, std::vector<std::string>{"reward"});
    // Read together with the check above: the outcome shows that the reward action ran, and the 0
    // shows that the journal was still empty when it did.
    EXPECT_EQ(eventsAtReward_, 0u) << "the caller's reward comes before the counting";
    EXPECT_EQ(Events("analytics"), (std::vector<std::string>{"unique_user", "level 3 rw at hint",
                                                             "ads_count 1 at level 3 at hint"}));
    for (const sdk::JournalEvent& event : sdks().journal().events()) {
        EXPECT_EQ(event.params.dump(), R"({"3":"3"})") << event.name;
    }
    EXPECT_EQ(facade_->adscount(), 1);
}

// With no video available the facade falls back on an interstitial. It shows although the run is
// younger than 7 seconds, so the gates are skipped, and its event says rw as for a video.
TEST_F(AdsFacade, ABackupInterstitialServesARewardedRequestAndPaysWhenItCloses) {
    sdk_.interstitialReady = true;
    Rewarded(20, where::spin_lucky);
    EXPECT_EQ(sdk_.Count("ShowInterstitial"), 1);
    EXPECT_TRUE(outcomes_.empty());
    sdk_.events.interstitialClosed.Emit();
    EXPECT_EQ(outcomes_, std::vector<std::string>{"reward"});
    EXPECT_TRUE(sdks().journal().Contains("level 20 rw at spin_lucky"));
}

// Closing a video without its reward runs neither action. The request stays stored, and the next
// interstitial to close pays it, even one requested from another place. The event then carries the
// stored placement, shop_mission, and not open_door.
TEST_F(AdsFacade, AVideoClosedEarlyPaysWhenTheNextInterstitialCloses) {
    sdk_.rewardedAvailable = true;
    Rewarded(14, where::shop_mission);
    sdk_.events.rewardedVideoClosed.Emit();
    EXPECT_TRUE(outcomes_.empty());
    EXPECT_EQ(facade_->adscount(), 0);

    PlayerPrefs::SetInt("cur_mission", 14);
    sdk_.interstitialReady = true;
    world_.Seconds(7.5f);
    Interstitial(14, where::open_door);
    sdk_.events.interstitialClosed.Emit();
    EXPECT_EQ(outcomes_, std::vector<std::string>{"reward"});
    // One for the interstitial request that passed, and one for the reward paid when it closed.
    EXPECT_EQ(facade_->adscount(), 2);
    EXPECT_TRUE(sdks().journal().Contains("level 14 rw at shop_mission"));
}

TEST_F(AdsFacade, WithNothingToShowTheFailureActionRunsAtOnceAndNothingIsCounted) {
    Rewarded(5, where::daily_reward);
    EXPECT_EQ(outcomes_, std::vector<std::string>{"fail"});
    EXPECT_EQ(facade_->adscount(), 0);
    EXPECT_TRUE(sdks().journal().events().empty());
}

TEST(AdsIdleLimit, ShortensWithTheMissionLevel) {
    // Levels on both sides of a step fix where the limit drops: 9 still gives 30 seconds and 10
    // already gives 20.
    const std::pair<int, float> cases[] = {{0, 30},  {9, 30},  {10, 20}, {19, 20}, {20, 18}, {29, 18},
                                           {30, 15}, {40, 12}, {49, 12}, {50, 10}, {99, 10}};
    for (const auto& [level, limit] : cases) {
        EXPECT_EQ(AdsAdapter::IdleLimitFor(level), limit) << "level " << level;
    }
}

TEST_F(AdsFacade, NobodyTouchingForLongerThanTheLimitRequestsANoTouchInterstitial) {
    // The idle limit follows MissionController::cur_mission, where 25 means 18 seconds, while the
    // mission gate reads the stored cur_mission. Both are set so that the request passes once the
    // limit is exceeded.
    MissionController::cur_mission = 25;
    PlayerPrefs::SetInt("cur_mission", 25);
    world_.Seconds(17.9f);
    InputFeed::TouchDown(0, 540.0f, 960.0f);
    world_.Frames(1);
    EXPECT_EQ(facade_->noTouchDuration(), 0.0f) << "a touch starts the idle time again";
    InputFeed::TouchUp(0, 540.0f, 960.0f);

    // Exactly 18 seconds is not yet longer than the limit; the two frames that follow carry the
    // idle time past it.
    world_.Seconds(18.0f);
    EXPECT_FALSE(sdks().journal().Contains("level 25 int at no_touch"));
    world_.Frames(2);
    EXPECT_TRUE(sdks().journal().Contains("level 25 int at no_touch"));
    EXPECT_LT(facade_->noTouchDuration(), 0.1f);

    // The idle time also starts again when the request does not pass the gates.
    PlayerPrefs::SetInt("cur_mission", 0);
    // The stored mission 0 now refuses the request, but the limit is still the 18 seconds of level
    // 25. Without a restart the idle time would read more than 18 here.
    world_.Seconds(18.1f);
    EXPECT_LT(facade_->noTouchDuration(), 0.2f);
}

TEST_F(AdsFacade, ASecondFacadeRemovesItself) {
    world_.Frames(1);
    const int loadsBefore = sdks().simulatedAppOpen()->loadCount();
    AdsAdapter* second = MakeFacade();
    GameObject* secondObject = &second->gameObject();
    // A Ref turns false once its object is destroyed, which a plain pointer cannot show. The
    // removal takes effect in the frame that follows.
    const Ref<GameObject> secondRef(secondObject);
    world_.Frames(1);
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(AdsAdapter::Instance.get(), facade_);
    EXPECT_EQ(sdk_.Count("Init(987654321)"), 1);
    EXPECT_EQ(sdks().simulatedAppOpen()->loadCount(), loadsBefore) << "the second one loads nothing";
}

// Part seconds round up, so 4.01 reads 5 s and 0.2 reads 1 s, and a time already past stays at 0
// s.
TEST(AdPanelCountdown, CountsWholeSecondsUpSoItNeverReadsZeroWhileTheAdRuns) {
    const std::vector<std::pair<double, std::string>> countdowns{
        {5.0, "5 s"}, {4.01, "5 s"}, {0.2, "1 s"}, {0.0, "0 s"}, {-1.0, "0 s"}};
    for (const auto& [seconds, text] : countdowns) {
        EXPECT_EQ(AdPanel::CountdownText(seconds), text) << seconds;
    }
}

TEST_F(AdsFacade, TheFirstFacadesPanelDrawsTheAdsAndAnotherFacadesPanelTakesNothingWithIt) {
    const auto addPanel = [](AdsAdapter& facade) {
        GameObject* canvas = GameObject::Create("AdCanvas", &facade.transform());
        auto* panel = canvas->AddComponent<AdPanel>();
        panel->panel = Ref<GameObject>(GameObject::Create("adPanel", &canvas->transform()));
        panel->panel->SetActive(false);
        return panel;
    };
    // The fixture's facade has no panel: this test's first facade replaces it.
    Object::Destroy(&facade_->transform().parent()->gameObject());
    // Destruction takes effect during the frame. While Instance is still held, a new facade would
    // count as the second one and remove itself.
    world_.Frames(1);
    ASSERT_FALSE(AdsAdapter::Instance);
    // Made the way a scene makes them: the panel beneath the facade before the facade wakes.
    GameObject* root = GameObject::Create("Ads");
    GameObject* holder = GameObject::Create("AdsAdapter", &root->transform());
    holder->SetActive(false);
    auto* facade = holder->AddComponent<AdsAdapter>();
    AdPanel* panel = addPanel(*facade);
    holder->SetActive(true);
    EXPECT_EQ(sdks().adScreen().overlay(), panel);

    // This facade wakes while Instance is held, so it goes and takes its own panel along; the
    // overlay must still be the first facade's panel.
    AdsAdapter* second = MakeFacade();
    addPanel(*second);
    world_.Frames(1);
    ASSERT_EQ(sdks().adScreen().overlay(), panel);

    ASSERT_TRUE(sdks().adScreen().Begin(sdk::AdFormat::kRewardedVideo, 0.0, [](bool) {}));
    EXPECT_TRUE(panel->panel->activeSelf());
    panel->Close();
    EXPECT_FALSE(sdks().adScreen().showing());
    EXPECT_FALSE(panel->panel->activeSelf());

    Object::Destroy(root);
    world_.Frames(1);
    EXPECT_EQ(sdks().adScreen().overlay(), nullptr) << "no ad may draw into a panel that is gone";
}

TEST_F(AdsFacade, LaterRunsPassTheStoredConsentAndStartAtOnceWithoutThePopup) {
    const auto setConsent = std::find(sdk_.calls.begin(), sdk_.calls.end(), "SetConsent(true)");
    const auto init = std::find(sdk_.calls.begin(), sdk_.calls.end(), "Init(987654321)");
    ASSERT_NE(setConsent, sdk_.calls.end());
    EXPECT_LT(setConsent, init);
    EXPECT_TRUE(world_.HasLog("KIVMediation SDK starts"));
    EXPECT_FALSE(world_.HasLog("no object template"));
}

TEST_F(AdsFacade, ASdkErrorIsLoggedAndNeverReachesTheCaller) {
    class Throwing final : public sdk::AttributionSdk {
      public:
        bool IsStopped() const override { return false; }
        void SendEvent(const std::string&, const std::map<std::string, std::string>&) override {
            throw std::runtime_error("attribution is down");
        }
        void StartAdRevenue() override {}
        bool adRevenueStarted() const override { return true; }
        void LogAdRevenue(const sdk::AdRevenueReport&) override {}
    };
    sdks().SetAttribution(std::make_unique<Throwing>());
    // Nothing is caught here, so an exception that got out of LogAFAndFB would fail the test.
    AdsAdapter::LogAFAndFB("mission_3_start", "3", "3");
    EXPECT_TRUE(world_.HasLog("attribution is down"));
}

// Ads removed: interstitials stop, rewarded videos go on, and app-open ads still show on the
// simulated network whenever the game comes back to the foreground.
class AdsOnTheSimulatedNetwork : public testing::ServicesTest {};

TEST_F(AdsOnTheSimulatedNetwork, RemovedAdsStopInterstitialsOnly) {
    PlayerPrefs::SetInt("rate_gdpr", 1);
    PlayerPrefs::SetInt("bought_removeads", 1);
    PlayerPrefs::SetInt("cur_mission", 20);
    GameObject* holder = GameObject::Create("AdsAdapter");
    auto* facade = holder->AddComponent<AdsAdapter>();
    // This is past the 7 second gate, with mission 20 and an interstitial ready, so only the
    // removed ads can refuse the request below.
    world_.Seconds(10.0f);
    sdk::SimulatedAdMediation& network = *sdks().simulatedMediation();
    ASSERT_TRUE(network.IsInterstitialReady());

    facade->ShowInterstitial(20, where::player_dead);
    bool rewarded = false;
    facade->ShowRewardedVideo([&] { rewarded = true; }, nullptr, 20, where::hint);
    world_.Seconds(6.0f);
    EXPECT_FALSE(network.WasCalled("ShowInterstitial"));
    EXPECT_TRUE(rewarded);

    world_.world().SetApplicationPaused(true);
    world_.world().SetApplicationPaused(false);
    world_.Frames(3);
    EXPECT_TRUE(world_.HasLog("App State is Background"));
    EXPECT_TRUE(world_.HasLog("App State is Foreground"));
    EXPECT_TRUE(world_.HasLog("Displayed app open ad"));
    world_.Seconds(4.0f);
    EXPECT_TRUE(world_.HasLog("Closed app open ad"));
    EXPECT_EQ(sdks().simulatedAppOpen()->loadCount(), 2) << "a dismissed app-open ad loads the next";
    EXPECT_EQ(sdks().simulatedAppOpen()->lastAdUnitId(), "test-app-open-unit");
}

TEST_F(AdsOnTheSimulatedNetwork, AFailedAppOpenLoadLeavesNoAdAndIsNotRetried) {
    ASSERT_TRUE(sdks().SetAdsState("nofill"));
    PlayerPrefs::SetInt("rate_gdpr", 1);
    GameObject::Create("AdsAdapter")->AddComponent<AdsAdapter>();
    world_.Seconds(2.0f);
    EXPECT_TRUE(world_.HasLog("Failed to load the ad. (reason: No fill)"));
    EXPECT_FALSE(AppOpenAdManager::Instance().IsAdAvailable());
    world_.world().SetApplicationPaused(true);
    world_.world().SetApplicationPaused(false);
    world_.Seconds(2.0f);
    // Still the one load from the start: neither the failure nor the return to the foreground asks
    // for another, and with no ad loaded nothing is shown.
    EXPECT_EQ(sdks().simulatedAppOpen()->loadCount(), 1);
    EXPECT_EQ(sdks().simulatedAppOpen()->shownCount(), 0);
}

}  // namespace
}  // namespace tollip::game
