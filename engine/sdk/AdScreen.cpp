#include "engine/sdk/AdScreen.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"
#include "engine/input/Input.h"

namespace tollip::sdk {
namespace {

// On a phone a full-screen ad covers the app and the game stands still until it closes; the
// fingers on the screen are taken off the game as the ad comes up.
void HoldGame(bool held) {
    World* world = World::currentOrNull();
    if (world == nullptr) {
        return;
    }
    if (held) {
        InputFeed::ReleaseAll();
    }
    world->SetGameHeld(held);
}

}  // namespace

const char* AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::kInterstitial:
            return "interstitial";
        case AdFormat::kRewardedVideo:
            return "rewarded_video";
        case AdFormat::kAppOpen:
            return "app_open";
    }
    return "interstitial";
}

double AdScreen::DurationOf(AdFormat format) {
    switch (format) {
        case AdFormat::kInterstitial:
            return 3.0;
        case AdFormat::kRewardedVideo:
            return 5.0;
        case AdFormat::kAppOpen:
            return 3.0;
    }
    return 3.0;
}

bool AdScreen::Begin(AdFormat format, double now, std::function<void(bool)> onEnd) {
    if (showing_) {
        return false;
    }
    showing_ = true;
    format_ = format;
    secondsLeft_ = DurationOf(format);
    endsAt_ = now + secondsLeft_;
    onEnd_ = std::move(onEnd);
    HoldGame(true);
    if (overlay_ != nullptr) {
        overlay_->Begin(format, secondsLeft_);
    }
    return true;
}

void AdScreen::Tick(double now) {
    if (!showing_) {
        return;
    }
    // An interstitial begun at 10 ends at 13: Tick(11) leaves 2, while Tick(13.2) is clamped to 0
    // and ends it as not closed early.
    secondsLeft_ = std::max(0.0, endsAt_ - now);
    if (overlay_ != nullptr) {
        overlay_->Countdown(secondsLeft_);
    }
    if (secondsLeft_ <= 0.0) {
        End(false);
    }
}

void AdScreen::Close() {
    if (showing_) {
        End(secondsLeft_ > 0.0);
    }
}

void AdScreen::End(bool closedEarly) {
    showing_ = false;
    secondsLeft_ = 0.0;
    HoldGame(false);
    if (overlay_ != nullptr) {
        overlay_->End();
    }
    // Taken first: the callback may start the next ad.
    std::function<void(bool)> onEnd = std::exchange(onEnd_, nullptr);
    if (onEnd) {
        onEnd(closedEarly);
    }
}

}  // namespace tollip::sdk
