#pragma once
// What the puzzle tests share: the player's test scene (real player, HUD, crosshair, a sound
// control whose one-shots can be counted) with the in-game canvas beside it, and a scripted
// rewarded video that is watched or fails as the test says.

#include <string>

#include "engine/physics/Physics.h"
#include "engine/platform/Haptics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "game/services/AdsAdapter.h"
#include "game/ui/CanvasController.h"
#include "tests/game/player/PlayerFixture.h"
#include "tests/game/services/ServicesFixture.h"

namespace tollip::game::testing {

class PuzzleTest : public PlayerTest {
  protected:
    ~PuzzleTest() override { AdsAdapter::Instance = {}; }

    // The scene with the in-game canvas and `extra` root objects (a JSON list's inner members).
    void BuildWith(const std::string& extra) {
        Build("", std::string(R"({ "prefab": "prefabs/InGameCanvas.json" })") +
                      (extra.empty() ? "" : ", " + extra));
        ASSERT_TRUE(CanvasController::instance);
    }

    void Seconds(float seconds) { test.Seconds(seconds); }

    // Only `cue` sounds, so that Shots() counts that cue alone; a long clip, so that every shot
    // still sounds when the test counts.
    void OnlyCue(AudioClipRef SoundControl::*cue) {
        std::string error;
        const AudioClipRef clip = AudioClip::Load("machineBG", error);
        ASSERT_TRUE(clip) << error;
        sound->pick_item = sound->res_correct = sound->res_wrong = nullptr;
        sound->*cue = clip;
    }

    // Rewarded videos from now on: watched to the end, or none to show.
    void Videos(bool watched) {
        if (mediation_ == nullptr) {
            auto scripted = std::make_unique<ScriptedMediation>();
            mediation_ = scripted.get();
            sdk::SdkSystem::Current().SetMediation(std::move(scripted));
            PlayerPrefs::SetInt("rate_gdpr", 1);
            GameObject::Create("AdsAdapter", &GameObject::Create("Ads")->transform())
                ->AddComponent<AdsAdapter>();
            mediation_->events.initializationCompleted.Emit();
        }
        mediation_->rewardedAvailable = watched;
    }
    // The video shown ends with its reward.
    void FinishVideo() { mediation_->events.rewardedVideoRewarded.Emit({}); }

    static bool Vibrated(long milliseconds) {
        return !Haptics::history().empty() && Haptics::history().back().milliseconds == milliseconds;
    }
    std::string Notice() const { return CanvasController::instance->txtNotify->text; }

  private:
    ScriptedMediation* mediation_ = nullptr;
};

}  // namespace tollip::game::testing
