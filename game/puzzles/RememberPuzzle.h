#pragma once
// The colour-memory game of the memory room, watched by the room's creature.
//
// A turn starts when the player turns their back on the puzzle: ten colour words flash on
// `txtRes`, each written in its own colour, the text blinks, counts down 3, 2, 1 to a ticking
// clock, and the colour-answer panel opens. The colour of the last word shown is the answer.
// Each right answer counts toward `quantity` and starts the next turn, faster than the last; the
// last one opens `door` and sends the creature away along its route. A wrong answer sets the
// creature on the player and the count back to zero; the next turn waits for PlayGame again.
// Nothing is saved: a new attempt starts from zero.

#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "game/core/Puzzle.h"
#include "game/puzzles/BossPuzzle.h"

namespace tollip::game {

class Door;
class Enemy;
class UIHolePuzzle;

class RememberPuzzle : public Puzzle {
  public:
    static constexpr int kWordsPerTurn = 10;
    // The player faces away when their forward and the way to the puzzle point this much apart.
    static constexpr float kFacingAway = -0.9f;
    static constexpr float kCountdownFrom = 3.0f;
    static constexpr float kBlinkScale = 0.05f;
    static constexpr float kBlinkSeconds = 0.1f;
    static constexpr long kBuzzMilliseconds = 200;

    Ref<UIHolePuzzle> ui;
    int quantity = 5;
    float time = 5.0f;  // kept for authored rooms; the turns do not use it
    Ref<Door> door;
    Ref<Enemy> enemy;
    Ref<Text> txtRes;
    Ref<Text> txtCount;
    Color red{1.0f, 0.0f, 0.0f, 1.0f};
    Color blue{0.07058824f, 0.3607843f, 1.0f, 1.0f};
    Color purple{0.6078432f, 0.1294118f, 0.8862745f, 1.0f};
    Color pink{1.0f, 0.4117647f, 0.7058824f, 1.0f};

    void Awake() override;

    // Starts a turn.
    void PlayGame();
    void UIShow();
    // Judges the colour the player tapped (the panel's first entered colour).
    void CheckPuzzle() override;

    // The seconds each step of a turn takes after `q` right answers.
    static float WordSeconds(int q) { return 0.2f - 0.02f * static_cast<float>(q); }
    static float PauseSeconds(int q) { return 1.0f - 0.15f * static_cast<float>(q); }
    static float CountdownStepSeconds(int q) { return 1.0f - 0.1f * static_cast<float>(q); }

    int rightAnswers() const { return _curQuantity; }
    const Color& answer() const { return _resColor; }

  private:
    Coroutine EveryTurn();
    bool PlayerFacesAway() const;
    void CompletePuzzle();

    int _curQuantity = 0;
    float _curTime = 0.0f;
    Color _resColor;
    // Colour and word, in the order they were added.
    std::vector<std::pair<Color, std::string>> _colors;
};

}  // namespace tollip::game
