/*
 * Builds mission scenes in code for the tests that derive from its fixture. Each Add method
 * creates its object inactive, fills in the fields and references, and only then activates it, so
 * Awake meets a finished component. AddMission records its volumes in missionObjects, which
 * AddController copies into the controller and DecorsOn reads back, so missions have to be added
 * before the controller.
 */
#pragma once
// What the mission tests share: a headless world on a fresh in-memory store, a level of missions
// built by hand (each a trigger volume with its decor), the tutorial panel, and the analytics
// events the attribution SDK has been sent.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/i18n/LocalizationManager.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/EventJournal.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/Graphic.h"
#include "game/missions/ItemGates.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionController.h"
#include "game/missions/TutorialPanel.h"
#include "game/ui/CanvasController.h"
#include "game/world/Drone.h"
#include "tests/support/TestWorld.h"

namespace tollip::game::testing {

class MissionsTest : public ::testing::Test {
  protected:
    // The members, the world included, are constructed before this body runs; the resets clear
    // statics that an earlier test may have left behind, before the test adds its first object.
    MissionsTest() {
        PlayerPrefs::UseInMemory();
        LocalizationManager::Reset();
        Mission::current.reset();
        MissionController::cur_mission = 0;
    }
    // Runs while the world member is still alive. The mission statics are left to the next
    // constructor.
    ~MissionsTest() override {
        PlayerPrefs::UseInMemory();
        LocalizationManager::Reset();
    }

    // A mission volume at z = 10 × index, facing +z, with a decor group of its own.
    Mission* AddMission(int id, int needs = 0) {
        GameObject* object = GameObject::Create("Mission_" + std::to_string(id));
        object->SetActive(false);  // created (Awake) once its needs are in
        // The index is the number of missions added before, not the id. Volumes 4 units deep and
        // 10 apart leave a gap of 6, so a player can stand between two of them.
        object->transform().SetPosition({0.0f, 1.0f, 10.0f * static_cast<float>(missionObjects.size())});
        auto* trigger = object->AddComponent<BoxCollider>();
        trigger->SetIsTrigger(true);
        trigger->SetSize({4.0f, 4.0f, 4.0f});
        auto* mission = object->AddComponent<Mission>();
        mission->id = id;
        // Made without a parent, so the decor's active state is separate from that of the volume.
        mission->decor = Ref<GameObject>(GameObject::Create("Decor_" + std::to_string(id)));
        for (int i = 0; i < needs; ++i) {
            mission->needs.emplace_back(
                GameObject::Create("Need_" + std::to_string(id) + "_" + std::to_string(i)));
        }
        missionObjects.push_back(object);
        object->SetActive(true);
        return mission;
    }

    // The controller over the missions added so far; created (Awake) at once.
    MissionController* AddController(std::vector<Ref<DoorNeedItem>> gates = {}) {
        GameObject* object = GameObject::Create("MissionController");
        object->SetActive(false);
        auto* controller = object->AddComponent<MissionController>();
        // The controller's list follows the order of the AddMission calls, even where the ids run
        // differently.
        for (GameObject* mission : missionObjects) {
            controller->missions.emplace_back(mission->GetComponent<Mission>());
        }
        controller->doorNeedItems = std::move(gates);
        object->SetActive(true);
        return controller;
    }

    // The component sits on the outer object and what it shows hangs under the inner one, so the
    // inner one can be hidden while the component stays active.
    TutorialPanel* AddTutorialPanel(int pictures = 3) {
        GameObject* object = GameObject::Create("Tutorial");
        object->SetActive(false);
        auto* panel = object->AddComponent<TutorialPanel>();
        panel->tutorialPanel = Ref<GameObject>(GameObject::Create("tutorialPanel", &object->transform()));
        GameObject* text = GameObject::Create("textTutorialText", &panel->tutorialPanel->transform());
        text->AddComponent<Text>();
        panel->textTutorialText = Ref<Localize>(text->AddComponent<Localize>());
        GameObject* count = GameObject::Create("text_count", &panel->tutorialPanel->transform());
        panel->text_count = Ref<Text>(count->AddComponent<Text>());
        for (int i = 0; i < pictures; ++i) {
            panel->listItemImgCollor.emplace_back(
                GameObject::Create("Picture_" + std::to_string(i), &panel->tutorialPanel->transform()));
        }
        object->SetActive(true);
        return panel;
    }

    // Names come in the order the missions were added; a mission with an empty decor reference is
    // skipped.
    std::vector<std::string> DecorsOn() const {
        std::vector<std::string> on;
        for (GameObject* mission : missionObjects) {
            const Ref<GameObject>& decor = mission->GetComponent<Mission>()->decor;
            if (decor && decor->activeSelf()) {
                on.push_back(decor->name());
            }
        }
        return on;
    }

    static std::vector<std::string> Events() {
        return sdk::SdkSystem::Current().journal().Names("attribution");
    }
    // Empties the whole journal, so a later Events() lists only what was sent after this call.
    static void ClearEvents() { sdk::SdkSystem::Current().journal().Clear(); }

    tollip::testing::TestWorld test;
    // Plain pointers that own nothing. AddController and DecorsOn dereference them, so a mission
    // object must stay alive until the last such call.
    std::vector<GameObject*> missionObjects;
};

}  // namespace tollip::game::testing
