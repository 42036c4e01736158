// The types of game/ui, one Register function per file that brings any.

namespace tollip::game {

// Gathers the Register functions of the UI types behind a single entry point, RegisterUiTypes.
// They are declared here by hand instead of through headers, so a new one needs both a declaration
// and a call. BasePopup is registered first, ahead of the popups that name it as their base.
void RegisterBasePopup();
void RegisterButtonEffectLogic();
void RegisterCanvasController();
void RegisterCanvasScalerFitter();
void RegisterDailyReward();
void RegisterLanguageSwitcher();
void RegisterLuckyWheel();
void RegisterMenu();
void RegisterOpenItemPopup();
void RegisterPopupRate();
void RegisterSetting();
void RegisterShop();
void RegisterSubtitles();
void RegisterToyLook();
void RegisterToys();
void RegisterToyManager();

void RegisterUiTypes() {
    RegisterBasePopup();
    RegisterButtonEffectLogic();
    RegisterCanvasController();
    RegisterCanvasScalerFitter();
    RegisterDailyReward();
    RegisterLanguageSwitcher();
    RegisterLuckyWheel();
    RegisterMenu();
    RegisterOpenItemPopup();
    RegisterPopupRate();
    RegisterSetting();
    RegisterShop();
    RegisterSubtitles();
    RegisterToyLook();
    RegisterToys();
    RegisterToyManager();
}

}  // namespace tollip::game
