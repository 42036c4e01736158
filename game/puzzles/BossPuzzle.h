#pragma once
// The colour-recognition game of the boss rooms, played under the eyes of the room's boss.
//
// A turn flashes random colours for `time` seconds (a flash every 0.2 s), pauses as long, and opens
// the colour-answer panel: the colour shown last is the answer. Each right answer starts the next
// turn at once; `quantity` right answers in a row open `door` and set the boss on the player, who
// must run. A wrong answer sets the boss on the player at once, the count back to zero, and no
// turn follows.
//
// `ImgBossPuzzle` flashes pictures, each standing for a colour; `NormalBossPuzzle` flashes colour
// words written in their own colours and counts the pause down. `ShelfMicrophone` opens the room:
// used, it lowers a cage over the boss's place, sets the boss down in it and raises the cage again,
// raising the room's start event as the cage goes up.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "game/core/Puzzle.h"
#include "game/enemies/Bosses.h"

namespace tollip {
class Animator;
}

namespace tollip::game {

class Door;
class UIHolePuzzle;

// The colour games' picks: one stream of their own, seeded from the game's generator when the first
// of them wakes and kept for the whole run. What other rooms draw meanwhile (a cat pacing, an
// octopus surfacing) never changes the words, so a run is reproducible for a given seed, and an
// attempt after a death sees new words.
void WakeColourPicks();
// A whole number from 0 to count - 1, each as likely; 0 when count is not positive.
int PickColour(int count);

// What the flashing text shows: a word in its colour, or a count.
void ShowWord(const Ref<Text>& text, const std::string& word, const Color& color);
void ShowNumber(const Ref<Text>& text, float value);

class BossPuzzle : public Puzzle {
  public:
    static constexpr float kFlashSeconds = 0.2f;
    static constexpr long kBuzzMilliseconds = 200;

    Ref<UIHolePuzzle> ui;
    Ref<Boss> boss;
    int quantity = 5;
    float time = 5.0f;  // seconds of flashing, and of the pause after it
    Ref<Door> door;

    void Awake() override { OnCreate(); }

    // Starts a turn; a second call while one runs starts another beside it.
    void PlayGame();
    // Judges the tapped colour (the panel's first entered colour).
    void CheckPuzzle() override { Judge(); }

    int rightAnswers() const { return curQuantity; }
    const Color& answer() const { return resColor; }

  protected:
    virtual void OnCreate();
    // The turn; the base one only waits a frame.
    virtual Coroutine EveryTurn();
    virtual void CompletePuzzle();
    // Registers this puzzle with the panel and opens it.
    void UIShow();
    // The common check: hides the panel, counts a right answer or, on a wrong one, sets the boss
    // on the player. True when the answer was right.
    bool Judge();
    // After a right answer: the win once `quantity` are in, else the next turn.
    void GoOn();
    // The flashing: `flash` shows one pick and returns its colour, every 0.2 s until `time` has
    // passed in steps of 0.2 (added in float, as the clock is kept: 26 flashes for 5 seconds).
    Coroutine FlashFor(std::function<Color()> flash);

    int curQuantity = 0;
    float curTime = 0.0f;
    Color resColor;
};

// A picture and the colour it stands for.
struct ImgColor {
    std::string sprite;
    Color color;
};

class ImgBossPuzzle : public BossPuzzle {
  public:
    Ref<Image> resImg;
    std::vector<ImgColor> imgColors;

    void CheckPuzzle() override;

  protected:
    Coroutine EveryTurn() override;
};

class NormalBossPuzzle : public BossPuzzle {
  public:
    Color red{1.0f, 0.0f, 0.0f, 1.0f};
    Color blue{0.0f, 0.0f, 1.0f, 1.0f};
    Color white{1.0f, 1.0f, 1.0f, 1.0f};
    Color pink{1.0f, 0.4117647f, 0.7058824f, 1.0f};
    Ref<Text> txtRes;

    // The word the last right answer shows.
    static constexpr const char* kBye = "Bye";

    void CheckPuzzle() override;

  protected:
    void OnCreate() override;
    Coroutine EveryTurn() override;

  private:
    std::vector<std::pair<Color, std::string>> _colors;
};

class ShelfMicrophone : public RoomBoss {
  public:
    static constexpr float kCageDownY = -0.5f;
    static constexpr float kCageUpY = -4.5f;
    static constexpr float kCageSeconds = 3.0f;
    static constexpr float kSetDownSeconds = 1.0f;

    Ref<GameObject> mic;       // shown once the room has been started
    Ref<Transform> cage;       // lowers over the boss's place and rises again
    Ref<GameObject> particle;  // the highlight, until the room is started
    Ref<Animator> animMic;
    Vec3 posIdle{0.0f};  // the boss's local position in the room

    // The shelf is used: starts the room, once.
    void PlayPuzzle();

  private:
    void ActiveBoss();
    void CloseCage();
};

}  // namespace tollip::game
