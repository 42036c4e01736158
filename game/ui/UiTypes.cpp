// The types of game/ui, one Register function per file that brings any.

namespace tollip::game {

void RegisterBasePopup();
void RegisterButtonEffectLogic();
void RegisterCanvasController();
void RegisterCanvasScalerFitter();
void RegisterLuckyWheel();
void RegisterMenu();
void RegisterShop();
void RegisterToyLook();
void RegisterToys();

void RegisterUiTypes() {
    RegisterBasePopup();
    RegisterButtonEffectLogic();
    RegisterCanvasController();
    RegisterCanvasScalerFitter();
    RegisterLuckyWheel();
    RegisterMenu();
    RegisterShop();
    RegisterToyLook();
    RegisterToys();
}

}  // namespace tollip::game
