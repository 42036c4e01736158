/*
 * Simulates a cloud messaging service by posting each result to the callback queue instead of
 * calling back at once. Joins and leaves change the topic set and the operation log only when
 * their callback runs, so both show finished work, not requests. The outcome of a check or a leave
 * is fixed at the call and carried in the posted callback.
 */
#include "engine/sdk/CloudMessaging.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/sdk/CallbackQueue.h"

namespace tollip::sdk {
namespace {

constexpr double kCheckSeconds = 0.2;
constexpr double kTopicSeconds = 0.3;
constexpr int kTopicServerError = 3;

}  // namespace

// The return after the switch covers a value that is none of the enumerators.
const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::kAvailable:
            return "Available";
        case DependencyStatus::kUnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::kUnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::kUnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::kUnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::kUnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::kUnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::kUnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

void SimulatedCloudMessaging::CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) {
    ++dependencyChecks_;
    // Copied now, so a SetDependencyStatus before the delivery affects later checks only.
    const DependencyStatus status = status_;
    queue_.Post(kCheckSeconds, [this, status, onChecked = std::move(onChecked)] {
        if (onChecked) {
            onChecked(status);
        }
        // A device that can reach the service is handed its token once it is up.
        if (status == DependencyStatus::kAvailable && !tokenSent_) {
            // Set when the token is posted, not when it is emitted, so a second check finishing in
            // between posts no second token. The token follows the check's answer by at least 0.3
            // seconds, which lets onChecked connect to tokenReceived first.
            tokenSent_ = true;
            queue_.Post(kTopicSeconds, [this] { tokenReceived.Emit("simulated-messaging-token"); });
        }
    });
}

void SimulatedCloudMessaging::Subscribe(const std::string& topic, TopicCallback onFinish) {
    queue_.Post(kTopicSeconds, [this, topic, onFinish = std::move(onFinish)] {
        topics_.insert(topic);
        // Logged even when the topic was already in the set, so a repeated join shows twice here
        // and once in topics_.
        operations_.push_back("+" + topic);
        Log::Info("messaging: joined topic " + topic);
        if (onFinish) {
            TopicResult result;
            result.completed = true;
            onFinish(result);
        }
    });
}

void SimulatedCloudMessaging::Unsubscribe(const std::string& topic, TopicCallback onFinish) {
    // The failure is used up by the call, not the delivery: after FailNextUnsubscribes(1), the
    // first of two quick calls fails and the second leaves its topic.
    const bool fails = failingUnsubscribes_ > 0;
    if (fails) {
        --failingUnsubscribes_;
    }
    queue_.Post(kTopicSeconds, [this, topic, fails, onFinish = std::move(onFinish)] {
        TopicResult result;
        if (fails) {
            operations_.push_back("!-" + topic);
            Log::Info("messaging: could not leave topic " + topic);
            // A failed leave keeps the topic in topics_; the error entry is what makes failed()
            // true, and completed stays false.
            result.errors.push_back({kTopicServerError, true, "the topic server could not be reached"});
        } else {
            topics_.erase(topic);
            operations_.push_back("-" + topic);
            Log::Info("messaging: left topic " + topic);
            result.completed = true;
        }
        if (onFinish) {
            onFinish(result);
        }
    });
}

void SimulatedCloudMessaging::RequestPermission(std::function<void()> onAnswered) {
    queue_.Post(kCheckSeconds, [onAnswered = std::move(onAnswered)] {
        if (onAnswered) {
            onAnswered();
        }
    });
}

}  // namespace tollip::sdk
