/*
 * Schedules local reminders through the notifications SDK when the application pauses or quits.
 * Both events end in Send, which works out the fire times from the device's local date and passes
 * each to SendNotification; that call makes sure the channel is registered before it schedules.
 * The registration flag and the surviving controller are static, so they are shared by all
 * instances and outlast a scene change.
 */
#include "game/services/NotificationControllerAndroid.h"

#include "engine/core/GameObject.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/platform/Device.h"
#include "engine/sdk/Sdks.h"

namespace tollip::game {
namespace {

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

bool NotificationControllerAndroid::Initialize() {
    // The flag belongs to the class, so later calls, from whichever controller, skip the
    // registration.
    if (!initialized) {
        sdk::SdkSystem::Current().notifications().RegisterChannel(
            {kChannelId, "Example Notifications", "Generic notifications", 3});
        initialized = true;
    }
    return true;
}

void NotificationControllerAndroid::SendNotification(int id, const DateTime& fireTime,
                                                     const std::string& title, const std::string& message,
                                                     const std::array<float, 4>& color) {
    Initialize();
    sdk::LocalNotification notification;
    notification.id = id;
    notification.title = title;
    notification.text = message;
    notification.smallIcon = "icon_0";
    notification.largeIcon = "icon_1";
    notification.color = color;
    notification.fireTime = fireTime;
    notification.channel = kChannelId;
    sdk::SdkSystem::Current().notifications().Schedule(notification);
}

void NotificationControllerAndroid::Awake() {
    // A second controller removes its own object and leaves `instance` on the first.
    if (instance && instance.get() != this) {
        Object::Destroy(&gameObject());
        return;
    }
    instance = Ref<NotificationControllerAndroid>(this);
    Object::DontDestroyOnLoad(&gameObject());
    // Which reminder opened the game: asked as the service expects, not used yet.
    (void)sdk::SdkSystem::Current().notifications().LastOpenedId();
}

void NotificationControllerAndroid::OnApplicationPause(bool paused) {
    if (paused) {
        Send();
    }
}

void NotificationControllerAndroid::OnApplicationQuit() {
    Send();
}

void NotificationControllerAndroid::Send() {
    // Only the time of day is overwritten, so the date stays today's: at 23:30 on the 5th this
    // gives 08:00 on the 5th.
    DateTime morning = Device::localNow();
    morning.hour = kHour;
    morning.minute = 0;
    morning.second = 0;
    const int64_t start = morning.ToEpochSeconds();
    // Counting starts at 1, so the first reminder falls on tomorrow's date even when today's 08:00
    // is still ahead. Day 1 gets id 2 + 1 - 1 = 2 and day 6 gets id 7.
    for (int day = 1; day <= kDays; ++day) {
        SendNotification(kFirstId + day - 1, DateTime::FromEpochSeconds(start + day * kSecondsPerDay), title,
                         content, {0.0f, 0.0f, 0.0f, 1.0f});
    }
}

void RegisterNotificationControllerAndroid() {
    TypeRegistry::Register<NotificationControllerAndroid, Behaviour>("NotificationControllerAndroid",
                                                                     [](auto&) {});
}

}  // namespace tollip::game
