/*
 * Draws the overlay of a running ad: Begin fills in the texts and shows the panel, Countdown
 * rewrites the seconds and End hides it again. Close works the other way round, asking the SDK's
 * ad screen to close instead of hiding the panel itself.
 */
#include "game/services/AdPanel.h"

#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/Graphic.h"

namespace tollip::game {
namespace {

// Null without a current world or an SDK system, so both callers can skip the ad screen.
sdk::SdkSystem* Sdks() {
    World* world = World::currentOrNull();
    return world != nullptr ? world->GetSystem<sdk::SdkSystem>() : nullptr;
}

}  // namespace

const char* AdPanel::KindText(sdk::AdFormat format) {
    switch (format) {
        case sdk::AdFormat::kInterstitial:
            return "Advertisement";
        case sdk::AdFormat::kRewardedVideo:
            return "Rewarded video";
        case sdk::AdFormat::kAppOpen:
            return "Welcome back! Advertisement";
    }
    return "Advertisement";
}

std::string AdPanel::CountdownText(double secondsLeft) {
    // 4.2 seconds left reads "5 s"; a negative remainder is raised to 0 first.
    const int whole = static_cast<int>(std::ceil(std::max(0.0, secondsLeft)));
    return std::to_string(whole) + " s";
}

void AdPanel::Begin(sdk::AdFormat format, double seconds) {
    if (txtKind) {
        txtKind->text = KindText(format);
    }
    // Set before the panel is shown, so the previous ad's last number does not appear.
    Countdown(seconds);
    if (panel) {
        panel->SetActive(true);
    }
}

void AdPanel::Countdown(double secondsLeft) {
    if (txtCountdown) {
        txtCountdown->text = CountdownText(secondsLeft);
    }
}

void AdPanel::End() {
    if (panel) {
        panel->SetActive(false);
    }
}

void AdPanel::Close() {
    if (sdk::SdkSystem* sdks = Sdks()) {
        sdks->adScreen().Close();
    }
}

void AdPanel::OnDestroy() {
    sdk::SdkSystem* sdks = Sdks();
    // A panel that is no longer the installed overlay must not remove the one that replaced it.
    if (sdks != nullptr && sdks->adScreen().overlay() == this) {
        sdks->adScreen().SetOverlay(nullptr);
    }
}

void RegisterAdPanel() {
    TypeRegistry::Register<AdPanel, Behaviour>("AdPanel", [](auto& type) {
        type.Field("panel", &AdPanel::panel);
        type.Field("txtKind", &AdPanel::txtKind);
        type.Field("txtCountdown", &AdPanel::txtCountdown);
        type.Method("Close", &AdPanel::Close);
    });
}

}  // namespace tollip::game
