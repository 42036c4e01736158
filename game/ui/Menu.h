#pragma once
// The home scene's menu. The home scene opens in menu view (the menu camera and canvas on, every
// object of `objPlayGame` off); the play button switches it to play view by turning the level,
// the player and the in-game canvas on and the menu off. No scene is loaded for play.

#include <vector>

#include "engine/core/GameObject.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game {

class Menu : public Behaviour {
  public:
    Ref<ButtonEffectLogic> btnStart;
    Ref<ButtonEffectLogic> btnShop;
    // The menu's popups, each opened by its button. Held through their popup base, which is all
    // the menu calls.
    Ref<BasePopup> shop;
    Ref<ButtonEffectLogic> btnDailyReward;
    Ref<BasePopup> dailyReward;
    Ref<ButtonEffectLogic> btnSetting;
    Ref<BasePopup> setting;
    Ref<ButtonEffectLogic> btnRate;
    Ref<BasePopup> popupRate;
    std::vector<Ref<GameObject>> objPlayGame;
    Ref<GameObject> cam;
    Ref<GameObject> canvas;

    // Binds the play button to PlayGame and each popup's button to showing it.
    void Awake() override;

    // Every object of objPlayGame on, in list order; then the camera, then the canvas, off.
    void PlayGame();
};

// A behaviour of the home scene with nothing of its own; nothing reads IndexObjActive.
class Home : public Behaviour {
  public:
    int IndexObjActive = 0;
};

}  // namespace tollip::game
