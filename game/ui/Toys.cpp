/*
 * Credits toys to the player, from the level or from the two popups that offer them. A picked-up
 * toy goes to ShowToyPanel, which counts its showings and gives one toy on closing or three after
 * a video; SupportToys gives one after a video. These paths end in AddToys, which writes the store
 * and refreshes the screens. Video rewards are given in the completion callback, so a failed
 * request credits nothing and leads to a notice instead.
 */
#include "game/ui/Toys.h"

#include <string>

#include "engine/core/Math.h"
#include "engine/core/SceneManager.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "game/core/ItemGate.h"
#include "game/core/PrefsData.h"
#include "game/core/SceneData.h"
#include "game/services/AdsAdapter.h"
#include "game/ui/CanvasController.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/ToyManager.h"

namespace tollip::game {
namespace {

using where = AdsAdapter::where;

void NotifyWatchFailed() {
    if (CanvasController::instance) {
        CanvasController::instance->Notify(LocalizationManager::Translate("watch_failed"));
    }
}

// No ads facade in the scene is a video that cannot be had.
void RequestVideo(where placement, Action onComplete) {
    if (!AdsAdapter::Instance) {
        NotifyWatchFailed();
        return;
    }
    AdsAdapter::Instance->ShowRewardedVideo(std::move(onComplete), NotifyWatchFailed,
                                            PrefsData::CurrentMission(), placement);
}

void RequestInterstitial(where placement) {
    if (AdsAdapter::Instance) {
        AdsAdapter::Instance->ShowInterstitial(PrefsData::CurrentMission(), placement);
    }
}

// Entry id - 1 of `pictures` on, every other one off.
void ShowOnlyPicture(const std::vector<Ref<GameObject>>& pictures, int idToy) {
    // Id 3 lights entry 2; an id of 0 or one past the end turns all the pictures off.
    for (size_t i = 0; i < pictures.size(); ++i) {
        if (pictures[i]) {
            pictures[i]->SetActive(static_cast<int>(i) + 1 == idToy);
        }
    }
}

// Ties a button to a popup's method. The click holds a Ref to the popup and tests it, so a click
// that comes after the popup is gone does nothing; a null button is skipped. The member pointer is
// formed in the popup's own Awake, which is what lets a private handler such as Watch be bound.
template <class Popup>
void BindClick(const Ref<Popup>& self, Button* button, void (Popup::*handler)()) {
    if (button == nullptr) {
        return;
    }
    button->onClick.AddListener([self, handler] {
        if (self) {
            (self.get()->*handler)();
        }
    });
}

}  // namespace

void AddToys(int idToy, int count) {
    const int amount = AddSaturating(PrefsData::GetAmountToys(idToy), count);
    PrefsData::SetAmountToys(idToy, amount);
    if (ToyManager::instance) {
        ToyManager::instance->UpdateCountToys(idToy, amount);
    }
    if (ItemGateBase::refreshCurrent) {
        ItemGateBase::refreshCurrent();
    }
}

// --- Toy -----------------------------------------------------------------------------------------

void Toy::ShowInforToy() {
    if (ShowToyPanel::instance) {
        ShowToyPanel::instance->Show(idToy);
        // The panel credits the toy later, when it is closed or its video completes, so going on
        // to AddToys here would count the toy twice.
        return;
    }
    AddToys(idToy, 1);
}

// --- ShowToyPanel --------------------------------------------------------------------------------

void ShowToyPanel::Awake() {
    instance = Ref<ShowToyPanel>(this);
    const Ref<ShowToyPanel> self(this);
    BindClick(self, closeButton.get(), &ShowToyPanel::ClosePanel);
    BindClick(self, adsButton.get(), &ShowToyPanel::ShowADS);
}

void ShowToyPanel::Show(int Id) {
    // AddToy reads idToy when the toy is credited, not when the buttons are bound, so each showing
    // has to set it.
    idToy = Id;
    ++_pickToys;
    ShowOnlyPicture(ListImageToys, Id);
    Show();
}

void ShowToyPanel::OpenWheelEveryThird() {
    // Counts 1 and 2 return here. The third panel makes 3 % 3 == 0, so the count drops to 0 and
    // the wheel opens; the count restarts even in a scene without a wheel.
    if (_pickToys % kPanelsPerWheel != 0) {
        return;
    }
    _pickToys = 0;
    if (CanvasController::instance && CanvasController::instance->luckyWheel) {
        CanvasController::instance->luckyWheel->Show();
    }
}

void ShowToyPanel::ClosePanel() {
    OpenWheelEveryThird();
    // The toy is stored before the interstitial is requested, so it does not depend on how the ad
    // ends.
    AddToy(1);
    Hide();
    RequestInterstitial(where::pick_up_x1_toy);
}

void ShowToyPanel::ShowADS() {
    const Ref<ShowToyPanel> self(this);
    RequestVideo(where::pickup_x3_toy, [self] {
        if (self) {
            self->OpenWheelEveryThird();
            self->AddToy(kToysForVideo);
            self->Hide();
        }
    });
}

void ShowToyPanel::AddToy(int AddCount) {
    AddToys(idToy, AddCount);
}

// --- SupportToys ---------------------------------------------------------------------------------

void SupportToys::Awake() {
    BasePopup::Awake();
    const Ref<SupportToys> self(this);
    BindClick(self, btn_watch.get(), &SupportToys::Watch);
    BindClick(self, btn_play_again.get(), &SupportToys::PlayAgain);
}

void SupportToys::Show() {
    BasePopup::Show();
    // The picture is chosen at this moment, so idToy must be set before the popup opens. SetIdToy
    // on an open popup changes the kind credited but not the picture.
    ShowOnlyPicture(toys, idToy);
}

void SupportToys::Watch() {
    const Ref<SupportToys> self(this);
    RequestVideo(where::buy_bonus_toy, [self] {
        if (self) {
            self->AddToy(1);
            self->Hide();
        }
    });
}

void SupportToys::PlayAgain() {
    // The request takes no callback, so loading the Splash scene does not depend on the ad
    // reporting back.
    RequestInterstitial(where::replay);
    SceneManager::LoadScene(static_cast<int>(SceneEnum::Splash));
}

void SupportToys::AddToy(int AddCount) {
    AddToys(idToy, AddCount);
}

void RegisterToys() {
    TypeRegistry::Register<Toy>("Toy", [](auto& type) {
        type.Field("idToy", &Toy::idToy);
        type.Method("ShowInforToy", &Toy::ShowInforToy);
    });
    TypeRegistry::Register<ShowToyPanel, BasePopup>("ShowToyPanel", [](auto& type) {
        type.Field("closeButton", &ShowToyPanel::closeButton, kRequired);
        type.Field("adsButton", &ShowToyPanel::adsButton, kRequired);
        type.Field("ListImageToys", &ShowToyPanel::ListImageToys);
        type.Field("idToy", &ShowToyPanel::idToy);
        type.Method("ClosePanel", &ShowToyPanel::ClosePanel);
        type.Method("ShowADS", &ShowToyPanel::ShowADS);
        type.Method("AddToy", &ShowToyPanel::AddToy);
    });
    TypeRegistry::Register<SupportToys, BasePopup>("SupportToys", [](auto& type) {
        type.Field("btn_watch", &SupportToys::btn_watch, kRequired);
        type.Field("btn_play_again", &SupportToys::btn_play_again, kRequired);
        type.Field("toys", &SupportToys::toys);
        type.Field("idToy", &SupportToys::idToy);
        type.Method("SetIdToy", &SupportToys::SetIdToy);
        type.Method("AddToy", &SupportToys::AddToy);
    });
}

}  // namespace tollip::game
