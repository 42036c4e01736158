#pragma once
// AdScreen: the one full-screen ad on screen at a time, shared by the simulated networks. An ad
// runs for a fixed number of real seconds and then closes by itself; the close button ends it
// early. While it shows, the current world's game is held (World::SetGameHeld: game time stands
// still) and the fingers, keys and stick held as it came up are let go. Drawing is left to an AdOverlay that
// the game installs (its ads panel); without one the ad simply runs on time, unseen.

#include <functional>

namespace tollip::sdk {

enum class AdFormat { kInterstitial, kRewardedVideo, kAppOpen };

const char* AdFormatName(AdFormat format);

// What a renderer implements to draw a full-screen ad with its countdown and close button. A
// press on its close button calls AdScreen::Close.
class AdOverlay {
  public:
    virtual ~AdOverlay() = default;
    virtual void Begin(AdFormat format, double seconds) = 0;
    virtual void Countdown(double secondsLeft) = 0;
    virtual void End() = 0;
};

class AdScreen {
  public:
    // Seconds an ad of each format stays on screen.
    static double DurationOf(AdFormat format);

    // Starts an ad at `now` (unscaled seconds). `onEnd` runs once, with true when the ad was
    // closed before its time ran out. False, and nothing starts, while another ad is showing.
    bool Begin(AdFormat format, double now, std::function<void(bool closedEarly)> onEnd);

    // Advances the countdown; ends the ad when its time is up.
    void Tick(double now);

    // The close button.
    void Close();

    bool showing() const { return showing_; }
    AdFormat format() const { return format_; }
    double secondsLeft() const { return secondsLeft_; }

    // Not owned; null until the game installs one.
    void SetOverlay(AdOverlay* overlay) { overlay_ = overlay; }
    AdOverlay* overlay() const { return overlay_; }

  private:
    void End(bool closedEarly);

    AdOverlay* overlay_ = nullptr;
    std::function<void(bool)> onEnd_;
    AdFormat format_ = AdFormat::kInterstitial;
    double endsAt_ = 0.0;
    double secondsLeft_ = 0.0;
    bool showing_ = false;
};

}  // namespace tollip::sdk
