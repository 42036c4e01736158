#pragma once
// The system's local notification service: channels, and reminders scheduled for a local date and
// time under an explicit id. Scheduling an id again replaces its earlier reminder.
//
// The simulated service keeps what is scheduled in <data dir>/notifications.json, rewritten whole
// through a temporary file and a rename each time it changes, so a run killed mid-write leaves the
// old list or the new one.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"

namespace tollip::sdk {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;  // the service's default level
};

struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::string smallIcon;
    std::string largeIcon;
    std::array<float, 4> color{0.0f, 0.0f, 0.0f, 1.0f};
    DateTime fireTime;  // local
    std::string channel;
};

class LocalNotificationSdk {
  public:
    virtual ~LocalNotificationSdk() = default;
    virtual void RegisterChannel(const NotificationChannel& channel) = 0;
    virtual void Schedule(const LocalNotification& notification) = 0;
    // The id of the reminder that opened the application, if one did.
    virtual std::optional<int> LastOpenedId() const = 0;
};

class SimulatedLocalNotifications final : public LocalNotificationSdk {
  public:
    // Empty keeps the reminders in memory only.
    void SetDirectory(const std::string& directory);

    void RegisterChannel(const NotificationChannel& channel) override;
    void Schedule(const LocalNotification& notification) override;
    std::optional<int> LastOpenedId() const override { return std::nullopt; }

    // Ordered by id.
    const std::vector<LocalNotification>& scheduled() const { return scheduled_; }
    const std::vector<NotificationChannel>& channels() const { return channels_; }

  private:
    void Save() const;

    std::string path_;
    std::vector<NotificationChannel> channels_;
    std::vector<LocalNotification> scheduled_;
};

}  // namespace tollip::sdk
