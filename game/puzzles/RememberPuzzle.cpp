/*
 * Drives a colour-memory game as one coroutine per turn plus a judging step. PlayGame starts
 * EveryTurn, which ends by opening the answer panel; CheckPuzzle reads the panel's entry and then
 * starts the next turn itself, finishes through CompletePuzzle or resets the count. The two sides
 * share _resColor, overwritten by each word so that the last one remains as the answer, and
 * _curQuantity, which sets the pace of the turn.
 */
#include "game/puzzles/RememberPuzzle.h"

#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/core/SoundCues.h"
#include "game/core/Utils.h"
#include "game/enemies/Chasers.h"
#include "game/player/PlayerController.h"
#include "game/puzzles/HolePuzzle.h"
#include "game/world/Doors.h"

namespace tollip::game {

void RememberPuzzle::Awake() {
    _curTime = 0.0f;
    WakeColourPicks();
    _colors = {{red, "Red"}, {blue, "Blue"}, {purple, "Purple"}, {pink, "Pink"}};
    if (ui) {
        ui->SetPuzzle(UIHolePuzzle::kRemember, this);
    }
    if (txtCount) {
        txtCount->text = std::to_string(quantity);
    }
}

void RememberPuzzle::PlayGame() {
    StartCoroutine(EveryTurn());
}

void RememberPuzzle::UIShow() {
    if (ui) {
        ui->Show();
    }
}

bool RememberPuzzle::PlayerFacesAway() const {
    if (!PlayerController::instance) {
        return false;
    }
    const Transform& player = PlayerController::instance->transform();
    const Vec3 toPuzzle = transform().position() - player.position();
    const float distance = glm::length(toPuzzle);
    // Standing on the puzzle would divide by zero; the zero vector gives a dot product of 0, which
    // does not count as facing away.
    const Vec3 direction = distance <= 1e-5f ? Vec3(0.0f) : toPuzzle / distance;
    // A dot product of -0.9 is an angle of about 154 degrees, so the player's back must point to
    // within about 26 degrees of the puzzle.
    return glm::dot(direction, player.forward()) < kFacingAway;
}

Coroutine RememberPuzzle::EveryTurn() {
    co_await WaitUntil([this] { return PlayerFacesAway(); });
    // The size test keeps PickColour from being asked to choose out of an empty list, which is
    // what CompletePuzzle leaves behind.
    for (int word = 0; word < kWordsPerTurn && !_colors.empty(); ++word) {
        // These names refer into _colors, so they are used only before the wait below and bound
        // afresh for each word.
        const auto& [color, text] =
            _colors[static_cast<size_t>(PickColour(static_cast<int>(_colors.size())))];
        _resColor = color;
        ShowWord(txtRes, text, color);
        // From 0.2 s a word with no right answers down to 0.12 s with four.
        co_await WaitForSeconds(WordSeconds(_curQuantity));
    }
    if (txtRes) {
        // Two yoyo loops take the scale to 0.05 and back, 0.2 s in all.
        TweenScale(txtRes->transform(), kBlinkScale, kBlinkSeconds)
            .SetLoops(2, LoopType::Yoyo)
            .SetEase(Ease::Linear);
    }
    co_await WaitForSeconds(PauseSeconds(_curQuantity));
    _curTime = kCountdownFrom;
    if (txtRes) {
        txtRes->color = Color::White();
    }
    // Runs with 3, 2 and 1; the second ShowNumber of the last pass gets 0, just before the panel
    // opens.
    while (_curTime > 0.0f) {
        PlayCue(&SoundControl::clock, 1.0f);
        ShowNumber(txtRes, _curTime);
        _curTime -= 1.0f;
        co_await WaitForSeconds(CountdownStepSeconds(_curQuantity));
        ShowNumber(txtRes, _curTime);
    }
    UIShow();
}

void RememberPuzzle::CheckPuzzle() {
    if (!ui) {
        return;
    }
    // The panel closes even when nothing was entered; that case leaves the count alone and starts
    // no turn.
    ui->Hide();
    if (ui->passPlayer.empty()) {
        return;
    }
    if (ui->passPlayer.front() == _resColor) {
        ++_curQuantity;
        if (txtCount) {
            txtCount->text = std::to_string(quantity - _curQuantity);
        }
        PlayCue(&SoundControl::res_correct, 1.0f);
        if (_curQuantity == quantity) {
            CompletePuzzle();
        } else {
            StartCoroutine(EveryTurn());
        }
        return;
    }
    _curQuantity = 0;
    if (enemy) {
        enemy->ChasePlayer();
    }
    PlayCue(&SoundControl::res_wrong, 1.0f);
    Vibration::Vibrate(kBuzzMilliseconds);
}

void RememberPuzzle::CompletePuzzle() {
    onComplete.Invoke();
    _colors.clear();
    if (door) {
        door->OpenDoor();
    }
    if (enemy) {
        enemy->Escape();
    }
    gameObject().SetActive(false);
}

void RegisterRememberPuzzle() {
    TypeRegistry::Register<RememberPuzzle, Puzzle>("RememberPuzzle", [](auto& type) {
        type.Field("ui", &RememberPuzzle::ui, kRequired);
        type.Field("quantity", &RememberPuzzle::quantity);
        type.Field("time", &RememberPuzzle::time);
        type.Field("door", &RememberPuzzle::door);
        type.Field("enemy", &RememberPuzzle::enemy);
        type.Field("txtRes", &RememberPuzzle::txtRes, kRequired);
        type.Field("txtCount", &RememberPuzzle::txtCount);
        type.Field("red", &RememberPuzzle::red);
        type.Field("blue", &RememberPuzzle::blue);
        type.Field("purple", &RememberPuzzle::purple);
        type.Field("pink", &RememberPuzzle::pink);
        type.Method("PlayGame", &RememberPuzzle::PlayGame);
        type.Method("UIShow", &RememberPuzzle::UIShow);
    });
}

}  // namespace tollip::game
