#pragma once
// The player's tests share this: a headless world with the real Player and HUD prefabs, a sound
// control with one source per kind of sound (so a test can count one-shots), a floor on the
// ground layer, and helpers for touches and the joystick. The preference store starts empty, as
// on a fresh installation, and no mission has been entered.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Haptics.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/SoundControl.h"
#include "game/missions/Mission.h"
#include "game/player/ControlCrosshair.h"
#include "game/player/MainUi.h"
#include "game/player/PlayerCam.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerMovement.h"
#include "game/ui/ButtonEffectLogic.h"
#include "tests/support/TestWorld.h"

namespace tollip::game::testing {

// The sound control: music, walking, a loop and a single shot source.
inline constexpr const char* kSound = R"({
  "name": "SoundControl",
  "components": [ { "type": "SoundControl", "walk_source": "@SoundControl/walk:AudioSource",
    "sound_sources": ["@SoundControl/shot:AudioSource"],
    "pick_item": "pick_item", "player_die": "player_die", "click": "click" } ],
  "children": [
    { "name": "walk", "components": [ { "type": "AudioSource", "clip": "click", "loop": true, "playOnAwake": false } ] },
    { "name": "shot", "components": [ { "type": "AudioSource", "playOnAwake": false } ] }
  ]
})";

class PlayerTest : public ::testing::Test {
  protected:
    PlayerTest() {
        PlayerPrefs::UseInMemory();
        Mission::current = {};
        Haptics::ClearHistory();
        Screen::SetResolution(1080, 1920);
        InputFeed::ReleaseAll();
        InputFeed::HoldJoystick(std::nullopt);
    }
    ~PlayerTest() override {
        InputFeed::HoldJoystick(std::nullopt);
        PlayerPrefs::UseInMemory();
        Mission::current = {};
        Time::SetTimeScale(1.0f);
    }

    // Builds the scene; `playerOverrides` are prefab overrides for the player (a JSON object's
    // inner members), `extra` more root objects (a JSON list's inner members).
    void Build(const std::string& playerOverrides = "", const std::string& extra = "") {
        std::string overrides = R"(":PlayerMovement": { "joystick": "@HUD/joystick:FixedJoystick" })";
        if (!playerOverrides.empty()) {
            overrides += ", " + playerOverrides;
        }
        const std::string scene = std::string("[") + kSound + R"(,
          { "prefab": "prefabs/HUD.json" },
          { "name": "Floor", "layer": "whatIsGround", "tag": "Ground", "transform": { "position": [0, -0.5, 0] },
            "components": [ { "type": "BoxCollider", "size": [400, 1, 400] } ] },
          { "prefab": "prefabs/Player.json", "transform": { "position": [0, 0.9, 0] },
            "overrides": { )" + overrides +
                                  " } }" + (extra.empty() ? "" : ", " + extra) + "]";
        // A table of cases builds anew for each row; the previous row's objects go first.
        for (const Ref<GameObject>& root : roots_) {
            if (root) {
                test.world().DestroyImmediate(root.get());
            }
        }
        roots_.clear();
        for (GameObject* root : test.LoadObjects(scene)) {
            roots_.emplace_back(root);
        }
        ASSERT_TRUE(PlayerController::instance);
        ASSERT_TRUE(MainUi::instance);
        ASSERT_TRUE(ControlCrosshair::instance);
        sound = SoundControl::instance.get();
    }

    // The player has entered mission `id`, which still needs `needs` (and a last thing besides,
    // so collecting them never completes it).
    Mission& InMission(int id, const std::vector<GameObject*>& needs = {}) {
        auto* mission = GameObject::Create("Mission_" + std::to_string(id))->AddComponent<Mission>();
        mission->id = id;
        for (GameObject* need : needs) {
            mission->needs.emplace_back(need);
        }
        mission->needs.emplace_back(GameObject::Create("LastNeed"));
        mission->targets = mission->needs;
        Mission::current = Ref<Mission>(mission);
        return *mission;
    }

    GameObject& Body() const { return PlayerController::instance->gameObject(); }
    PlayerController& Controller() const { return *PlayerController::instance; }
    PlayerMovement& Movement() const { return *Controller().playerMovement; }
    PlayerCam& Cam() const { return *Controller().playerCam; }
    ControlCrosshair& Crosshair() const { return *ControlCrosshair::instance; }
    MainUi& Hud() const { return *MainUi::instance; }
    Rigidbody& Rb() const { return *Body().GetComponent<Rigidbody>(); }
    int Shots() const { return sound->sound_sources[0]->voiceCount(); }
    static bool Shown(const Ref<ButtonEffectLogic>& button) { return button->gameObject().activeSelf(); }

    // One frame in which every listed finger moves by its delta (fingers already down).
    void Frames(int count) { test.Frames(count); }

    tollip::testing::TestWorld test;
    SoundControl* sound = nullptr;

  private:
    std::vector<Ref<GameObject>> roots_;
};

}  // namespace tollip::game::testing
