#pragma once
// PopupRate: asks for one to five stars. Touching a star lights it and every star below it;
// submitting four or five opens the game's store page in the system browser and shows the
// "thank_you" banner, fewer only closes. Submitting without touching a star counts as one.
// "Later" closes it.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game {

class PopupRate : public BasePopup {
  public:
    std::vector<Ref<ButtonEffectLogic>> btnStars;  // lowest first
    std::string starSelect;
    std::string starDefault;
    Ref<GameObject> hand;  // the pointing hint, gone at the first star touched
    // Where the thanks shows while the in-game canvas is off (the menu): a banner of the popup's
    // own, shown for the banner's four seconds. The in-game canvas's banner is used when it is up.
    Ref<GameObject> thanksBanner;
    Ref<Text> txtThanks;

    void Start() override;

    void SetRate();
    void Later();

    // The star chosen, 0 (one star) to 4 (five).
    int star() const { return _star; }
    void Choose(int star);

  private:
    void ThankYou();

    std::vector<Ref<Image>> _selects;
    int _star = 0;
};

}  // namespace tollip::game
