#pragma once
// The hole puzzle, and the colour-answer panel it shares with the memory and boss puzzles.
//
// UIHolePuzzle is a scene popup (BasePopup, keeping its authored `main` and `backGround`): a row
// of colour buttons, a row of slots, a cancel button and a hint button. Button i of `btnColors`
// stands for colour i of `colorsBtn` (the panel paints the buttons with those colours when it is
// created, so the two lists never disagree). A tap on a colour button appends its colour to
// `passPlayer`, then:
//
//   - with a hole puzzle registered (`_holePuzzle`): the colour fills the next slot of `res`
//     (taps past the last slot fill nothing but still count); once as many colours are in as
//     the code is long, every slot turns white and the hole puzzle judges the entry;
//   - otherwise, the one-colour mode: the tap goes at once to the registered boss puzzle, else
//     to the registered memory puzzle. Its CheckPuzzle reads `passPlayer.front()`, the colour
//     just tapped, and hides the panel itself when it is done.
//
// After every judged entry `passPlayer` is emptied and the next tap starts at the first slot.
// Cancel buzzes and hides the panel but keeps the entry; the hint (a rewarded video) shows the
// code faintly in the slots and restarts the entry.
//
// One panel serves one puzzle, since a registered hole puzzle takes every tap: a room whose
// puzzle answers on the panel places its own instance of prefabs/ui/HolePuzzlePanel.json as a
// child line of the in-game canvas, named after the room, and points its puzzle at it
// ("@InGameCanvas/<Name>:UIHolePuzzle", from the room's wiring). The one-colour puzzles use it so:
//
//   RememberPuzzle::Awake:   ui->SetPuzzle(UIHolePuzzle::kRemember, this);
//   BossPuzzle::UIShow:      ui->_bossPuzzle = Ref<Puzzle>(this); ui->Show();
//   their CheckPuzzle:       const Color tapped = ui->passPlayer.front(); ... ui->Hide();
//
// With the "settings_colour_marks" preference at 1, every button, slot and faint hint also shows
// its colour's mark (ColourMarks.h), for players who do not tell the colours apart.

#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Graphic.h"
#include "game/core/Puzzle.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game {

class HolePuzzle;

class UIHolePuzzle : public BasePopup {
  public:
    std::vector<Ref<ButtonEffectLogic>> btnColors;
    Ref<ButtonEffectLogic> btnCancel;  // may be absent
    std::vector<Color> colorsBtn;      // colour i belongs to button i of btnColors
    std::vector<Ref<Image>> res;       // the slots of a hole puzzle's entry, in entry order

    std::vector<Color> passPlayer;  // the colours entered so far

    // The puzzles served; set directly by the puzzles or through SetPuzzle.
    Ref<HolePuzzle> _holePuzzle;
    Ref<Puzzle> _bossPuzzle;
    Ref<Puzzle> _rememberPuzzle;
    int _indexRes = -1;  // the last entered colour's index; -1: none

    // The ids SetPuzzle takes.
    static constexpr int kHole = 1;
    static constexpr int kBoss = 2;
    static constexpr int kRemember = 3;

    static constexpr long kBuzzMilliseconds = 200;
    static constexpr float kHintAlpha = 0.3f;

    // Keeps the authored `main` and `backGround` (no call to the base's), hides the panel and
    // binds the buttons.
    void Awake() override;

    // Registers `puzzle` under `id` (kHole, kBoss or kRemember); another id, or a hole id with a
    // puzzle that is no HolePuzzle, does nothing.
    void SetPuzzle(int id, Puzzle* puzzle);

    // The tap on colour button `index` of btnColors; an index past colorsBtn does nothing.
    void TapColor(int index);

    // The paid hint: a rewarded video, then the hole puzzle's code faint in the slots.
    void Hint();

  private:
    void Cancel();
    void PaintSlot(int slot, Color color);
};

// On the machine, which carries a collider and the tag "puzzle": aiming at it and pressing use
// opens `ui`. The right code raises onComplete, hides the panel and switches the machine's
// collider off for good; a wrong one buzzes and the panel stays open for the next try.
class HolePuzzle : public Puzzle {
  public:
    std::vector<Color> passOpen;  // the code, in entry order
    Ref<UIHolePuzzle> ui;

    void Awake() override;
    void CheckPuzzle() override;

  private:
    Ref<Collider> _machine;
};

}  // namespace tollip::game
