#pragma once
// Toys: the game's collectables and the currency of its item gates. Ten kinds, ids 1 to 10; the
// preference store keeps only a count per kind.
//
//   Toy            a toy lying in the level (tag "Toy"); picked up with the crosshair, it opens
//                  the toy panel for its kind.
//   ShowToyPanel   the panel of a picked-up toy: close it for one toy, or watch a rewarded video
//                  for three. Every third panel since the lucky wheel last opened leads on to it.
//   SupportToys    what an item gate offers when too few toys are held: one toy of the kind it
//                  suggests for a rewarded video, a restart of the game, or closing it.
//
// Adding toys writes the store first, then refreshes the collection screen and the current
// gate's counter, so every screen shows what the store holds.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game {

// Adds `count` toys of kind `idToy` to the store and refreshes the screens that show toy counts.
void AddToys(int idToy, int count);

class Toy : public Behaviour {
  public:
    int idToy = 1;

    // Opens the toy panel for this toy. Without a panel in the scene the toy is credited at once,
    // so picking it up never loses it.
    virtual void ShowInforToy();
};

class ShowToyPanel : public BasePopup {
  public:
    static inline Ref<ShowToyPanel> instance;

    Ref<Button> closeButton;                     // take one toy and close
    Ref<Button> adsButton;                       // a rewarded video for three
    std::vector<Ref<GameObject>> ListImageToys;  // entry id - 1 shows toy id
    int idToy = 1;                               // the toy shown, and the kind AddToy credits

    static constexpr int kPanelsPerWheel = 3;
    static constexpr int kToysForVideo = 3;

    // Keeps the authored background and panel; binds the two buttons.
    void Awake() override;

    using BasePopup::Show;
    // Shows the panel for toy `Id`, counting it towards the lucky wheel.
    void Show(int Id) override;
    // One toy, the panel hidden, then an interstitial request.
    void ClosePanel();
    // A rewarded video for three toys; a failed one leaves the panel open.
    void ShowADS();
    void AddToy(int AddCount);

    int pickToys() const { return _pickToys; }

  private:
    // Every third panel shown opens the lucky wheel and starts the count again.
    void OpenWheelEveryThird();

    int _pickToys = 0;  // panels shown since the wheel last opened
};

class SupportToys : public BasePopup {
  public:
    Ref<ButtonEffectLogic> btn_watch;       // a rewarded video for one toy of `idToy`
    Ref<ButtonEffectLogic> btn_play_again;  // the game again from its first scene
    std::vector<Ref<GameObject>> toys;      // entry id - 1 shows toy id
    int idToy = 1;                          // the toy offered, set by the gate

    // The base's hook (first child the background, second the panel), then the buttons.
    void Awake() override;

    using BasePopup::Show;
    // The background, the panel, and only the picture of `idToy`.
    void Show() override;
    void SetIdToy(int id) { idToy = id; }
    void AddToy(int AddCount);

  private:
    void Watch();
    void PlayAgain();
};

}  // namespace tollip::game
