#pragma once
// The cloud SDK's dependency check and its messaging part: topics the device joins and leaves,
// the messaging token, received messages and the permission to show notifications. Every result
// arrives later, through the main-thread callback queue, as it would from the SDK's own threads.

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/sdk/Signal.h"

namespace tollip::sdk {

class CallbackQueue;

// What the dependency check found; only kAvailable lets the services start.
enum class DependencyStatus {
    kAvailable,
    kUnavailableDisabled,
    kUnavailableInvalid,
    kUnavailableMissing,
    kUnavailablePermission,
    kUnavailableUpdaterequired,
    kUnavailableUpdating,
    kUnavailableOther,
};
const char* DependencyStatusName(DependencyStatus status);

// How a join or leave ended. A failure carries the SDK's errors, innermost last.
struct TopicError {
    int code = 0;
    bool fromMessaging = true;  // the messaging SDK's own error, with its code
    std::string message;
};
struct TopicResult {
    bool canceled = false;
    bool completed = false;
    std::vector<TopicError> errors;  // empty unless failed
    bool failed() const { return !errors.empty(); }
};
using TopicCallback = std::function<void(const TopicResult&)>;

struct MessagingMessage {
    std::string from;
    std::string body;
};

class CloudMessagingSdk {
  public:
    virtual ~CloudMessagingSdk() = default;

    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) = 0;
    virtual void Subscribe(const std::string& topic, TopicCallback onFinish) = 0;
    virtual void Unsubscribe(const std::string& topic, TopicCallback onFinish) = 0;
    // The answer is delivered but carries nothing the game uses.
    virtual void RequestPermission(std::function<void()> onAnswered) = 0;

    Signal<const std::string&> tokenReceived;
    Signal<const MessagingMessage&> messageReceived;
};

class SimulatedCloudMessaging final : public CloudMessagingSdk {
  public:
    explicit SimulatedCloudMessaging(CallbackQueue& queue) : queue_(queue) {}

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> onChecked) override;
    void Subscribe(const std::string& topic, TopicCallback onFinish) override;
    void Unsubscribe(const std::string& topic, TopicCallback onFinish) override;
    void RequestPermission(std::function<void()> onAnswered) override;

    // What the next dependency checks report.
    void SetDependencyStatus(DependencyStatus status) { status_ = status; }
    // The next `count` leave operations fail with a messaging error.
    void FailNextUnsubscribes(int count) { failingUnsubscribes_ = count; }

    // The topics the device is in now, and every join and leave in the order they finished
    // ("+all-ko", "-all-en1", "!-all-en1" for a failed leave).
    const std::set<std::string>& topics() const { return topics_; }
    const std::vector<std::string>& operations() const { return operations_; }
    // Seeds the topics the device was in before this run (the SDK keeps them on its servers).
    void SetTopics(std::set<std::string> topics) { topics_ = std::move(topics); }
    int dependencyChecks() const { return dependencyChecks_; }

  private:
    CallbackQueue& queue_;
    DependencyStatus status_ = DependencyStatus::kAvailable;
    int failingUnsubscribes_ = 0;
    int dependencyChecks_ = 0;
    bool tokenSent_ = false;
    std::set<std::string> topics_;
    std::vector<std::string> operations_;
};

}  // namespace tollip::sdk
