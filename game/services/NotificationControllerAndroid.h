#pragma once
// The daily reminders: each time the game goes to the background or quits, six reminders are
// scheduled at 08:00 local time on the six days that follow, under ids 2 to 7. The ids replace
// their earlier reminders, so after any number of pauses exactly six are waiting and they keep
// moving ahead with the player. One controller per application, kept across scene loads.

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/platform/DateTime.h"

namespace tollip::game {

class NotificationControllerAndroid : public Behaviour {
  public:
    // The reminder channel has been registered in this run.
    static inline bool initialized = false;

    static constexpr const char* kChannelId = "example_channel_id";
    static constexpr int kFirstId = 2;
    static constexpr int kDays = 6;
    static constexpr int kHour = 8;

    // Registers the channel once; always true.
    static bool Initialize();
    static void SendNotification(int id, const DateTime& fireTime, const std::string& title,
                                 const std::string& message, const std::array<float, 4>& color);

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Schedules the six reminders from today's local date.
    void Send();

  private:
    static inline Ref<NotificationControllerAndroid> instance;

    const std::string title = "Claim your offline reward!";
    const std::string content =
        "Tollipland collected a lot of rewards waiting for you to claim, master. Get them now!";
};

}  // namespace tollip::game
