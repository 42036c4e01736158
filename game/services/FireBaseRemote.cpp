/*
 * Starts analytics and push messaging as a chain: waking requests a dependency check, its callback
 * stores the status, and only kAvailable leads on to StartServices. The callbacks that use this
 * object capture a Ref to it and test that Ref before each use.
 */
#include "game/services/FireBaseRemote.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/platform/Device.h"
#include "engine/sdk/Sdks.h"

namespace tollip::game {

void FireBaseRemote::OnAwake() {
    Ref<FireBaseRemote> self(this);
    sdk::SdkSystem::Current().messaging().CheckAndFixDependencies([self](sdk::DependencyStatus status) {
        if (self) {
            self->OnDependenciesChecked(status);
        }
    });
}

void FireBaseRemote::OnDependenciesChecked(sdk::DependencyStatus status) {
    // Stored before the test, so dependencyStatusValue also tells why a check failed.
    dependencyStatus = status;
    if (status != sdk::DependencyStatus::kAvailable) {
        Log::Error(std::string("Could not resolve all Firebase dependencies: ") +
                   sdk::DependencyStatusName(status));
        return;
    }
    StartServices();
}

void FireBaseRemote::StartServices() {
    sdk::SdkSystem::Current().analytics().Start();
    Ref<FireBaseRemote> self(this);
    PSDK::Notification::OnTokenReceived = [self](const std::string& token) {
        if (self) {
            self->StartCoroutine(self->WaitServerOnlineToUpdate(token));
        }
    };
    PSDK::Notification::OnMessageReceived = [](const sdk::MessagingMessage&) {};
    // Both handlers are assigned first, so a token or message delivered during Initialize already
    // finds them.
    PSDK::Notification::Initialize(Device::language(), Device::utcOffsetMinutes());
    initialized = true;
}

Coroutine FireBaseRemote::WaitServerOnlineToUpdate(std::string /*token*/) {
    co_return;
}

void RegisterFireBaseRemote() {
    TypeRegistry::Register<FireBaseRemote, EventBehaviour>("FireBaseRemote", [](auto&) {});
}

}  // namespace tollip::game
