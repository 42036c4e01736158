#pragma once
// What the services tests share: a headless world on a fresh, in-memory preference store, whose
// build settings come from a temporary content folder (object templates still come from the
// repository's), and a scripted mediation SDK in place of the simulated network, whose readiness
// the test sets and whose events the test raises.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/assets/Assets.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "game/missions/MissionController.h"
#include "game/services/AdsAdapter.h"
#include "tests/support/TestWorld.h"

namespace tollip::game::testing {

class ScriptedMediation final : public sdk::AdMediationSdk {
  public:
    bool interstitialReady = false;
    bool rewardedAvailable = false;
    std::vector<std::string> calls;

    // Compares whole strings, arguments included: after Init("42") the entry is "Init(42)", so
    // Count("Init(42)") is 1 and Count("Init") is 0.
    int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }

    void SetMetaData(const std::string& key, const std::string& value) override {
        calls.push_back("SetMetaData(" + key + "=" + value + ")");
    }
    void ShouldTrackNetworkState(bool) override { calls.push_back("ShouldTrackNetworkState"); }
    void SetClientSideCallbacks(bool) override { calls.push_back("SetClientSideCallbacks"); }
    void SetConsent(bool consent) override {
        calls.push_back(consent ? "SetConsent(true)" : "SetConsent(false)");
    }
    std::string AdvertiserId() const override { return "aaaa-advertiser-id-bbbb"; }
    void ValidateIntegration() override { calls.push_back("ValidateIntegration"); }
    void Init(const std::string& appKey) override { calls.push_back("Init(" + appKey + ")"); }
    bool initialized() const override { return true; }
    void LoadBanner(sdk::BannerSize, sdk::BannerPosition) override { calls.push_back("LoadBanner"); }
    void DisplayBanner() override { calls.push_back("DisplayBanner"); }
    void HideBanner() override { calls.push_back("HideBanner"); }
    void LoadInterstitial() override { calls.push_back("LoadInterstitial"); }
    bool IsInterstitialReady() const override { return interstitialReady; }
    // Only notes the call: the ready flag stays as the test set it and no event follows, so a test
    // that needs the ad to open or close must raise that itself.
    void ShowInterstitial() override { calls.push_back("ShowInterstitial"); }
    bool IsRewardedVideoAvailable() const override { return rewardedAvailable; }
    void ShowRewardedVideo() override { calls.push_back("ShowRewardedVideo"); }
    void OnApplicationPause(bool) override { calls.push_back("OnApplicationPause"); }
};

class ServicesTest : public ::testing::Test {
  protected:
    ServicesTest() {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        contentDir_ = std::filesystem::temp_directory_path() /
                      (std::string("tollip_services_") + test->test_suite_name() + "_" + test->name() + "_" +
                       std::to_string(::getpid()));
        std::filesystem::remove_all(contentDir_);
        std::filesystem::create_directories(contentDir_);
        // The game's resources and layers beside build settings of the test's own.
        const std::filesystem::path repository = TOLLIP_SOURCE_DIR "/content";
        std::filesystem::copy(repository / "resources", contentDir_ / "resources",
                              std::filesystem::copy_options::recursive);
        std::filesystem::copy_file(repository / "layers.json", contentDir_ / "layers.json");
        std::ofstream(contentDir_ / "build_settings.json")
            << R"({ "mediation_app_key": "987654321", "mediation_network_name": "ironSource",)"
            << R"( "app_open_ad_unit_id": "test-app-open-unit", "store_key": "test-store-key",)"
            << R"( "iap_remove_ads_id": "test.remove.ads", "iap_buy_item_id": "test.buyitem3" })";
        EXPECT_TRUE(Assets::SetContentRoot(contentDir_.string()));
        // Every key missing, as on a fresh installation.
        PlayerPrefs::UseInMemory();
        MissionController::cur_mission = 0;
        AppOpenAdManager::Instance().Reset();
    }
    ~ServicesTest() override {
        PlayerPrefs::UseInMemory();
        MissionController::cur_mission = 0;
        AppOpenAdManager::Instance().Reset();
        EXPECT_TRUE(Assets::SetContentRoot(TOLLIP_SOURCE_DIR "/content"));
        std::filesystem::remove_all(contentDir_);
    }

    // Installs a scripted mediation SDK in place of the simulated one.
    ScriptedMediation& Script() {
        auto scripted = std::make_unique<ScriptedMediation>();
        // The reference is taken before the move, because scripted gives up the object there. It
        // stays usable only as long as the SDK system keeps this mediation.
        ScriptedMediation& ref = *scripted;
        sdks().SetMediation(std::move(scripted));
        return ref;
    }
    sdk::SdkSystem& sdks() { return sdk::SdkSystem::Current(); }
    std::vector<std::string> Events(const std::string& sdkName) { return sdks().journal().Names(sdkName); }
    // Started, as the cloud-service start-up leaves it.
    void StartAnalytics() {
        sdks().analytics().Start();
        world_.Seconds(0.5f);
    }

    const std::filesystem::path& contentDir() const { return contentDir_; }

    std::filesystem::path contentDir_;
    // Built before the constructor body and destroyed after the destructor body, so the folder set
    // in the body overrides what the world chose, and the resets run while the world still exists.
    tollip::testing::TestWorld world_;
};

}  // namespace tollip::game::testing
