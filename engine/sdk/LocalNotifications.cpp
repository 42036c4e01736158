/*
 * Keeps notification channels and scheduled reminders in memory and mirrors the reminders to a
 * JSON file. A channel must be registered before a reminder names it, otherwise Schedule drops the
 * reminder. Each accepted reminder rewrites the whole file from the in-memory list; channels are
 * not written.
 */
#include "engine/sdk/LocalNotifications.h"

#include <algorithm>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/core/FileWrite.h"
#include "engine/core/Log.h"

namespace tollip::sdk {

// Only sets the path: nothing is read or written until the next accepted Schedule.
void SimulatedLocalNotifications::SetDirectory(const std::string& directory) {
    path_ = directory.empty() ? std::string()
                              : (std::filesystem::path(directory) / "notifications.json").string();
}

void SimulatedLocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    // Registering a known id replaces its channel and moves it to the end of the list.
    std::erase_if(channels_, [&](const NotificationChannel& known) { return known.id == channel.id; });
    channels_.push_back(channel);
}

void SimulatedLocalNotifications::Schedule(const LocalNotification& notification) {
    if (std::none_of(channels_.begin(), channels_.end(), [&](const NotificationChannel& channel) {
            return channel.id == notification.channel;
        })) {
        Log::Warning("notifications: channel '" + notification.channel + "' is not registered; reminder " +
                     std::to_string(notification.id) + " dropped");
        return;
    }
    // Removing the old entry first keeps ids unique, and it must precede the search because
    // erasing invalidates iterators. Scheduling 3 into 1, 3, 5 leaves 1, 5; lower_bound then finds
    // 5 and the new 3 goes in before it.
    std::erase_if(scheduled_, [&](const LocalNotification& known) { return known.id == notification.id; });
    const auto at = std::lower_bound(scheduled_.begin(), scheduled_.end(), notification.id,
                                     [](const LocalNotification& known, int id) { return known.id < id; });
    scheduled_.insert(at, notification);
    Save();
}

void SimulatedLocalNotifications::Save() const {
    if (path_.empty()) {
        return;
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LocalNotification& notification : scheduled_) {
        // A braced list of pairs that each start with a string becomes a JSON object; color
        // becomes an array of four numbers.
        list.push_back({{"id", notification.id},
                        {"fire_time", notification.fireTime.ToString()},
                        {"title", notification.title},
                        {"text", notification.text},
                        {"small_icon", notification.smallIcon},
                        {"large_icon", notification.largeIcon},
                        {"color", notification.color},
                        {"channel", notification.channel}});
    }
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    std::string error;
    // On failure the reminders stay in memory, and the next Schedule tries the full list again.
    if (!ReplaceFile(path_, list.dump(2) + "\n", error)) {
        Log::Error("notifications: " + error);
    }
}

}  // namespace tollip::sdk
