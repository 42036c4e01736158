#pragma once
// The start of the cloud services: once the cloud SDK reports its dependencies ready, analytics
// is started (the ads facade's events, ad_impression among them, are dropped before that) and
// the push-topic subscriptions are joined. Made in the splash, one per run; a failed check is
// logged and the game runs on without topics and without analytics events.

#include <string>

#include "engine/core/Coroutine.h"
#include "engine/sdk/CloudMessaging.h"
#include "game/services/PSDK.h"

namespace tollip::game {

class FireBaseRemote : public PSDK_PersistentSingleton<FireBaseRemote> {
  public:
    // The services have been started.
    static inline bool initialized = false;

    sdk::DependencyStatus dependencyStatusValue() const { return dependencyStatus; }

  protected:
    void OnAwake() override;

  private:
    void OnDependenciesChecked(sdk::DependencyStatus status);
    void StartServices();
    // Where a token would be handed to the game's own server; it has none yet.
    Coroutine WaitServerOnlineToUpdate(std::string token);

    sdk::DependencyStatus dependencyStatus = sdk::DependencyStatus::kUnavailableOther;
};

}  // namespace tollip::game
