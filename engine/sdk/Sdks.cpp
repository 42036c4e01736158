/*
 * Builds the simulated SDKs for a world and drives them from its frame and pause events.
 * Process-wide options are read once, when a system is constructed; later changes to a running
 * system go through SetAdsState and SetStoreOutcome. The SDKs share one callback queue, and those
 * that show ads or record events also share the ad screen or the journal. Each frame delivers the
 * due callbacks before the ad screen advances.
 */
#include "engine/sdk/Sdks.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace tollip::sdk {
SdkOptions& SdkOptions::Get() {
    static SdkOptions options;
    return options;
}

// An unknown name leaves the earlier profile in place. A system that already exists keeps the
// profile it was built with.
bool SdkOptions::SetAdsProfile(std::string_view name, std::string* error) {
    const std::optional<AdProfile> profile = ParseAdProfile(name, error);
    if (profile) {
        Get().adsProfile = *profile;
    }
    return profile.has_value();
}

SdkSystem::SdkSystem() {
    const SdkOptions& options = SdkOptions::Get();
    journal_.SetDirectory(options.dataDirectory);
    mediation_ = std::make_unique<SimulatedAdMediation>(queue_, adScreen_, options.adsProfile);
    appOpen_ = std::make_unique<SimulatedAppOpenAds>(queue_, adScreen_, options.adsProfile);
    analytics_ = std::make_unique<SimulatedAnalytics>(queue_, journal_);
    attribution_ = std::make_unique<SimulatedAttribution>(journal_);
    messaging_ = std::make_unique<SimulatedCloudMessaging>(queue_);
    store_ = std::make_unique<SimulatedStore>(queue_, journal_);
    // Held by its concrete type until the directory is set, since the LocalNotificationSdk
    // interface has no SetDirectory.
    auto notifications = std::make_unique<SimulatedLocalNotifications>();
    notifications->SetDirectory(options.dataDirectory);
    notifications_ = std::move(notifications);
}

SdkSystem::~SdkSystem() = default;

// The result is dereferenced unchecked, so the current world must have an SdkSystem, which takes
// RegisterSdks before that world's systems are created.
SdkSystem& SdkSystem::Current() {
    return *World::current().GetSystem<SdkSystem>();
}

// The cast tests what is installed now, so call this again after a SetMediation instead of keeping
// the pointer.
SimulatedAdMediation* SdkSystem::simulatedMediation() const {
    return dynamic_cast<SimulatedAdMediation*>(mediation_.get());
}
SimulatedAppOpenAds* SdkSystem::simulatedAppOpen() const {
    return dynamic_cast<SimulatedAppOpenAds*>(appOpen_.get());
}
SimulatedAnalytics* SdkSystem::simulatedAnalytics() const {
    return dynamic_cast<SimulatedAnalytics*>(analytics_.get());
}
SimulatedAttribution* SdkSystem::simulatedAttribution() const {
    return dynamic_cast<SimulatedAttribution*>(attribution_.get());
}

SimulatedCloudMessaging* SdkSystem::simulatedMessaging() const {
    return dynamic_cast<SimulatedCloudMessaging*>(messaging_.get());
}

SimulatedLocalNotifications* SdkSystem::simulatedNotifications() const {
    return dynamic_cast<SimulatedLocalNotifications*>(notifications_.get());
}

SimulatedStore* SdkSystem::simulatedStore() const {
    return dynamic_cast<SimulatedStore*>(store_.get());
}

// The result tells whether the outcome was understood, not whether it was applied: with a replaced
// store a valid outcome still returns true and changes nothing.
bool SdkSystem::SetStoreOutcome(std::string_view outcome, std::string* error) {
    const std::optional<StoreOutcome> parsed = ParseStoreOutcome(outcome, error);
    if (!parsed) {
        return false;
    }
    if (SimulatedStore* simulated = simulatedStore()) {
        simulated->SetOutcome(*parsed);
    }
    return true;
}

bool SdkSystem::SetAdsState(std::string_view state, std::string* error) {
    const std::optional<AdProfile> profile = ParseAdProfile(state, error);
    if (!profile) {
        return false;
    }
    // Mediation and app-open ads each hold their own copy of the profile, so both are told; one
    // that has been replaced is skipped.
    if (SimulatedAdMediation* simulated = simulatedMediation()) {
        simulated->SetProfile(*profile);
    }
    if (SimulatedAppOpenAds* simulated = simulatedAppOpen()) {
        simulated->SetProfile(*profile);
    }
    return true;
}

void SdkSystem::OnInput() {
    // Unscaled time keeps SDK delays running while game time is slowed or stopped. Both calls get
    // the same value, so the queue and the ad screen agree on the moment.
    const double now = Time::unscaledTime();
    queue_.Drain(now);
    adScreen_.Tick(now);
}

// Passed on only while the simulated app-open SDK is installed; a replacement has to raise
// appStateChanged by itself.
void SdkSystem::OnApplicationPause(bool paused) {
    if (SimulatedAppOpenAds* simulated = simulatedAppOpen()) {
        simulated->NotifyApplicationPaused(paused);
    }
}

// Registers a factory, not an object, so each SdkSystem picks up the SdkOptions in force when it
// is built.
void RegisterSdks() {
    // Early in the input moment, so SDK results are in before any behaviour's Update of the frame.
    RegisterWorldSystem(-100, [] { return std::make_unique<SdkSystem>(); });
}

}  // namespace tollip::sdk
