/*
 * Drives the SDK layer through simulated ad networks, app-open ads, an event journal and the
 * settings reader, and checks what each reports. Loads and shows give their results through later
 * callbacks, so the tests move a TestWorld forward by frames or seconds before they look. The SDKs
 * are reached through SdkSystem::Current() once a world exists. SdkOptions and the content root
 * outlive a world, so a test sets its options before making one and puts them back afterwards.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/BuildSettings.h"
#include "engine/sdk/Sdks.h"
#include "tests/support/TestWorld.h"

namespace tollip::sdk {
namespace {

// A callback is delivered once the time given to Drain has reached its due time; among those due
// together, the one posted first goes first. One posted from inside a callback waits for the next
// Drain even if it is already due, so a callback that keeps posting itself cannot trap Drain in a
// loop.
TEST(CallbackQueue, DeliversDueCallbacksInTimeThenPostingOrderAndDefersThosePostedWhileDraining) {
    CallbackQueue queue;
    std::vector<std::string> order;
    // Posted before all the others but due last, so delivery by posting order alone would fail
    // here.
    queue.Post(1.0, [&] { order.push_back("late"); });
    queue.Post(0.0, [&] { order.push_back("first"); });
    queue.Post(0.0, [&] {
        order.push_back("second");
        queue.Post(0.0, [&] { order.push_back("posted while draining"); });
    });
    queue.Drain(0.5);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    // The time has not moved since the last call; only the callback that was held back is
    // delivered.
    queue.Drain(0.5);
    queue.Drain(1.0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "posted while draining", "late"}));
}

// Each name is parsed and turned back into text, so the parser and AdProfileName cannot drift
// apart.
TEST(AdProfile, ParsesEveryProfileNameAndExplainsAnUnknownOne) {
    for (const char* name : {"fill", "nofill", "fail", "slow"}) {
        const std::optional<AdProfile> profile = ParseAdProfile(name);
        ASSERT_TRUE(profile.has_value()) << name;
        EXPECT_STREQ(AdProfileName(*profile), name);
    }
    std::string error;
    EXPECT_FALSE(ParseAdProfile("always", &error).has_value());
    EXPECT_NE(error.find("always"), std::string::npos);
}

TEST(SdkOptions, TheCommandLineProfileGovernsTheNetworksOfEveryNewWorld) {
    // Set before the world is made, because a new world's network takes its profile from these
    // options.
    ASSERT_TRUE(SdkOptions::SetAdsProfile("slow"));
    {
        testing::TestWorld world;
        EXPECT_EQ(SdkSystem::Current().simulatedMediation()->profile(), AdProfile::kSlow);
    }
    EXPECT_FALSE(SdkOptions::SetAdsProfile("sometimes"));
    EXPECT_EQ(SdkOptions::Get().adsProfile, AdProfile::kSlow) << "a bad name changes nothing";
    // The options are shared by the whole process, so the profile is put back for the tests that
    // follow.
    SdkOptions::Get().adsProfile = AdProfile::kFill;
}

// A started simulated network in a headless world, with every event it raises written down.
class SimulatedNetwork : public ::testing::Test {
  protected:
    // world_ is already built here, so Current() is the system that belongs to it. The handlers
    // are subscribed before Init so that no early event is missed, and the second that follows
    // lets the network finish starting; by then a rewarded video is available without being asked
    // for.
    void SetUp() override {
        system_ = &SdkSystem::Current();
        mediation_ = system_->simulatedMediation();
        AdMediationEvents& events = mediation_->events;
        events.interstitialReady.Subscribe([this] { seen_.push_back("inter ready"); });
        events.interstitialLoadFailed.Subscribe(
            [this](const AdError&) { seen_.push_back("inter load failed"); });
        events.interstitialShowFailed.Subscribe(
            [this](const AdError&) { seen_.push_back("inter show failed"); });
        events.interstitialClosed.Subscribe([this] { seen_.push_back("inter closed"); });
        events.rewardedVideoRewarded.Subscribe(
            [this](const RewardPlacement&) { seen_.push_back("rewarded"); });
        events.rewardedVideoClosed.Subscribe([this] { seen_.push_back("rw closed"); });
        events.impressionSuccess.Subscribe([this](const std::optional<ImpressionData>& data) {
            // Both the data and the revenue within it may be absent, so both are checked before an
            // impression counts as paid.
            seen_.push_back(data && data->revenue ? "impression with revenue" : "impression");
        });
        mediation_->Init("123456789");
        world_.Seconds(1.0f);
    }
    // Looks through everything raised since SetUp. The list is never cleared, so this tells that
    // something happened at some point, not how often or when.
    bool Saw(const std::string& what) const {
        return std::find(seen_.begin(), seen_.end(), what) != seen_.end();
    }

    testing::TestWorld world_;
    SdkSystem* system_ = nullptr;
    SimulatedAdMediation* mediation_ = nullptr;
    std::vector<std::string> seen_;
};

TEST_F(SimulatedNetwork, AnInterstitialLoadsShowsForAFewSecondsAndClosesByItself) {
    ASSERT_TRUE(mediation_->initialized());
    mediation_->LoadInterstitial();
    EXPECT_FALSE(mediation_->IsInterstitialReady()) << "a load is never finished inside the call";
    world_.Seconds(1.0f);
    ASSERT_TRUE(mediation_->IsInterstitialReady());
    mediation_->ShowInterstitial();
    // Showing is also answered later: a couple of frames pass before the impression is looked for.
    world_.Frames(2);
    EXPECT_TRUE(system_->adScreen().showing());
    EXPECT_TRUE(Saw("impression with revenue"));
    EXPECT_FALSE(Saw("inter closed"));
    // The length comes from AdScreen itself, so the test still fits if the duration changes; the
    // extra tenth carries it past the end.
    world_.Seconds(static_cast<float>(AdScreen::DurationOf(AdFormat::kInterstitial)) + 0.1f);
    EXPECT_TRUE(Saw("inter closed"));
    EXPECT_FALSE(mediation_->IsInterstitialReady()) << "a shown interstitial is used up";
}

TEST_F(SimulatedNetwork, ARewardedVideoPaysWhenWatchedAndNotWhenClosedEarly) {
    // No load is asked for here: rewarded videos are fetched by the network itself, first after
    // Init and again after each close.
    ASSERT_TRUE(mediation_->IsRewardedVideoAvailable());
    mediation_->ShowRewardedVideo();
    world_.Frames(2);
    // Closed after two frames, long before the video's full length, so the close is reported but
    // no reward is.
    system_->adScreen().Close();
    world_.Frames(2);
    EXPECT_TRUE(Saw("rw closed"));
    EXPECT_FALSE(Saw("rewarded"));

    world_.Seconds(1.0f);
    ASSERT_TRUE(mediation_->IsRewardedVideoAvailable()) << "the next video loads after a close";
    mediation_->ShowRewardedVideo();
    world_.Seconds(static_cast<float>(AdScreen::DurationOf(AdFormat::kRewardedVideo)) + 0.1f);
    EXPECT_TRUE(Saw("rewarded"));
}

// A full-screen ad covers the game as on a phone: game time stands still while the ad's own
// clock counts, the stick held as it came up is let go, and the game runs on once it closes,
// whether by itself or by its close button.
TEST_F(SimulatedNetwork, AFullScreenAdHoldsTheGameUntilItCloses) {
    // Both rounds run in the same world, so the second also shows that the first left the game
    // running and the network able to load again.
    for (const bool closedByButton : {false, true}) {
        SCOPED_TRACE(closedByButton ? "closed by its button" : "closed by itself");
        mediation_->LoadInterstitial();
        world_.Seconds(1.0f);
        ASSERT_TRUE(mediation_->IsInterstitialReady());
        InputFeed::HoldJoystick(Vec2(0.0f, 1.0f));
        world_.Frames(1);
        mediation_->ShowInterstitial();
        // No frame has run since the show, so the stick is let go within the call itself.
        EXPECT_EQ(Input::movementAxis(), Vec2(0.0f)) << "the finger is off the stick";
        // Both clocks are read after the show and must not move until the ad has closed.
        const float gameTime = Time::time();
        const float fixedTime = Time::fixedTime();
        world_.Seconds(1.0f);
        EXPECT_TRUE(world_.world().gameHeld());
        EXPECT_EQ(Time::time(), gameTime);
        EXPECT_EQ(Time::fixedTime(), fixedTime);
        // World frames go on while the game is held, but each gives game code a step of zero.
        EXPECT_EQ(Time::deltaTime(), 0.0f);
        if (closedByButton) {
            system_->adScreen().Close();
        }
        // Waits for either way of closing. The limit of 600 frames turns an ad that never closes
        // into a failed check instead of a hang.
        for (int frame = 0; frame < 600 && system_->adScreen().showing(); ++frame) {
            world_.Frames(1);
        }
        EXPECT_FALSE(system_->adScreen().showing());
        EXPECT_EQ(Time::time(), gameTime);
        world_.Seconds(0.5f);
        EXPECT_FALSE(world_.world().gameHeld());
        // The clock goes on from where it stopped, without catching up on the time spent in the
        // ad. The tolerance leaves room for about a frame.
        EXPECT_NEAR(Time::time(), gameTime + 0.5f, 0.02f);
        world_.Seconds(30.0f);  // past the interval between interstitials
    }
}

TEST_F(SimulatedNetwork, ProfilesDecideFillAndFailure) {
    // With this profile the load itself fails, so there is never anything to show.
    ASSERT_TRUE(system_->SetAdsState("nofill"));
    mediation_->LoadInterstitial();
    world_.Seconds(1.0f);
    EXPECT_TRUE(Saw("inter load failed"));

    // Here the load succeeds and the failure comes only at the show, so a caller has to handle
    // both events.
    ASSERT_TRUE(system_->SetAdsState("fail"));
    mediation_->LoadInterstitial();
    world_.Seconds(1.0f);
    ASSERT_TRUE(mediation_->IsInterstitialReady());
    mediation_->ShowInterstitial();
    world_.Frames(2);
    EXPECT_TRUE(Saw("inter show failed"));
    EXPECT_FALSE(system_->adScreen().showing());

    EXPECT_FALSE(system_->SetAdsState("sometimes"));
}

TEST(SimulatedAppOpen, LoadsAnAdThatShowsOnceAndReportsTheApplicationState) {
    testing::TestWorld world;
    SdkSystem& system = SdkSystem::Current();
    std::shared_ptr<AppOpenAd> loaded;
    // The callback gets either an ad or an error. The ad is kept in a shared pointer outside,
    // since the test needs it long after the callback has returned.
    system.appOpen().Load(
        "unit", ScreenOrientation::kPortrait,
        [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError>) { loaded = std::move(ad); });
    std::vector<std::string> states;
    system.appOpen().appStateChanged.Subscribe(
        [&](AppState state) { states.push_back(AppStateName(state)); });
    world.Seconds(1.0f);
    ASSERT_NE(loaded, nullptr);

    int dismissed = 0;
    int failed = 0;
    // The handlers sit on the ad itself and are set before Show, so its first showing is already
    // reported to them.
    loaded->OnAdDidDismissFullScreenContent = [&] { dismissed += 1; };
    loaded->OnAdFailedToPresentFullScreenContent = [&](const AdError&) { failed += 1; };
    loaded->Show();
    world.Seconds(4.0f);
    EXPECT_EQ(dismissed, 1);
    // The same ad object is shown a second time without a new load; the refusal arrives through
    // the failure handler.
    loaded->Show();
    world.Frames(2);
    EXPECT_EQ(failed, 1) << "an app-open ad shows only once";

    // Both changes happen before a frame runs, and still each is reported, in order, rather than
    // cancelling out.
    world.world().SetApplicationPaused(true);
    world.world().SetApplicationPaused(false);
    world.Frames(2);
    EXPECT_EQ(states, (std::vector<std::string>{"Background", "Foreground"}));
}

TEST(EventJournal, AppendsOneJsonLinePerEventAndKeepsThemInMemory) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tollip_sdk_journal_test_" + std::to_string(::getpid()));
    // The journal appends to its file, so lines left by an earlier run would spoil the count
    // below.
    std::filesystem::remove_all(dir);
    // Set before the world is made, so that its journal writes into this folder.
    SdkOptions::Get().dataDirectory = dir.string();
    {
        testing::TestWorld world;
        SdkSystem& system = SdkSystem::Current();
        system.attribution().SendEvent("unique_user", {{"3", "3"}});
        system.analytics().Start();
        // Analytics is not ready straight after Start, and an event logged now is dropped: it
        // shows neither in memory nor in the file. The attribution event above needs no such wait.
        system.analytics().LogEvent("too early", {});
        world.Seconds(1.0f);
        system.analytics().LogEvent("ad_impression", {{"value", 0.5}, {"currency", std::string("USD")}});
        EXPECT_EQ(system.journal().Names("analytics"), (std::vector<std::string>{"ad_impression"}));
    }
    SdkOptions::Get().dataDirectory.clear();
    // Read only after the world has gone out of scope, so its journal has finished with the file.
    std::ifstream file(dir / "events.jsonl");
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    // Two lines for three events sent, with both SDKs writing to the same file in the order of the
    // calls. The number 0.5 stays a number in the JSON and the string is quoted.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], R"({"sdk":"attribution","name":"unique_user","params":{"3":"3"}})");
    EXPECT_EQ(lines[1],
              R"({"sdk":"analytics","name":"ad_impression","params":{"value":0.5,"currency":"USD"}})");
    std::filesystem::remove_all(dir);
}

// The issued values the SDK adapters start with come through the platform's one reader.
TEST(BuildSettingsReader, ReadsStringsAndNamesTheFileWhenItCannot) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tollip_sdk_settings_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // Replaces the one settings file and sets the content root again, so the next read belongs to
    // the new text.
    const auto write = [&](const std::string& text) {
        std::ofstream(dir / "build_settings.json") << text;
        EXPECT_TRUE(Assets::SetContentRoot(dir.string()));
    };
    struct Case {
        const char* text;
        const char* key;
        // Looked for in the value when found is true and in the error message otherwise.
        const char* expectedValueOrError;
        bool found;
    };
    const Case cases[] = {
        {"{ // our keys\n \"mediation_app_key\": \"123456789\" }", "mediation_app_key", "123456789", true},
        {"{ \"mediation_app_key\": \"1\" }", "app_open_ad_unit_id", "no setting 'app_open_ad_unit_id'",
         false},
        {"{ \"mediation_app_key\": 123 }", "mediation_app_key", "is not a string", false},
        {"{\n\n \"mediation_app_key\": }", "mediation_app_key", "build_settings.json:3: malformed JSON",
         false},
    };
    for (const Case& c : cases) {
        write(c.text);
        std::string error;
        const std::optional<std::string> value = BuildSettings::Get(c.key, &error);
        EXPECT_EQ(value.has_value(), c.found) << c.text;
        EXPECT_NE((c.found ? *value : error).find(c.expectedValueOrError), std::string::npos) << error;
    }
    std::filesystem::remove(dir / "build_settings.json");
    // A content root without a settings file is accepted; the error comes only when a setting is
    // asked for.
    EXPECT_TRUE(Assets::SetContentRoot(dir.string()));
    std::string error;
    EXPECT_FALSE(BuildSettings::Get("mediation_app_key", &error).has_value());
    EXPECT_NE(error.find("cannot be read"), std::string::npos);
    // The real root is restored before the folder is removed, so that later tests find the game's
    // own content.
    EXPECT_TRUE(Assets::SetContentRoot(TOLLIP_SOURCE_DIR "/content"));
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace tollip::sdk
