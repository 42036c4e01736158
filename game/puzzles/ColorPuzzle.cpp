/*
 * Holds two colour puzzles, both reached through the crosshair. In the first, using a picture goes
 * from ImgCharacter to its ColorPuzzle, which picks the next material and hands it back; the
 * picture swaps it during a shake and, once back in place, asks the puzzle to check the whole set.
 * In the second, a button steps to its next colour, records whether that is its target and, if so,
 * has ChooseColorForPainting look at the listed buttons and hide the door object when they are all
 * right.
 */
#include "game/puzzles/ColorPuzzle.h"

#include <array>

#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundCues.h"
#include "game/missions/Mission.h"
#include "game/player/CrosshairRows.h"
#include "game/puzzles/ColourMarks.h"

namespace tollip::game {
namespace {

void MarkWith(GameObject& object, const Color& color) {
    if (ColourMark* mark = object.GetComponentInChildren<ColourMark>(true)) {
        mark->Show(color);
    }
}

}  // namespace

// --- ColorPuzzle ---------------------------------------------------------------------------------

void ColorPuzzle::SetColor(ImgCharacter* img_character) {
    if (_complete || img_character == nullptr) {
        return;
    }
    PlayCue(&SoundControl::pick_item, 0.5f);
    ++img_character->indexColor;
    if (!materials.empty()) {
        const int count = static_cast<int>(materials.size());
        // Keeps the entry in range whatever value the index field was given: with 5 materials,
        // index 5 gives 0, and index -2 gives (-2 + 5) % 5 = 3.
        const int entry = ((img_character->indexColor % count) + count) % count;
        img_character->SetMaterial(materials[static_cast<size_t>(entry)]);
    }
    if (particle) {
        particle->transform().SetPosition(img_character->transform().position());
        particle->Play();
    }
}

void ColorPuzzle::CheckPuzzle() {
    if (_complete) {
        return;
    }
    for (const Ref<ImgCharacter>& character : characters) {
        // `colorInit` is the colour to reach, not `correctColor`, which is used for the final
        // blink. Empty entries are passed over and do not hold the puzzle back.
        if (character && character->curColor != character->colorInit) {
            return;
        }
    }
    Complete();
}

// The `_complete` test is in CheckPuzzle and not here, so calling this by its registered name runs
// the whole finish whatever the pictures show.
void ColorPuzzle::Complete() {
    for (const Ref<ImgCharacter>& character : characters) {
        if (character) {
            // Correct blinks by delayed calls and does not wait for them, so the mission and the
            // listeners hear of the win with the blinks still pending.
            character->Correct();
        }
    }
    if (mission) {
        mission->SetProcessMission();
    }
    _complete = true;
    PlayCue(&SoundControl::res_correct, 1.0f);
    onComplete.Invoke();
}

// --- ImgCharacter --------------------------------------------------------------------------------

void ImgCharacter::Start() {
    _model = Ref<MeshRenderer>(gameObject().GetComponent<MeshRenderer>());
    // The puzzle is looked for on the direct parent alone: a picture nested deeper finds none, and
    // its SetColor then does nothing.
    if (const Transform* parent = transform().parent()) {
        puzzle = Ref<ColorPuzzle>(parent->gameObject().GetComponent<ColorPuzzle>());
    }
    if (curColor) {
        MarkWith(gameObject(), curColor->color());
    }
}

void ImgCharacter::SetColor() {
    if (puzzle) {
        puzzle->SetColor(this);
    }
}

void ImgCharacter::SetMaterial(MaterialRef m) {
    if (_isChange) {
        return;
    }
    // Stays set through both shakes; calls in between are dropped, so the relative moves of
    // +kShakeOffset and -kShakeOffset pair up and the picture ends where it began.
    _isChange = true;
    const Ref<ImgCharacter> self(this);
    TweenLocalMoveX(transform(), kShakeOffset, kShakeSeconds)
        .SetRelative()
        .OnComplete([self, m = std::move(m)] {
            if (!self) {
                return;
            }
            self->Show(m);
            self->curColor = m;
            TweenLocalMoveX(self->transform(), -kShakeOffset, kShakeSeconds)
                .SetRelative()
                .SetEase(Ease::Linear)
                .OnComplete([self] {
                    if (!self) {
                        return;
                    }
                    self->_isChange = false;
                    if (self->puzzle) {
                        self->puzzle->CheckPuzzle();
                    }
                });
        });
}

void ImgCharacter::Correct() {
    // Shows `correctColor` now, `colorInit` after one kBlinkSeconds and `correctColor` again after
    // two. `curColor` is not touched by the blink.
    Show(correctColor);
    const Ref<ImgCharacter> self(this);
    DelayColor(colorInit, [self] {
        if (self) {
            self->DelayColor(self->correctColor, nullptr);
        }
    });
}

void ImgCharacter::DelayColor(MaterialRef m, std::function<void()> action) {
    const Ref<ImgCharacter> self(this);
    // If the picture is gone when the call comes, the colour is not shown and `action` does not
    // run, which ends the chain.
    DelayedCall(kBlinkSeconds, [self, m = std::move(m), action = std::move(action)] {
        if (!self) {
            return;
        }
        self->Show(m);
        if (action) {
            action();
        }
    });
}

void ImgCharacter::Show(const MaterialRef& m) {
    if (_model && m) {
        _model->SetMaterial(m);
    }
    if (m) {
        MarkWith(gameObject(), m->color());
    }
}

// --- The colour buttons --------------------------------------------------------------------------

namespace {

// Indexed by the value of ColorObj, so the order here has to follow the order of the enumerators.
constexpr std::array<Color, kColorObjCount> kColorObjColors{
    PuzzleColors::red, PuzzleColors::green, PuzzleColors::blue, PuzzleColors::gold, PuzzleColors::pink};

Color ColorOf(ColorObj color) {
    return kColorObjColors[static_cast<size_t>(color)];
}

}  // namespace

void ButtonRememberColors::Start() {
    Paint();
}

void ButtonRememberColors::NextColor() {
    // Wraps after the last colour: with five, (4 + 1) % 5 = 0.
    currentColor = static_cast<ColorObj>((static_cast<int>(currentColor) + 1) % kColorObjCount);
    Paint();
    PickUp();
}

void ButtonRememberColors::PickUp() {
    if (currentColor == colorTarget) {
        // Has to be set before the check, which reads this button's flag along with the others.
        IsCorrectColor = true;
        if (ChooseColorForPainting::instance) {
            ChooseColorForPainting::instance->CheckIsFullCorrectColor();
        }
    } else {
        IsCorrectColor = false;
    }
}

void ButtonRememberColors::Paint() {
    MeshRenderer* renderer = model ? model.get() : gameObject().GetComponent<MeshRenderer>();
    if (renderer != nullptr) {
        renderer->material()->SetColor(ColorOf(currentColor));
    }
    MarkWith(gameObject(), ColorOf(currentColor));
}

void ChooseColorForPainting::Awake() {
    instance = Ref<ChooseColorForPainting>(this);
}

void ChooseColorForPainting::CheckIsFullCorrectColor() {
    for (const Ref<ButtonRememberColors>& button : buttonRememberColors) {
        // Unlike in ColorPuzzle::CheckPuzzle, an empty entry fails the check and keeps the door in
        // place.
        if (!button || !button->IsCorrectColor) {
            return;
        }
    }
    if (doorObj) {
        // Nothing in these methods shows it again, so a button moved off its target afterwards
        // does not close the door.
        doorObj->SetActive(false);
    }
}

void RegisterColorPuzzle() {
    TypeRegistry::RegisterEnum<ColorObj>("ColorObj");
    TypeRegistry::Register<ColorPuzzle, Puzzle>("ColorPuzzle", [](auto& type) {
        type.Field("characters", &ColorPuzzle::characters, kRequired);
        type.Field("materials", &ColorPuzzle::materials, kRequired);
        type.Field("particle", &ColorPuzzle::particle);
        type.Field("mission", &ColorPuzzle::mission);
        type.Method("Complete", &ColorPuzzle::Complete);
    });
    TypeRegistry::Register<ImgCharacter>("ImgCharacter", [](auto& type) {
        type.Field("colorInit", &ImgCharacter::colorInit, kRequired);
        type.Field("curColor", &ImgCharacter::curColor, kRequired);
        type.Field("correctColor", &ImgCharacter::correctColor, kRequired);
        type.Field("indexColor", &ImgCharacter::indexColor);
        type.Method("SetColor", &ImgCharacter::SetColor);
        type.Method("Correct", &ImgCharacter::Correct);
    });
    TypeRegistry::Register<ButtonRememberColors>("ButtonRememberColors", [](auto& type) {
        type.Field("colorTarget", &ButtonRememberColors::colorTarget);
        type.Field("currentColor", &ButtonRememberColors::currentColor);
        type.Field("model", &ButtonRememberColors::model);
        type.Method("PickUp", &ButtonRememberColors::PickUp);
        type.Method("NextColor", &ButtonRememberColors::NextColor);
    });
    TypeRegistry::Register<ChooseColorForPainting>("ChooseColorForPainting", [](auto& type) {
        type.Field("buttonRememberColors", &ChooseColorForPainting::buttonRememberColors, kRequired);
        type.Field("doorObj", &ChooseColorForPainting::doorObj, kRequired);
        type.Method("CheckIsFullCorrectColor", &ChooseColorForPainting::CheckIsFullCorrectColor);
    });
    // The picture's row plays no sound, as ColorPuzzle::SetColor does that; the button's row below
    // has to, since NextColor plays none.
    CrosshairRows::Add(CrosshairRows::Carrying<ImgCharacter>(
        500, "ImgCharacter", [](ImgCharacter& picture, ControlCrosshair&) { picture.SetColor(); }));
    CrosshairRows::Add(CrosshairRows::Carrying<ButtonRememberColors>(
        1700, "ButtonRememberColors", [](ButtonRememberColors& button, ControlCrosshair&) {
            PlayPickItem();
            button.NextColor();
        }));
}

}  // namespace tollip::game
