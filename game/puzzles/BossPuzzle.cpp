/*
 * Drives a turn of the colour game through coroutines that share `curTime`: FlashFor runs it up to
 * `time`, leaving the last pick in `resColor`, and the pause runs it back down before UIShow opens
 * the panel. CheckPuzzle then goes through Judge, which compares the panel's first entry with
 * `resColor`, and in the two derived games GoOn starts another turn or completes the puzzle.
 * PickColour feeds both games from one random stream. ShelfMicrophone stands apart: its steps are
 * chained by tween completions.
 */
#include "game/puzzles/BossPuzzle.h"

#include <cstdint>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/puzzles/HolePuzzle.h"
#include "game/world/Doors.h"

namespace tollip::game {

void ShowWord(const Ref<Text>& text, const std::string& word, const Color& color) {
    if (text) {
        text->text = word;
        text->color = color;
    }
}

void ShowNumber(const Ref<Text>& text, float value) {
    if (text) {
        char shown[32];
        // %g drops trailing zeros, so 5.0 shows as 5 and 2.5 as 2.5.
        std::snprintf(shown, sizeof shown, "%g", static_cast<double>(value));
        text->text = shown;
    }
}

namespace {
// xorshift32: a few bits of state are plenty for a handful of colours.
uint32_t& ColourPicks() {
    // Drawn once, at the first call. The lower bound of 1 matters: xorshift turns 0 into 0, so a
    // zero state would make every pick 0.
    static uint32_t state = static_cast<uint32_t>(Random::Range(1, 0x7FFFFFFF));
    return state;
}
}  // namespace

void WakeColourPicks() {
    ColourPicks();
}

int PickColour(int count) {
    // Returns before touching the state, so an empty list neither divides by zero nor advances the
    // stream.
    if (count <= 0) {
        return 0;
    }
    uint32_t& state = ColourPicks();
    // From state 1 the three steps give 8193, 8193 and 270369; with a count of 4 the pick is
    // 270369 % 4 = 1. Unsigned arithmetic keeps the remainder from going negative.
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<int>(state % static_cast<uint32_t>(count));
}

// --- BossPuzzle ----------------------------------------------------------------------------------

void BossPuzzle::OnCreate() {
    curTime = 0.0f;
    WakeColourPicks();
}

void BossPuzzle::PlayGame() {
    StartCoroutine(EveryTurn());
}

Coroutine BossPuzzle::EveryTurn() {
    co_await NextFrame();
}

void BossPuzzle::UIShow() {
    if (ui) {
        ui->_bossPuzzle = Ref<Puzzle>(this);
        ui->Show();
    }
}

Coroutine BossPuzzle::FlashFor(std::function<Color()> flash) {
    // The clock is advanced before the wait: with `time` at 0.5 it reads 0.2, 0.4 and 0.6, so
    // three flashes are shown.
    while (curTime < time) {
        curTime += kFlashSeconds;
        resColor = flash();
        co_await WaitForSeconds(kFlashSeconds);
    }
    // Drops the overshoot so that the pause starts from `time` itself. For 5 seconds the clock
    // ends near 5.2, which would otherwise make six one-second waits instead of five.
    curTime = time;
}

bool BossPuzzle::Judge() {
    if (!ui) {
        return false;
    }
    ui->Hide();
    // No entry at all counts as a wrong answer.
    if (!ui->passPlayer.empty() && ui->passPlayer.front() == resColor) {
        ++curQuantity;
        PlayCue(&SoundControl::res_correct, 1.0f);
        return true;
    }
    curQuantity = 0;
    if (boss) {
        boss->ChasePlayer();
    }
    PlayCue(&SoundControl::res_wrong, 1.0f);
    Vibration::Vibrate(kBuzzMilliseconds);
    return false;
}

void BossPuzzle::GoOn() {
    // The count rises by one per right answer, so `quantity` has to be at least 1 for this to
    // match.
    if (curQuantity == quantity) {
        CompletePuzzle();
    } else {
        StartCoroutine(EveryTurn());
    }
}

void BossPuzzle::CompletePuzzle() {
    if (door) {
        door->OpenDoor();
    }
    if (boss) {
        boss->ChasePlayer();
    }
}

// --- ImgBossPuzzle -------------------------------------------------------------------------------

Coroutine ImgBossPuzzle::EveryTurn() {
    co_await FlashFor([this] {
        if (imgColors.empty()) {
            return resColor;
        }
        const ImgColor& pick = imgColors[static_cast<size_t>(PickColour(static_cast<int>(imgColors.size())))];
        if (resImg) {
            resImg->sprite = pick.sprite;
        }
        return pick.color;
    });
    // The last picture stays through the pause.
    while (curTime > 0.0f) {
        // Whole-second steps round a fraction up: a `time` of 2.5 waits three times.
        curTime -= 1.0f;
        co_await WaitForSeconds(1.0);
    }
    UIShow();
}

void ImgBossPuzzle::CheckPuzzle() {
    if (Judge()) {
        GoOn();
    }
}

// --- NormalBossPuzzle ----------------------------------------------------------------------------

void NormalBossPuzzle::OnCreate() {
    BossPuzzle::OnCreate();
    _colors = {{red, "Red"}, {blue, "Blue"}, {white, "White"}, {pink, "Pink"}};
}

Coroutine NormalBossPuzzle::EveryTurn() {
    co_await FlashFor([this] {
        const auto& [color, word] =
            _colors[static_cast<size_t>(PickColour(static_cast<int>(_colors.size())))];
        ShowWord(txtRes, word, color);
        return color;
    });
    // The count keeps the last word's colour.
    while (curTime > 0.0f) {
        ShowNumber(txtRes, curTime);
        curTime -= 1.0f;
        co_await WaitForSeconds(1.0);
        // Repeats what the next pass shows first, except on the last pass: a `time` of 5 reads 5,
        // 4, 3, 2, 1 and, through this line, 0 before the panel opens.
        ShowNumber(txtRes, curTime);
    }
    UIShow();
}

void NormalBossPuzzle::CheckPuzzle() {
    if (!Judge()) {
        return;
    }
    // The same test as GoOn makes, done here first so the closing word is up before the door
    // opens.
    if (curQuantity == quantity) {
        ShowWord(txtRes, kBye, Color::White());
        Log::Info("drop card");
    }
    GoOn();
}

// --- ShelfMicrophone -----------------------------------------------------------------------------

void ShelfMicrophone::PlayPuzzle() {
    // The visible microphone doubles as the mark that the room was started, so whatever shows it
    // earlier blocks the start.
    if (mic && mic->activeInHierarchy()) {
        return;
    }
    if (particle) {
        particle->SetActive(false);
    }
    ActiveBoss();
    if (mic) {
        mic->SetActive(true);
    }
}

void ShelfMicrophone::ActiveBoss() {
    // Without a cage nothing is chained: the boss is not set down and the start event is not
    // raised.
    if (!cage) {
        return;
    }
    const Ref<ShelfMicrophone> self(this);
    TweenLocalMoveY(*cage, kCageDownY, kCageSeconds).OnComplete([self] {
        if (!self || !self->boss) {
            return;
        }
        Boss& held = *self->boss;
        if (auto* body = held.GetComponent<Rigidbody>()) {
            body->SetUseGravity(true);
            body->WakeUp();
        }
        TweenLocalMove(held.transform(), self->posIdle, kSetDownSeconds)
            .SetEase(Ease::Linear)
            .OnComplete([self] {
                if (self) {
                    self->CloseCage();
                }
            });
        if (self->cage) {
            // Aimed at the cage alone; the boss's move begun above goes on and leads to CloseCage.
            KillTweens(self->cage.get());
        }
    });
}

void ShelfMicrophone::CloseCage() {
    if (boss) {
        if (auto* collider = boss->GetComponent<Collider>()) {
            collider->SetEnabled(true);
        }
    }
    if (cage) {
        TweenLocalMoveY(*cage, kCageUpY, kCageSeconds);
    }
    // Raised as soon as the cage's last move has begun: 3 s + 1 s = 4 s after the shelf was used,
    // with 3 s of cage movement still to go.
    onStartRoom.Invoke();
}

void RegisterBossPuzzle() {
    TypeRegistry::Register<BossPuzzle, Puzzle>("BossPuzzle", [](auto& type) {
        type.Field("ui", &BossPuzzle::ui, kRequired);
        type.Field("boss", &BossPuzzle::boss, kRequired);
        type.Field("quantity", &BossPuzzle::quantity);
        type.Field("time", &BossPuzzle::time);
        type.Field("door", &BossPuzzle::door);
        type.Method("PlayGame", &BossPuzzle::PlayGame);
    });
    TypeRegistry::RegisterStruct<ImgColor>("ImgColor", [](auto& type) {
        type.Field("sprite", &ImgColor::sprite);
        type.Field("color", &ImgColor::color);
    });
    TypeRegistry::Register<ImgBossPuzzle, BossPuzzle>("ImgBossPuzzle", [](auto& type) {
        type.Field("resImg", &ImgBossPuzzle::resImg, kRequired);
        type.Field("imgColors", &ImgBossPuzzle::imgColors);
    });
    TypeRegistry::Register<NormalBossPuzzle, BossPuzzle>("NormalBossPuzzle", [](auto& type) {
        type.Field("red", &NormalBossPuzzle::red);
        type.Field("blue", &NormalBossPuzzle::blue);
        type.Field("white", &NormalBossPuzzle::white);
        type.Field("pink", &NormalBossPuzzle::pink);
        type.Field("txtRes", &NormalBossPuzzle::txtRes, kRequired);
    });
    TypeRegistry::Register<ShelfMicrophone, RoomBoss>("ShelfMicrophone", [](auto& type) {
        type.Field("mic", &ShelfMicrophone::mic, kRequired);
        type.Field("cage", &ShelfMicrophone::cage);
        type.Field("particle", &ShelfMicrophone::particle);
        type.Field("animMic", &ShelfMicrophone::animMic);
        type.Field("posIdle", &ShelfMicrophone::posIdle);
        type.Method("PlayPuzzle", &ShelfMicrophone::PlayPuzzle);
    });
}

}  // namespace tollip::game
