/*
 * Checks that analytics waits for the dependency check and that the device's push topics follow
 * its language and time zone. FireBaseRemote runs the check, and once it succeeds events flow and
 * the topics are joined; the topic tests call Notification::Initialize directly. The stored
 * language and hours say which topics to leave after a move, and they change only when both leaves
 * have succeeded. Operations finish later, so the tests let time pass before they look.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "game/services/AdsAdapter.h"
#include "game/services/FireBaseRemote.h"
#include "game/services/PSDK.h"
#include "tests/game/services/ServicesFixture.h"

namespace tollip::game {
namespace {

using Notification = PSDK::Notification;

class CloudServices : public testing::ServicesTest {
  protected:
    // The state that NewRun clears is static and outlives a test, so it is cleared on both sides;
    // otherwise one test's initialised state would reach the next.
    CloudServices() { NewRun(); }
    ~CloudServices() override {
        NewRun();
        Device::ClearOverrides();
    }

    // What a new process starts from: nothing initialised, the stored pair and the SDK's
    // server-side topics kept.
    void NewRun() {
        Notification::Reset();
        FireBaseRemote::initialized = false;
    }
    sdk::SimulatedCloudMessaging& messaging() { return *sdks().simulatedMessaging(); }
    // One process run from start to end: a cleared state, the start on the given device, and a
    // second for the topic operations to finish.
    void Run(SystemLanguage language, int offsetMinutes) {
        NewRun();
        Notification::Initialize(language, offsetMinutes);
        world_.Seconds(1.0f);
    }
    GameObject* MakeRemote() {
        GameObject* root = GameObject::Create("Ads");
        GameObject* holder = GameObject::Create("FireBaseRemote", &root->transform());
        holder->AddComponent<FireBaseRemote>();
        return holder;
    }
};

TEST_F(CloudServices, AnalyticsEventsFlowOnlyOnceTheDependenciesAreReady) {
    Device::OverrideLanguage(SystemLanguage::kKorean);
    Device::OverrideUtcOffset(9 * 60);
    MakeRemote();
    // Sent before any time has passed, so the dependency check is still open. Analytics drops the
    // event and does not send it later, while attribution, which does not wait for the check, gets
    // both.
    AdsAdapter::LogAFAndFB("mission_1_start", "1", "1");
    world_.Seconds(1.0f);
    AdsAdapter::LogAFAndFB("mission_2_start", "2", "2");

    EXPECT_TRUE(FireBaseRemote::initialized);
    EXPECT_EQ(Events("analytics"), std::vector<std::string>{"mission_2_start"});
    EXPECT_EQ(Events("attribution"), (std::vector<std::string>{"mission_1_start", "mission_2_start"}));
    EXPECT_EQ(messaging().topics(), (std::set<std::string>{"all-ko", "all-ko9"}));
    EXPECT_FALSE(Notification::Token().empty());

    // A later splash's copy removes itself and checks nothing again.
    MakeRemote();
    world_.Frames(2);
    EXPECT_EQ(messaging().dependencyChecks(), 1);
}

TEST_F(CloudServices, AFailedDependencyCheckStartsNothingAndSaysWhy) {
    messaging().SetDependencyStatus(sdk::DependencyStatus::kUnavailableUpdaterequired);
    MakeRemote();
    world_.Seconds(1.0f);
    AdsAdapter::LogAFAndFB("mission_1_start", "1", "1");

    EXPECT_FALSE(FireBaseRemote::initialized);
    EXPECT_TRUE(Events("analytics").empty());
    EXPECT_EQ(Events("attribution"), std::vector<std::string>{"mission_1_start"});
    EXPECT_TRUE(messaging().topics().empty());
    EXPECT_TRUE(world_.HasLog("UnavailableUpdaterequired"));
}

TEST_F(CloudServices, AFirstRunJoinsTheLanguageAndTimeZoneTopics) {
    struct Case {
        SystemLanguage language;
        int offsetMinutes;
        std::set<std::string> topics;
        std::string code;
        int hours;
    };
    // Offsets are cut to whole hours toward zero, so -210 minutes give -3 and 330 give 5. Greek
    // and Hindi fall back to the en topics, and the language code and the hours together name the
    // second topic.
    const std::vector<Case> cases = {
        {SystemLanguage::kKorean, 9 * 60, {"all-ko", "all-ko9"}, "ko", 9},
        {SystemLanguage::kPortuguese, -(3 * 60 + 30), {"all-pt", "all-pt-3"}, "pt", -3},
        {SystemLanguage::kGreek, 2 * 60, {"all-en", "all-en2"}, "en", 2},
        {SystemLanguage::kHindi, 5 * 60 + 30, {"all-en", "all-en5"}, "en", 5},
        {SystemLanguage::kChineseTraditional, 8 * 60, {"all-zh", "all-zh8"}, "zh", 8},
        {SystemLanguage::kEnglish, 0, {"all-en", "all-en0"}, "en", 0},
    };
    for (const Case& c : cases) {
        // Each case has to be a first run. With the previous pair still stored, it would count as
        // a move and leave the old topics first.
        PlayerPrefs::UseInMemory();
        messaging().SetTopics({});
        Run(c.language, c.offsetMinutes);
        SCOPED_TRACE(c.code + std::to_string(c.hours));
        EXPECT_EQ(messaging().topics(), c.topics);
        EXPECT_EQ(Notification::SubscribedLanguageCode(), c.code);
        EXPECT_EQ(Notification::SubscribedTimeZoneHours(), c.hours);
    }
}

TEST_F(CloudServices, AMoveLeavesTheOldTopicsBeforeJoiningAndRetriesAFailedLeaveNextRun) {
    Run(SystemLanguage::kEnglish, 60);
    Run(SystemLanguage::kEnglish, 60);
    EXPECT_EQ(messaging().operations(),
              (std::vector<std::string>{"+all-en", "+all-en1", "+all-en", "+all-en1"}))
        << "an unchanged device joins the same topics again";

    // Moved to UTC+2, and one of the two leaves fails: nothing more this run.
    messaging().FailNextUnsubscribes(1);
    // The leave of all-en fails and that of all-en1 succeeds, so only all-en remains. The stored
    // hours stay at 1, which is how the next run knows that it still has to leave the old pair.
    Run(SystemLanguage::kEnglish, 120);
    EXPECT_EQ(messaging().topics(), (std::set<std::string>{"all-en"}));
    EXPECT_EQ(Notification::SubscribedTimeZoneHours(), 1);

    // The next run leaves both again, and only then stores and joins the new pair.
    Run(SystemLanguage::kEnglish, 120);
    // The run's two leaves and two joins are the last four operations; a join before the leaves
    // would show in their order.
    const std::vector<std::string> lastRun(messaging().operations().end() - 4,
                                           messaging().operations().end());
    EXPECT_EQ(lastRun, (std::vector<std::string>{"-all-en", "-all-en1", "+all-en", "+all-en2"}));
    EXPECT_EQ(messaging().topics(), (std::set<std::string>{"all-en", "all-en2"}));
    EXPECT_EQ(Notification::SubscribedTimeZoneHours(), 2);

    // A new language moves both topics too.
    Run(SystemLanguage::kFrench, 120);
    EXPECT_EQ(messaging().topics(), (std::set<std::string>{"all-fr", "all-fr2"}));
    EXPECT_EQ(Notification::SubscribedLanguageCode(), "fr");
}

TEST_F(CloudServices, TopicOperationsReportTheirFailureText) {
    messaging().FailNextUnsubscribes(1);
    std::vector<std::string> reports;
    const Notification::FinishAction record = [&](bool complete, const std::string& error) {
        reports.push_back((complete ? "ok" : "failed") + std::string(error.empty() ? "" : ": ") + error);
    };
    Notification::UnsubscribeAsync("all-en", record);
    Notification::SubscribeAsync("all-en", record);
    world_.Seconds(1.0f);
    ASSERT_EQ(reports.size(), 2u);
    // A result of 0 from this rfind means that the report starts with the text; what follows the
    // prefix is left open.
    EXPECT_EQ(reports[0].rfind("failed: UnsubscribeAsync encounted an errorError.3: ", 0), 0u) << reports[0];
    EXPECT_EQ(reports[1], "ok");
}

}  // namespace
}  // namespace tollip::game
