/*
 * Simulates loading and showing app-open ads. Load queues a result after the profile's delay and
 * hands the caller an Ad; Show puts that ad on the shared AdScreen and queues its handlers.
 * Outcomes go through the callback queue, so no handler runs inside Load or Show. Ads refer back
 * to the SDK object and watch its lifetime through a weak pointer.
 */
#include "engine/sdk/AppOpenAds.h"

#include <utility>

#include "engine/sdk/CallbackQueue.h"

namespace tollip::sdk {

const char* AppStateName(AppState state) {
    return state == AppState::Background ? "Background" : "Foreground";
}

class SimulatedAppOpenAds::Ad final : public AppOpenAd, public std::enable_shared_from_this<Ad> {
  public:
    Ad(SimulatedAppOpenAds& owner, std::weak_ptr<bool> ownerAlive)
        : owner_(owner), ownerAlive_(std::move(ownerAlive)) {}

    void Show() override {
        // The lifetime test must come before owner_ is used, since the reference dangles once the
        // SDK object is destroyed.
        if (destroyed_ || ownerAlive_.expired()) {
            return;
        }
        // Captured by the queued callbacks, this keeps the ad alive until they have run, even if
        // the game drops its own handle.
        std::shared_ptr<Ad> self = shared_from_this();
        CallbackQueue& queue = owner_.queue_;
        // An ad can be shown once. A second Show reports code 1 even if the screen is also busy; a
        // busy screen or the kFail profile alone reports code 3 and leaves the ad unshown, so it
        // can be tried again.
        if (shown_ || owner_.profile_ == AdProfile::kFail || owner_.screen_.showing()) {
            const AdError error{shown_ ? 1 : 3,
                                shown_ ? "Ad has already been shown" : "Ad failed to present"};
            queue.Post(0.0, [self, error] {
                if (!self->destroyed_ && self->OnAdFailedToPresentFullScreenContent) {
                    self->OnAdFailedToPresentFullScreenContent(error);
                }
            });
            return;
        }
        shown_ = true;
        owner_.shownCount_ += 1;
        const std::weak_ptr<bool> alive = ownerAlive_;
        owner_.screen_.Begin(AdFormat::kAppOpen, queue.now(), [self, &queue, alive](bool) {
            if (alive.expired()) {
                return;
            }
            queue.Post(0.0, [self] { self->Call(self->OnAdDidDismissFullScreenContent); });
        });
        // Presented, impression and paid run in that order within one callback. Each step tests
        // destroyed_ again, so a handler that calls Destroy silences the rest.
        queue.Post(0.0, [self] {
            self->Call(self->OnAdDidPresentFullScreenContent);
            self->Call(self->OnAdDidRecordImpression);
            if (!self->destroyed_ && self->OnAdPaid) {
                self->OnAdPaid(AdValue{"USD", 4200});
            }
        });
    }

    void Destroy() override { destroyed_ = true; }

  private:
    void Call(const std::function<void()>& handler) const {
        if (!destroyed_ && handler) {
            handler();
        }
    }

    SimulatedAppOpenAds& owner_;
    std::weak_ptr<bool> ownerAlive_;
    bool shown_ = false;
    bool destroyed_ = false;
};

SimulatedAppOpenAds::SimulatedAppOpenAds(CallbackQueue& queue, AdScreen& screen, AdProfile profile)
    : queue_(queue), screen_(screen), profile_(profile) {}

SimulatedAppOpenAds::~SimulatedAppOpenAds() {
    *alive_ = false;
    // Drops the only strong reference, which makes the weak pointers held by loaded ads expire.
    alive_.reset();
}

void SimulatedAppOpenAds::Load(const std::string& adUnitId, ScreenOrientation, AppOpenLoadCallback callback) {
    loadCount_ += 1;
    lastAdUnitId_ = adUnitId;
    if (!callback) {
        return;
    }
    if (adUnitId.empty()) {
        queue_.Post(0.0, [callback] { callback(nullptr, AdError{1, "Invalid ad unit id"}); });
        return;
    }
    // The delay comes from the profile at the time of the call, but the outcome from the profile
    // when the callback runs, so a SetProfile in between changes the result.
    queue_.Post(AdLoadSeconds(profile_), [this, callback] {
        if (profile_ == AdProfile::kNoFill) {
            callback(nullptr, AdError{3, "No fill"});
            return;
        }
        callback(std::make_shared<Ad>(*this, alive_), std::nullopt);
    });
}

void SimulatedAppOpenAds::NotifyApplicationPaused(bool paused) {
    const AppState state = paused ? AppState::Background : AppState::Foreground;
    queue_.Post(0.0, [this, state] { appStateChanged.Emit(state); });
}

}  // namespace tollip::sdk
