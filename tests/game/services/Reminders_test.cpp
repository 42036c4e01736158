/*
 * Pauses, resumes and quits a simulated application under an overridden clock and checks which
 * local notifications are left with the simulated notification service. The fixture clears the
 * controller's static flag around each test, and Scheduled() turns the service's list into lines
 * that can be compared whole. One test compares those lines for several clock times; the other
 * reads the saved JSON file after repeated pauses and a quit.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/FileRead.h"
#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/platform/Device.h"
#include "engine/sdk/Sdks.h"
#include "game/services/NotificationControllerAndroid.h"
#include "tests/game/services/ServicesFixture.h"

namespace tollip::game {
namespace {

class Reminders : public testing::ServicesTest {
  protected:
    // The flag is static and outlives a test, so it is cleared before and after; a value left set
    // would reach the next test's controller.
    Reminders() { NotificationControllerAndroid::initialized = false; }
    ~Reminders() override {
        NotificationControllerAndroid::initialized = false;
        Device::ClearOverrides();
    }
    sdk::SimulatedLocalNotifications& service() { return *sdks().simulatedNotifications(); }
    // Gives one line per reminder in the service's order, such as "2 2024-03-12 08:00:00", so one
    // comparison covers ids, times, order and count.
    std::vector<std::string> Scheduled() {
        std::vector<std::string> lines;
        for (const sdk::LocalNotification& reminder : service().scheduled()) {
            lines.push_back(std::to_string(reminder.id) + " " + reminder.fireTime.ToString());
        }
        return lines;
    }
};

TEST_F(Reminders, APauseSchedulesEightOClockOnEachOfTheNextSixDays) {
    struct Case {
        const char* clock;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        // A Monday evening: Tuesday to Sunday.
        {"2024-03-11 22:00:00",
         {"2 2024-03-12 08:00:00", "3 2024-03-13 08:00:00", "4 2024-03-14 08:00:00", "5 2024-03-15 08:00:00",
          "6 2024-03-16 08:00:00", "7 2024-03-17 08:00:00"}},
        // Before eight: nothing for this morning, the first is tomorrow's.
        {"2024-03-11 07:00:00",
         {"2 2024-03-12 08:00:00", "3 2024-03-13 08:00:00", "4 2024-03-14 08:00:00", "5 2024-03-15 08:00:00",
          "6 2024-03-16 08:00:00", "7 2024-03-17 08:00:00"}},
        // Across a leap day and the end of a year.
        {"2024-02-27 23:59:59",
         {"2 2024-02-28 08:00:00", "3 2024-02-29 08:00:00", "4 2024-03-01 08:00:00", "5 2024-03-02 08:00:00",
          "6 2024-03-03 08:00:00", "7 2024-03-04 08:00:00"}},
        {"2026-12-29 08:00:00",
         {"2 2026-12-30 08:00:00", "3 2026-12-31 08:00:00", "4 2027-01-01 08:00:00", "5 2027-01-02 08:00:00",
          "6 2027-01-03 08:00:00", "7 2027-01-04 08:00:00"}},
    };
    // One controller serves all the cases, so each later pause must replace the reminders of the
    // case before; leftovers would make the list longer than six.
    GameObject::Create("NotificationControllerAndroid")->AddComponent<NotificationControllerAndroid>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        Device::OverrideClock(*DateTime::Parse(c.clock));
        Application::Pause();
        world_.Frames(1);
        Application::Resume();
        world_.Frames(1);
        EXPECT_EQ(Scheduled(), c.expected);
    }
    EXPECT_EQ(service().scheduled().front().title, "Claim your offline reward!");
    EXPECT_EQ(service().scheduled().front().channel, "example_channel_id");
}

TEST_F(Reminders, PausesAndAQuitKeepExactlySixInTheFile) {
    const std::filesystem::path data = contentDir() / "data";
    // The service writes into the test's own temporary folder, which the fixture deletes
    // afterwards.
    service().SetDirectory(data.string());
    Device::OverrideClock(*DateTime::Parse("2024-03-11 10:00:00"));
    GameObject::Create("NotificationControllerAndroid")->AddComponent<NotificationControllerAndroid>();
    for (int i = 0; i < 2; ++i) {
        Application::Pause();
        world_.Frames(1);
        Application::Resume();
        world_.Seconds(60.0f);
    }
    // A second controller (a later splash) removes itself: still one set of six.
    GameObject::Create("NotificationControllerAndroid")->AddComponent<NotificationControllerAndroid>();
    world_.Frames(1);
    Application::Quit();
    world_.Frames(1);

    std::string text;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(data / "notifications.json", file_kind::kSettings, text, error)) << error;
    const nlohmann::json saved = nlohmann::json::parse(text);
    // This must stop the test on failure, because the checks below index entries 0 and 5.
    ASSERT_EQ(saved.size(), 6u);
    EXPECT_EQ(saved[0]["id"], 2);
    EXPECT_EQ(saved[5]["id"], 7);
    // The last of six days after the 11th: 11 + 6 = 17 March.
    EXPECT_EQ(saved[5]["fire_time"], "2024-03-17 08:00:00");
    // Two controllers were made, yet the channel is registered once.
    EXPECT_EQ(service().channels().size(), 1u);
}

}  // namespace
}  // namespace tollip::game
