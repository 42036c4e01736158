/*
 * Checks the mediation adapter, its retry delays and its settings file. The adapter tests script
 * the network: they set what is available, make a request and emit the network's event, then read
 * which stored action ran and which loads were asked for. A rewarded request keeps its two actions
 * until an event uses them or a new request replaces them. The settings tests write the file, call
 * KIVMediation_Config and read the file back; the parsed settings are cached, so Forget has to
 * come before a read that should reach the disk.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "game/services/KIVMediation.h"
#include "game/services/KIVMediationConfig.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/KilledWriter.h"

namespace tollip::game {
namespace {

using testing::ScriptedMediation;

class MediationAdapter : public testing::ServicesTest {
  protected:
    // Setup registers with the scripted network before completion is emitted, so the first banner
    // and interstitial loads have already been requested when a test begins.
    MediationAdapter() : sdk_(Script()) {
        adapter_ = GameObject::Create("adapter")->AddComponent<KIVMediation_IS_Adapter>();
        adapter_->Setup(true);
        sdk_.events.initializationCompleted.Emit();
    }
    void Request() {
        adapter_->ShowRewardedAd([this] { outcomes_.push_back("complete"); },
                                 [this] { outcomes_.push_back("fail"); });
    }

    ScriptedMediation& sdk_;
    KIVMediation_IS_Adapter* adapter_ = nullptr;
    std::vector<std::string> outcomes_;
};

TEST_F(MediationAdapter, SetupStartsTheSdkWithTheBuildsAppKeyAndNeverLogsTheAdvertiserId) {
    EXPECT_EQ(sdk_.calls.front(), "SetMetaData(is_child_directed=false)");
    EXPECT_EQ(sdk_.Count("Init(987654321)"), 1);
    EXPECT_EQ(sdk_.Count("LoadBanner"), 1);
    EXPECT_EQ(sdk_.Count("LoadInterstitial"), 1);
    EXPECT_EQ(adapter_->inter_status, ads_status::loading);
    EXPECT_FALSE(world_.HasLog("aaaa-advertiser-id-bbbb"));
    EXPECT_TRUE(world_.HasLog(MaskAdvertiserId("aaaa-advertiser-id-bbbb")));
}

// How a rewarded request ends, by what the network has and what it then reports.
TEST_F(MediationAdapter, RewardedRequestEndsInExactlyTheActionItsOutcomeCalls) {
    struct Case {
        const char* name;
        bool rewarded;
        bool interstitial;
        // A plain function pointer is enough because the lambdas capture nothing; each receives
        // the events of the network under test and emits the one that ends its case.
        void (*report)(sdk::AdMediationEvents&);
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"video watched", true, false, [](auto& e) { e.rewardedVideoRewarded.Emit({}); }, {"complete"}},
        {"video fails to show", true, false, [](auto& e) { e.rewardedVideoShowFailed.Emit({}); }, {"fail"}},
        {"video closed before the reward", true, false, [](auto& e) { e.rewardedVideoClosed.Emit(); }, {}},
        {"backup interstitial closed",
         false,
         true,
         [](auto& e) { e.interstitialClosed.Emit(); },
         {"complete"}},
        {"backup interstitial fails",
         false,
         true,
         [](auto& e) { e.interstitialShowFailed.Emit({}); },
         {"fail"}},
    };
    for (const Case& c : cases) {
        outcomes_.clear();
        sdk_.rewardedAvailable = c.rewarded;
        sdk_.interstitialReady = c.interstitial;
        Request();
        EXPECT_TRUE(outcomes_.empty()) << c.name << ": nothing ends before the network reports";
        c.report(sdk_.events);
        EXPECT_EQ(outcomes_, c.expected) << c.name;
        // With nothing to show, a new request ends at once and drops whatever stayed stored.
        sdk_.rewardedAvailable = sdk_.interstitialReady = false;
        adapter_->ShowRewardedAd(nullptr, nullptr);
    }
    // Three cases had a video and two an interstitial. The empty request that closes each round
    // adds no show of its own.
    EXPECT_EQ(sdk_.Count("ShowRewardedVideo"), 3);
    EXPECT_EQ(sdk_.Count("ShowInterstitial"), 2);
}

TEST_F(MediationAdapter, NothingToShowFailsAtOnceAndKeepsNothingForALaterClose) {
    Request();
    EXPECT_EQ(outcomes_, std::vector<std::string>{"fail"});
    // Neither action of the failed request may stay stored, or this close would pay for an ad that
    // was not shown.
    sdk_.events.interstitialClosed.Emit();
    EXPECT_EQ(outcomes_, std::vector<std::string>{"fail"});
}

TEST_F(MediationAdapter, BackupInterstitialPaysOnceThoughItClosesTwice) {
    sdk_.interstitialReady = true;
    Request();
    sdk_.events.interstitialClosed.Emit();
    sdk_.events.interstitialClosed.Emit();
    EXPECT_EQ(outcomes_, std::vector<std::string>{"complete"});
    // One load from the setup and one for each of the two closes; the second close loads again
    // although it has nothing left to pay.
    EXPECT_EQ(sdk_.Count("LoadInterstitial"), 3) << "every close loads the next interstitial";
}

TEST_F(MediationAdapter, VideoClosedEarlyPaysOnTheNextInterstitialCloseUnlessReplaced) {
    sdk_.rewardedAvailable = true;
    Request();
    sdk_.events.rewardedVideoClosed.Emit();
    EXPECT_TRUE(outcomes_.empty());
    sdk_.interstitialReady = true;
    adapter_->ShowInterstitial();  // an interstitial of the facade's own
    sdk_.events.interstitialClosed.Emit();
    EXPECT_EQ(outcomes_, std::vector<std::string>{"complete"});

    outcomes_.clear();
    Request();
    sdk_.events.rewardedVideoClosed.Emit();
    // Replaces the request whose video was closed early, so the first complete action is dropped.
    // The interstitial that closes next then pays the second request alone, which shows that one
    // request is stored at a time.
    adapter_->ShowRewardedAd([this] { outcomes_.push_back("second"); }, nullptr);
    sdk_.events.interstitialClosed.Emit();
    EXPECT_EQ(outcomes_, std::vector<std::string>{"second"});
}

TEST(LoadRetry, DelayStartsAtOneSecondDoublesToAMinuteAndResetsOnSuccess) {
    LoadRetry retry;
    std::vector<double> delays;
    for (int i = 0; i < 9; ++i) {
        delays.push_back(retry.NextDelay());
    }
    // The delay doubles up to 32; the next step would be 64 and is held at 60 from then on.
    EXPECT_EQ(delays, (std::vector<double>{1, 2, 4, 8, 16, 32, 60, 60, 60}));
    retry.Succeeded();
    EXPECT_EQ(retry.NextDelay(), 1.0);
}

TEST_F(MediationAdapter, FailedLoadsAreRetriedLaterNotAtOnce) {
    const int loadsBefore = sdk_.Count("LoadInterstitial");
    sdk_.events.interstitialLoadFailed.Emit({509, "No fill"});
    EXPECT_EQ(adapter_->inter_status, ads_status::not_ready);
    EXPECT_EQ(sdk_.Count("LoadInterstitial"), loadsBefore);
    world_.Seconds(1.1f);
    EXPECT_EQ(sdk_.Count("LoadInterstitial"), loadsBefore + 1);
    sdk_.events.interstitialLoadFailed.Emit({509, "No fill"});
    // The second failure in a row waits 2 seconds, so nothing is loaded after 1.1. One more second
    // makes 2.1 and brings the retry.
    world_.Seconds(1.1f);
    EXPECT_EQ(sdk_.Count("LoadInterstitial"), loadsBefore + 1) << "the second wait is two seconds";
    world_.Seconds(1.0f);
    EXPECT_EQ(sdk_.Count("LoadInterstitial"), loadsBefore + 2);

    sdk_.events.bannerLoadFailed.Emit({606, "No fill"});
    EXPECT_EQ(adapter_->banner_status, ads_status::load_failed);
    // The banner's first failure waits 1 second although the interstitial has already failed
    // twice, so the two formats keep separate delays. The count of 2 includes the load from the
    // setup.
    world_.Seconds(1.1f);
    EXPECT_EQ(sdk_.Count("LoadBanner"), 2);
}

TEST_F(MediationAdapter, AnImpressionWithoutRevenueReportsZeroDollars) {
    StartAnalytics();
    sdks().attribution().StartAdRevenue();
    // The revenue is left unset on purpose. One impression makes two events, the first for
    // analytics with the number 0.0 and the second for attribution with the text 0.
    sdk::ImpressionData data;
    data.adNetwork = "network";
    data.adUnit = "rewarded_video";
    data.instanceName = "Default";
    sdk_.events.impressionSuccess.Emit(data);
    sdk_.events.impressionSuccess.Emit(std::nullopt);

    const std::vector<sdk::JournalEvent>& events = sdks().journal().events();
    ASSERT_EQ(events.size(), 2u) << "an impression without data is only logged";
    EXPECT_EQ(events[0].name, "ad_impression");
    EXPECT_EQ(events[0].params.dump(),
              R"({"ad_platform":"ironSource","ad_source":"network","ad_unit_name":"rewarded_video",)"
              R"("ad_format":"Default","value":0.0,"currency":"USD"})");
    EXPECT_EQ(events[1].params["mediation_network"], "ironsource");
    EXPECT_EQ(events[1].params["value"], "0");
    EXPECT_EQ(events[1].params["currency"], "USD");
}

TEST_F(MediationAdapter, WithoutAnAppKeyInTheBuildTheSdkIsNotStarted) {
    std::ofstream(contentDir() / "build_settings.json") << R"({ "mediation_network_name": "ironSource" })";
    // Setting the content root again makes the build settings just written the ones in use; they
    // name the network but hold no app key.
    EXPECT_TRUE(Assets::SetContentRoot(contentDir().string()));
    ScriptedMediation& sdk = Script();
    auto* adapter = GameObject::Create("adapter2")->AddComponent<KIVMediation_IS_Adapter>();
    adapter->Setup(true);
    EXPECT_EQ(sdk.Count("Init()"), 0);
    EXPECT_TRUE(world_.HasLog("build_settings.json: no setting 'mediation_app_key'"));
}

// --- the settings file ---------------------------------------------------------------------

class MediationSettings : public testing::ServicesTest {
  protected:
    // Settings cached by an earlier test would hide the file, so they are dropped first. The
    // folder has to exist as well, because an ofstream does not create one.
    MediationSettings() {
        KIVMediation_Config::Forget();
        std::filesystem::create_directories(
            std::filesystem::path(KIVMediation_Config::FilePath()).parent_path());
    }
    ~MediationSettings() override { KIVMediation_Config::Forget(); }
    void WriteFile(const std::string& text) { std::ofstream(KIVMediation_Config::FilePath()) << text; }
    // Gives an empty string when the file does not exist, which the case without a file relies on.
    std::string ReadFile() const {
        std::ifstream file(KIVMediation_Config::FilePath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }
};

// The exact bytes of a file of defaults, with the order of the keys and the closing newline, since
// the tests compare whole texts.
constexpr const char* kDefaults =
    R"({"fmediationVersion":"v2.6","enableLogData4Game":false,"ironsource":{"ironsource_key_android":"",)"
    R"("ironsource_key_ios":""},"max":{"MaxSdkKey":"","InterstitialAdUnitId":"","RewardedAdUnitId":"",)"
    R"("RewardedInterstitialAdUnitId":"","BannerAdUnitId":"","MRecAdUnitId":""}})"
    "\n";

TEST_F(MediationSettings, TheAuthoredPathIsAFileOfTheContentFolder) {
    EXPECT_EQ(KIVMediation_Config::FilePath(),
              (contentDir() / "1KIVMediationSDK/Resources/kiv_mediation_config.txt").string());
}

TEST_F(MediationSettings, AnEmptyFileIsWrittenBackWithItsDefaults) {
    WriteFile("");
    const ConfigResult<KIVMediation_Config::config> read = KIVMediation_Config::ValidateConfig();
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value.fmediationVersion, "v2.6");
    EXPECT_EQ(ReadFile(), kDefaults);
}

TEST_F(MediationSettings, TheShippedFileHoldsTheDefaults) {
    std::ifstream shipped(std::string(TOLLIP_SOURCE_DIR) +
                          "/content/1KIVMediationSDK/Resources/kiv_mediation_config.txt");
    std::stringstream text;
    text << shipped.rdbuf();
    EXPECT_EQ(text.str(), kDefaults);
}

TEST_F(MediationSettings, ChangesKeepTheOtherSettingsAndCopiesChangeNothing) {
    WriteFile(R"({"fmediationVersion":"v3.0","max":{"MaxSdkKey":"k"}})");
    ASSERT_TRUE(KIVMediation_Config::ConfigIronsource("android", "ios").ok());
    ASSERT_TRUE(KIVMediation_Config::SetLogData4Game(true).ok());
    // The getter hands out a copy: the change made to it below must not show up in the later read,
    // where the key is still k.
    ConfigResult<KIVMediation_Config::maxConfig> max = KIVMediation_Config::GetMaxConfig();
    max.value.MaxSdkKey = "changed copy";

    // Without this the read could be answered from memory, and a change that was not written to
    // the file would go unnoticed.
    KIVMediation_Config::Forget();
    const ConfigResult<KIVMediation_Config::config> read = KIVMediation_Config::ValidateConfig();
    ASSERT_TRUE(read.ok()) << read.error;
    EXPECT_EQ(read.value.fmediationVersion, "v3.0");
    EXPECT_TRUE(read.value.enableLogData4Game);
    EXPECT_EQ(read.value.ironsource.ironsource_key_android, "android");
    EXPECT_EQ(read.value.ironsource.ironsource_key_ios, "ios");
    EXPECT_EQ(read.value.max.MaxSdkKey, "k");
}

// Kept at namespace scope because a case holds only a pointer into it. The 200000 open brackets
// must be refused for their depth, before a parser that recurses for each level runs out of stack.
const std::string kDeepNesting = "{\"max\": " + std::string(200000, '[');

TEST_F(MediationSettings, AMissingOrMalformedFileIsAnErrorForTheCallerAndIsLeftAlone) {
    struct Case {
        const char* text;  // null: no file
        const char* error;
    };
    const Case cases[] = {
        {nullptr, "kiv_mediation_config.txt: cannot be read"},
        {"{\"fmediationVersion\":\n\"v2.6\",,}", "kiv_mediation_config.txt:2: malformed JSON"},
        {"[1, 2]", "expected one JSON object"},
        {R"({"enableLogData4Game":"yes"})", "\"enableLogData4Game\" must be true or false"},
        {R"({"max":{"BannerAdUnitId":7}})", "\"max\" → \"BannerAdUnitId\" must be a string"},
        {"{\"fmediationVersion\": 1e400}", "kiv_mediation_config.txt:1: malformed JSON: number overflow"},
        {kDeepNesting.c_str(), "kiv_mediation_config.txt:1: malformed JSON: values nest deeper"},
    };
    for (const Case& c : cases) {
        KIVMediation_Config::Forget();
        std::filesystem::remove(KIVMediation_Config::FilePath());
        if (c.text != nullptr) {
            WriteFile(c.text);
        }
        // A change has to read the file first, so the fault shows up here as a failed write. The
        // file must then be the same as before, byte for byte, or still be missing.
        const ConfigStatus status = KIVMediation_Config::SetSdkVersion("v9");
        EXPECT_NE(status.error.find(c.error), std::string::npos) << status.error;
        EXPECT_FALSE(KIVMediation_Config::GetIronsourceConfig().ok());
        EXPECT_EQ(ReadFile(), c.text != nullptr ? c.text : "")
            << "a file that cannot be read is not replaced";
    }
}

// The file was once emptied and rewritten in place: a run killed in between read back defaults.
TEST_F(MediationSettings, AWriterKilledMidWriteLeavesTheOldSettingsOrTheNew) {
    WriteFile("");
    // Gives the file a version made of v and a number before any writer starts, so that the stoi
    // below has a number to read even if a writer dies before its first write lands.
    ASSERT_TRUE(KIVMediation_Config::SetSdkVersion("v0").ok());
    for (int round = 0; round < 20; ++round) {
        const tollip::testing::KilledWriter writer = tollip::testing::KillWriterAfter(
            1 + round % 5, 1,
            [](int32_t i) { return KIVMediation_Config::SetSdkVersion("v" + std::to_string(i)).ok(); });
        ASSERT_TRUE(writer.killed) << "round " << round << ": a write failed";
        KIVMediation_Config::Forget();
        const ConfigResult<KIVMediation_Config::config> read = KIVMediation_Config::ValidateConfig();
        ASSERT_TRUE(read.ok()) << "round " << round << ": " << read.error;
        ASSERT_EQ(read.value.fmediationVersion.rfind('v', 0), 0u) << read.value.fmediationVersion;
        // A write that was acknowledged must survive the kill, so an older number is a loss. A
        // higher one is allowed, because the writer can die after a write has landed and before it
        // is acknowledged.
        EXPECT_GE(std::stoi(read.value.fmediationVersion.substr(1)), writer.lastAcknowledged)
            << "round " << round;
        KIVMediation_Config::Forget();
    }
}

}  // namespace
}  // namespace tollip::game
