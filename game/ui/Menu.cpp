/*
 * Wires the menu's buttons and performs the switch from menu to play. Awake adds one click
 * listener per button that is set: the play button leads to PlayGame, the others straight to their
 * popup's Show. PlayGame only changes which objects are active, and nothing in this class changes
 * them back.
 */
#include "game/ui/Menu.h"

#include "engine/meta/TypeRegistry.h"

namespace tollip::game {
namespace {

// The listener holds the popup's handle, not the menu, and tests it at each click, so a popup that
// is unset or already gone turns the click into nothing.
void OpensPopup(const Ref<ButtonEffectLogic>& button, const Ref<BasePopup>& popup) {
    if (button) {
        button->onClick.AddListener([popup] {
            if (popup) {
                popup->Show();
            }
        });
    }
}
}  // namespace

void Menu::Awake() {
    // Through a handle: the buttons may outlive the menu.
    const Ref<Menu> self(this);
    if (btnStart) {
        btnStart->onClick.AddListener([self] {
            if (self) {
                self->PlayGame();
            }
        });
    }
    OpensPopup(btnShop, shop);
    OpensPopup(btnDailyReward, dailyReward);
    OpensPopup(btnSetting, setting);
    OpensPopup(btnRate, popupRate);
}

void Menu::PlayGame() {
    // Unset entries are skipped, so a gap in the list does not keep later objects from being
    // switched on.
    for (const Ref<GameObject>& object : objPlayGame) {
        if (object) {
            object->SetActive(true);
        }
    }
    if (cam) {
        cam->SetActive(false);
    }
    if (canvas) {
        canvas->SetActive(false);
    }
}

void RegisterMenu() {
    TypeRegistry::Register<Menu>("Menu", [](auto& type) {
        type.Field("btnStart", &Menu::btnStart);
        type.Field("btnShop", &Menu::btnShop);
        type.Field("shop", &Menu::shop);
        type.Field("btnDailyReward", &Menu::btnDailyReward);
        type.Field("dailyReward", &Menu::dailyReward);
        type.Field("btnSetting", &Menu::btnSetting);
        type.Field("setting", &Menu::setting);
        type.Field("btnRate", &Menu::btnRate);
        type.Field("popupRate", &Menu::popupRate);
        type.Field("objPlayGame", &Menu::objPlayGame);
        type.Field("cam", &Menu::cam);
        type.Field("canvas", &Menu::canvas);
        type.Method("PlayGame", &Menu::PlayGame);
    });
    // Home is registered by this same call, so RegisterMenu stands for both types.
    TypeRegistry::Register<Home>("Home",
                                 [](auto& type) { type.Field("IndexObjActive", &Home::IndexObjActive); });
}

}  // namespace tollip::game
