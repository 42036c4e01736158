#pragma once
// The analytics SDK (named events with typed parameters, once started) and the attribution SDK
// (named events with string values, and ad-revenue reports). The simulated ones write what they
// are sent to the event journal.

#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tollip::sdk {

class CallbackQueue;
class EventJournal;

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, long long> value;
};

class AnalyticsSdk {
  public:
    virtual ~AnalyticsSdk() = default;
    // Starts the SDK; initialized() turns true once the start has completed.
    virtual void Start() = 0;
    virtual bool initialized() const = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

// The attribution SDK's names for the mediation networks whose revenue it attributes.
enum class MediationNetworkType { kIronSource, kApplovinMax, kGoogleAdMob, kCustom };
MediationNetworkType MediationNetworkTypeFor(const std::string& networkName);

struct AdRevenueReport {
    std::string monetizationNetwork;
    MediationNetworkType mediationNetwork = MediationNetworkType::kCustom;
    double revenue = 0.0;
    std::string currency;
    std::vector<std::pair<std::string, std::string>> additionalParameters;  // in the order given
};

class AttributionSdk {
  public:
    virtual ~AttributionSdk() = default;
    virtual bool IsStopped() const = 0;
    virtual void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) = 0;
    // Starts the ad-revenue module; revenue reports before it are dropped.
    virtual void StartAdRevenue() = 0;
    virtual bool adRevenueStarted() const = 0;
    virtual void LogAdRevenue(const AdRevenueReport& report) = 0;
};

class SimulatedAnalytics final : public AnalyticsSdk {
  public:
    SimulatedAnalytics(CallbackQueue& queue, EventJournal& journal) : queue_(queue), journal_(journal) {}
    void Start() override;
    bool initialized() const override { return initialized_; }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;

  private:
    CallbackQueue& queue_;
    EventJournal& journal_;
    bool initialized_ = false;
    bool starting_ = false;
};

class SimulatedAttribution final : public AttributionSdk {
  public:
    explicit SimulatedAttribution(EventJournal& journal) : journal_(journal) {}
    bool IsStopped() const override { return stopped_; }
    void SendEvent(const std::string& name, const std::map<std::string, std::string>& values) override;
    void StartAdRevenue() override { adRevenueStarted_ = true; }
    bool adRevenueStarted() const override { return adRevenueStarted_; }
    void LogAdRevenue(const AdRevenueReport& report) override;

    // The user opted out of attribution: the SDK drops everything.
    void SetStopped(bool stopped) { stopped_ = stopped; }

  private:
    EventJournal& journal_;
    bool stopped_ = false;
    bool adRevenueStarted_ = false;
};

}  // namespace tollip::sdk
