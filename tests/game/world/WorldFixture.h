#pragma once
// What the world mechanism tests share: the player's test scene (real player, HUD, crosshair and a
// counting sound control) plus small builders for buttons' models, targets and contacts.

#include <memory>
#include <string>
#include <vector>

#include <algorithm>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/assets/SceneFiles.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sdk/Sdks.h"
#include "game/core/TouchCommands.h"
#include "game/services/AdsAdapter.h"
#include "tests/game/player/PlayerFixture.h"

namespace tollip::game::testing {

// A target that counts the commands it is sent.
class CountingTarget : public Behaviour, public ItouchButtonTop, public ItouchButtonDown {
  public:
    void TouchButtonTop() override { ++tops; }
    void TouchButtonDown() override { ++downs; }
    int tops = 0;
    int downs = 0;
};

class WorldTest : public PlayerTest {
  protected:
    void SetUp() override { Build(); }

    void Seconds(float seconds) { test.Seconds(seconds); }

    // A model whose mesh renderer has `slots` materials, all one shared asset.
    static GameObject* Model(const std::string& name, int slots = 1) {
        GameObject* model = GameObject::Create(name);
        auto* renderer = model->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterials(std::vector<MaterialRef>(static_cast<size_t>(slots), SharedMaterial()));
        return model;
    }
    static MaterialRef SharedMaterial() {
        static const MaterialRef shared = std::make_shared<Material>();
        return shared;
    }
    static Color ColorOf(GameObject& model, int slot = 0) {
        return model.GetComponent<MeshRenderer>()->sharedMaterials()[static_cast<size_t>(slot)]->color();
    }

    static CountingTarget* Target(const std::string& name = "Target") {
        return GameObject::Create(name)->AddComponent<CountingTarget>();
    }

    // An animator holding one clip of `seconds` called `name`.
    static Animator* AnimatorWith(GameObject& object, const std::string& name, float seconds) {
        auto* animator = object.AddComponent<Animator>();
        animator->clips.push_back(Clip(name, seconds));
        return animator;
    }
    static ClipRef Clip(const std::string& name, float seconds) {
        return std::make_shared<AnimationClip>(name, seconds, false);
    }

    // What a contact with `other` reports.
    static Collision ContactWith(GameObject& other) {
        Collision contact;
        contact.gameObject = &other;
        contact.transform = &other.transform();
        contact.collider = other.GetComponent<Collider>();
        return contact;
    }
    static GameObject* Tagged(const std::string& tag) {
        GameObject* object = GameObject::Create(tag);
        object->SetTag(tag);
        object->AddComponent<BoxCollider>();
        return object;
    }
    Collider& PlayerCollider() const { return *Body().GetComponent<Collider>(); }
};

// The world with the ads facade in the scene, consent given and its first-ad wait over, on the real
// content: interstitials a mechanism asks for reach the network (from saved mission 12 on).
class AdsWorldTest : public WorldTest {
  protected:
    void SetUp() override {
        PlayerPrefs::SetInt("rate_gdpr", 1);
        PlayerPrefs::SetInt("rate_gdpr_value", 1);
        std::vector<LoadError> errors;
        test.world().SetSceneSource(ContentSceneSource::Open(errors));
        WorldTest::SetUp();
        GameObject::Create("Ads")->AddComponent<AdsAdapter>();
        Seconds(8.0f);
    }
    // The player closes the full-screen ad on screen, if any: while it shows the game stands still.
    static void CloseAd() { sdk::SdkSystem::Current().adScreen().Close(); }
    // How many attribution events of this name were logged.
    static int Count(const std::string& name) {
        const std::vector<std::string> names = sdk::SdkSystem::Current().journal().Names("attribution");
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
};

}  // namespace tollip::game::testing
