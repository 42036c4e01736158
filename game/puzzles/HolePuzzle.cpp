/*
 * Collects tapped colours in a panel and has a puzzle judge them. The crosshair row opens the
 * panel, TapColor adds to `passPlayer` and calls the puzzle's CheckPuzzle, and the puzzle reads
 * the entry back from the panel. The entry is therefore emptied only after CheckPuzzle returns.
 * HolePuzzle registers itself with its panel in Awake; the other puzzles share the panel through
 * the base class Puzzle.
 */
#include "game/puzzles/HolePuzzle.h"

#include "engine/meta/TypeRegistry.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/missions/Hints.h"
#include "game/player/CrosshairRows.h"
#include "game/puzzles/ColourMarks.h"

namespace tollip::game {
namespace {

ColourMark* MarkOf(const Component* component) {
    // The `true` includes inactive children: the panel looks for its marks after switching `main`
    // off, and a hidden mark must still get its colour.
    return component != nullptr ? component->gameObject().GetComponentInChildren<ColourMark>(true) : nullptr;
}

void Buzz() {
    PlayCue(&SoundControl::res_wrong, 1.0f);
    Vibration::Vibrate(UIHolePuzzle::kBuzzMilliseconds);
}

}  // namespace

// --- UIHolePuzzle --------------------------------------------------------------------------------

void UIHolePuzzle::Awake() {
    if (main) {
        main->SetActive(false);
    }
    for (size_t i = 0; i < btnColors.size(); ++i) {
        ButtonEffectLogic* button = btnColors[i].get();
        if (button == nullptr) {
            continue;
        }
        // The index is the place in the list, so an empty entry skipped above does not shift the
        // buttons after it. The listener holds its own copy, along with a Ref that is tested in
        // case the panel has gone.
        const int index = static_cast<int>(i);
        const Ref<UIHolePuzzle> self(this);
        button->onClick.AddListener([self, index] {
            if (self) {
                self->TapColor(index);
            }
        });
        // A button beyond the end of colorsBtn keeps its authored look, and TapColor ignores its
        // taps.
        if (i < colorsBtn.size()) {
            if (auto* image = button->gameObject().GetComponent<Image>()) {
                image->color = colorsBtn[i];
            }
            if (ColourMark* mark = MarkOf(button)) {
                mark->Show(colorsBtn[i]);
            }
        }
    }
    if (btnCancel) {
        const Ref<UIHolePuzzle> self(this);
        btnCancel->onClick.AddListener([self] {
            if (self) {
                self->Cancel();
            }
        });
    }
}

void UIHolePuzzle::SetPuzzle(int id, Puzzle* puzzle) {
    switch (id) {
        case kRemember:
            _rememberPuzzle = Ref<Puzzle>(puzzle);
            break;
        case kBoss:
            _bossPuzzle = Ref<Puzzle>(puzzle);
            break;
        case kHole:
            // For a puzzle of another class the cast gives null, which leaves _holePuzzle empty,
            // and taps then go to the boss or memory puzzle.
            _holePuzzle = Ref<HolePuzzle>(dynamic_cast<HolePuzzle*>(puzzle));
            break;
        default:
            break;
    }
}

void UIHolePuzzle::TapColor(int index) {
    if (index < 0 || index >= static_cast<int>(colorsBtn.size())) {
        return;
    }
    const Color color = colorsBtn[static_cast<size_t>(index)];
    passPlayer.push_back(color);
    // Stays one below the size of passPlayer, so it is the slot of the colour just added. Both are
    // reset together, here and in Hint.
    ++_indexRes;
    if (HolePuzzle* hole = _holePuzzle.get()) {
        if (_indexRes < static_cast<int>(res.size())) {
            PaintSlot(_indexRes, color);
        }
        // With a code of four colours, the first three taps fill slots 0 to 2 and return here with
        // the entry kept; the fourth goes on to be judged.
        if (passPlayer.size() != hole->passOpen.size()) {
            return;
        }
        // Every slot is cleared, not just those of the code, so faint hint colours go as well.
        for (int slot = 0; slot < static_cast<int>(res.size()); ++slot) {
            PaintSlot(slot, Color::White());
        }
        hole->CheckPuzzle();
    } else if (Puzzle* boss = _bossPuzzle.get()) {
        boss->CheckPuzzle();
    } else if (Puzzle* remember = _rememberPuzzle.get()) {
        remember->CheckPuzzle();
    }
    // Also reached when no puzzle is registered: the tap is then simply dropped.
    _indexRes = -1;
    passPlayer.clear();
}

void UIHolePuzzle::Hint() {
    const Ref<UIHolePuzzle> self(this);
    WatchHintVideo([self] {
        if (!self) {
            return;
        }
        if (const HolePuzzle* hole = self->_holePuzzle.get()) {
            // The slots and the code can differ in length, and the smaller count keeps both lists
            // within range.
            const size_t shown = std::min(self->res.size(), hole->passOpen.size());
            for (size_t slot = 0; slot < shown; ++slot) {
                Color faint = hole->passOpen[slot];
                faint.a = kHintAlpha;
                self->PaintSlot(static_cast<int>(slot), faint);
            }
        }
        // The hint has painted over the slots, so an entry begun before it would no longer match
        // what they show. The next tap starts at slot 0 and replaces the faint colours one by one.
        self->_indexRes = -1;
        self->passPlayer.clear();
    });
}

void UIHolePuzzle::Cancel() {
    // passPlayer, _indexRes and the painted slots are all left as they are, so they still agree
    // when the panel opens again.
    Buzz();
    Hide();
}

void UIHolePuzzle::PaintSlot(int slot, Color color) {
    // There is no range check here: callers must pass a slot from 0 up to, but not including, the
    // size of `res`.
    Image* image = res[static_cast<size_t>(slot)].get();
    if (image == nullptr) {
        return;
    }
    image->color = color;
    if (ColourMark* mark = MarkOf(image)) {
        // A white slot is an empty one.
        if (color == Color::White()) {
            mark->Clear();
        } else {
            // The mark takes the colour's alpha, so a hint at 0.3 gets an equally faint mark.
            mark->Show(color, color.a);
        }
    }
}

// --- HolePuzzle ----------------------------------------------------------------------------------

void HolePuzzle::Awake() {
    _machine = Ref<Collider>(gameObject().GetComponent<Collider>());
    if (ui) {
        ui->_holePuzzle = Ref<HolePuzzle>(this);
    }
}

void HolePuzzle::CheckPuzzle() {
    if (!ui) {
        return;
    }
    // A reference to the panel's own list, which TapColor empties once this method returns.
    const std::vector<Color>& entry = ui->passPlayer;
    for (size_t i = 0; i < passOpen.size(); ++i) {
        // The size test makes a short entry count as wrong instead of reading past its end.
        // Colours are compared by their own values, not by nearness as in MarkFor, so sharing a
        // mark is not enough.
        if (i >= entry.size() || entry[i] != passOpen[i]) {
            Buzz();
            return;
        }
    }
    onComplete.Invoke();
    if (_machine) {
        _machine->SetEnabled(false);
    }
    ui->Hide();
    PlayCue(&SoundControl::res_correct, 1.0f);
}

void RegisterHolePuzzle() {
    TypeRegistry::Register<UIHolePuzzle, BasePopup>("UIHolePuzzle", [](auto& type) {
        type.Field("btnColors", &UIHolePuzzle::btnColors);
        type.Field("btnCancel", &UIHolePuzzle::btnCancel);
        type.Field("colorsBtn", &UIHolePuzzle::colorsBtn);
        type.Field("res", &UIHolePuzzle::res);
        type.Method("Hint", &UIHolePuzzle::Hint);
        type.Method("TapColor", &UIHolePuzzle::TapColor);
    });
    TypeRegistry::Register<HolePuzzle, Puzzle>("HolePuzzle", [](auto& type) {
        type.Field("passOpen", &HolePuzzle::passOpen);
        type.Field("ui", &HolePuzzle::ui, kRequired);
    });
    CrosshairRows::Add({300, "puzzle", [](GameObject& object, ControlCrosshair&) {
                            // False is returned only for objects without the tag. A tagged object
                            // with no HolePuzzle or no panel still plays the pick sound and
                            // returns true, but opens nothing.
                            if (!object.CompareTag(Tags::puzzle)) {
                                return false;
                            }
                            PlayPickItem();
                            if (auto* puzzle = object.GetComponent<HolePuzzle>();
                                puzzle != nullptr && puzzle->ui) {
                                puzzle->ui->Show();
                            }
                            return true;
                        }});
}

}  // namespace tollip::game
