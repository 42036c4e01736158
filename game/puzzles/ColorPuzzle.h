#pragma once
// The two colour puzzles of the painting room.
//
// ColorPuzzle: a wall of pictures (ImgCharacter, children of the puzzle's object), each showing one
// material of a shared palette. Aiming at a picture and pressing use advances its counter by one
// and shows palette entry counter % palette size: a counter that starts at 0 shows entries
// 1, 2, 0, 1, ... for a palette of three. The picture shakes sideways (0.2 s out, 0.2 s back)
// and takes the new material halfway; a touch during the shake still plays the sound and the
// particle and still advances the counter, but the picture ignores it, so the next accepted touch
// skips ahead. Once every picture shows its target material (compared by identity) at the end of a
// shake, the puzzle is solved for the rest of the scene: the pictures blink, the mission takes a
// step and onComplete runs; touches then do nothing.
//
// ButtonRememberColors / ChooseColorForPainting: a row of colour buttons, each with a target
// colour. Aiming at a button and pressing use turns it to the next colour (red, green, blue, gold,
// pink, red, ...) and then judges it: on its target it is marked correct, off it the mark is
// cleared. When every button of the row is correct the door object goes, and stays gone.
//
// With the "settings_colour_marks" preference at 1, a picture's ColourMark child (when it has one)
// shows the mark of the colour on display (ColourMarks.h).

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/core/Puzzle.h"

namespace tollip::game {

class ImgCharacter;
class Mission;

class ColorPuzzle : public Puzzle {
  public:
    std::vector<Ref<ImgCharacter>> characters;
    std::vector<MaterialRef> materials;  // the palette, in the order pictures cycle through it
    Ref<ParticleSystem> particle;
    Ref<Mission> mission;  // may be empty

    // One palette step for `img_character`; nothing once solved.
    void SetColor(ImgCharacter* img_character);
    void CheckPuzzle() override;
    void Complete();

    bool complete() const { return _complete; }

  private:
    bool _complete = false;
};

class ImgCharacter : public Behaviour {
  public:
    MaterialRef colorInit;     // the target: the picture is right while it shows this one
    MaterialRef curColor;      // what the picture shows; authored, the material it starts with
    MaterialRef correctColor;  // shown once the puzzle is solved
    int indexColor = 0;        // grows by one per touch, never wrapped
    Ref<ColorPuzzle> puzzle;   // replaced on the first frame by the parent's puzzle

    static constexpr float kShakeOffset = 0.5f;
    static constexpr float kShakeSeconds = 0.2f;
    static constexpr float kBlinkSeconds = 0.5f;

    void Start() override;

    // The crosshair's use on the picture.
    void SetColor();
    // The shake with `m` put on at its turning point; ignored while a shake runs.
    void SetMaterial(MaterialRef m);
    bool CheckColor() const { return curColor == colorInit; }
    // The solved blink: correctColor, colorInit after 0.5 s, correctColor again 0.5 s later.
    void Correct();
    // Shows `m` after 0.5 s of real time, then runs `action` when there is one.
    void DelayColor(MaterialRef m, std::function<void()> action);

    bool changing() const { return _isChange; }

  private:
    void Show(const MaterialRef& m);

    Ref<MeshRenderer> _model;
    bool _isChange = false;
};

enum class ColorObj : int32_t { red = 0, green = 1, blue = 2, gold = 3, pink = 4 };

inline constexpr int kColorObjCount = 5;

// Shows its colour on `model` (its own renderer when empty) and on its ColourMark.
class ButtonRememberColors : public Behaviour {
  public:
    ColorObj colorTarget = ColorObj::red;
    ColorObj currentColor = ColorObj::red;
    bool IsCorrectColor = false;
    Ref<MeshRenderer> model;

    void Start() override;

    // The crosshair's use: the next colour, then PickUp.
    void NextColor();
    // Judges the colour shown now.
    void PickUp();

  private:
    void Paint();
};

class ChooseColorForPainting : public Behaviour {
  public:
    static inline Ref<ChooseColorForPainting> instance;

    std::vector<Ref<ButtonRememberColors>> buttonRememberColors;
    Ref<GameObject> doorObj;

    void Awake() override;
    void CheckIsFullCorrectColor();
};

}  // namespace tollip::game
