/*
 * Turns analytics events, attribution events and ad-revenue reports into journal entries, each
 * tagged with the SDK it was sent to. Whether an entry is written depends on state set beforehand:
 * analytics needs its queued start to have completed, attribution must not be stopped, and revenue
 * also needs StartAdRevenue. Whatever arrives in the wrong state is dropped, not held for later.
 */
#include "engine/sdk/Analytics.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/sdk/CallbackQueue.h"
#include "engine/sdk/EventJournal.h"

namespace tollip::sdk {
namespace {

constexpr double kAnalyticsStartSeconds = 0.3;

const char* NetworkTypeName(MediationNetworkType type) {
    switch (type) {
        case MediationNetworkType::kIronSource:
            return "ironsource";
        case MediationNetworkType::kApplovinMax:
            return "applovinmax";
        case MediationNetworkType::kGoogleAdMob:
            return "googleadmob";
        case MediationNetworkType::kCustom:
            return "custom";
    }
    return "custom";
}

}  // namespace

// Case is ignored: "MAX" becomes kApplovinMax, which NetworkTypeName later writes as
// "applovinmax". An unknown or empty name falls through to kCustom.
MediationNetworkType MediationNetworkTypeFor(const std::string& networkName) {
    std::string lower = networkName;
    // The lambda takes unsigned char because std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "ironsource") {
        return MediationNetworkType::kIronSource;
    }
    if (lower == "applovinmax" || lower == "max") {
        return MediationNetworkType::kApplovinMax;
    }
    if (lower == "googleadmob" || lower == "admob") {
        return MediationNetworkType::kGoogleAdMob;
    }
    return MediationNetworkType::kCustom;
}

void SimulatedAnalytics::Start() {
    // A repeated Start, whether the first is still pending or already done, queues nothing.
    if (initialized_ || starting_) {
        return;
    }
    starting_ = true;
    queue_.Post(kAnalyticsStartSeconds, [this] {
        starting_ = false;
        initialized_ = true;
    });
}

void SimulatedAnalytics::LogEvent(const std::string& name,
                                  const std::vector<AnalyticsParameter>& parameters) {
    if (!initialized_) {
        Log::Warning("analytics: event '" + name + "' logged before the SDK started; dropped");
        return;
    }
    JournalEvent event;
    event.sdk = "analytics";
    event.name = name;
    for (const AnalyticsParameter& parameter : parameters) {
        // Assigns whichever alternative the variant holds, so a number is passed on as a number
        // and not as text.
        std::visit([&](const auto& value) { event.params[parameter.name] = value; }, parameter.value);
    }
    journal_.Append(std::move(event));
}

void SimulatedAttribution::SendEvent(const std::string& name,
                                     const std::map<std::string, std::string>& values) {
    if (stopped_) {
        return;
    }
    JournalEvent event;
    event.sdk = "attribution";
    event.name = name;
    for (const auto& [key, value] : values) {
        event.params[key] = value;
    }
    journal_.Append(std::move(event));
}

void SimulatedAttribution::LogAdRevenue(const AdRevenueReport& report) {
    if (stopped_) {
        return;
    }
    // Tested after stopped_, so an opted-out user's reports vanish silently and the warning
    // appears only when the module was not started.
    if (!adRevenueStarted_) {
        Log::Warning("attribution: ad revenue reported before the ad-revenue module started; dropped");
        return;
    }
    JournalEvent event;
    event.sdk = "attribution";
    event.name = "ad_revenue";
    event.params["monetization_network"] = report.monetizationNetwork;
    event.params["mediation_network"] = NetworkTypeName(report.mediationNetwork);
    event.params["revenue"] = report.revenue;
    event.params["currency"] = report.currency;
    // Written after the fixed fields, so an additional parameter named "revenue" would replace the
    // reported amount.
    for (const auto& [key, value] : report.additionalParameters) {
        event.params[key] = value;
    }
    journal_.Append(std::move(event));
}

}  // namespace tollip::sdk
