// The soak's checks catch the faults they are there for, each planted in a small world: a popup
// with no way out, a player falling past the catch, a spawn that outlives its attempt, an error
// line, and a behaviour that makes two runs of one seed differ.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/automation/SoakChecks.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "tests/engine/ui/UiFixture.h"

namespace tollip {
namespace {

using automation::ControlWatch;
using automation::FallWatch;
using automation::LeakWatch;
using automation::LogWatch;
using automation::WorldDigest;

struct PopupCase {
    const char* what;
    bool popup;           // a full-screen panel over the HUD's button
    bool popupHasButton;  // with a button of its own
    bool buttonInteractable;
    bool answers;
};

TEST(SoakChecks, SomeControlMustAnswerOnceTheGraceHasPassed) {
    const PopupCase cases[] = {
        {"the HUD's button alone", false, false, true, true},
        {"a popup with its close button", true, true, true, true},
        {"a popup over the HUD with no button", true, false, true, false},
        {"a popup whose only button is switched off", true, true, false, false},
    };
    for (const PopupCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::UiFixture ui;
        ui.AddButton("hudButton", nullptr, {0, 0}, {200, 200}, {150, 150});
        if (c.popup) {
            GameObject* panel = ui.AddImage("popup", nullptr, {0.5f, 0.5f}, {0, 0}, {1080, 1920});
            if (c.popupHasButton) {
                ui.AddButton("btnClose", panel, {0.5f, 0.5f}, {0, 0}, {200, 100})->interactable =
                    c.buttonInteractable;
            }
        }
        ui.test.Frames(1);
        EXPECT_EQ(!automation::ReachableControls().empty(), c.answers);
        ControlWatch watch(5.0);
        std::string failure;
        EXPECT_TRUE(watch.Check(10.0, failure));
        EXPECT_TRUE(watch.Check(15.0, failure)) << "still within the grace";
        EXPECT_EQ(watch.Check(15.5, failure), c.answers) << failure;
    }
}

struct FallCase {
    const char* what;
    Vec3 player;
    bool holds;
};

TEST(SoakChecks, APlayerBelowTheLevelMustBeCaught) {
    const FallCase cases[] = {
        {"standing in the level", {0, 1, 0}, true},
        {"falling, above the catch", {0, -5, 0}, true},
        {"sunk past the catch under them", {0, -20, 0}, false},
        {"over the deeper catch, above it", {100, -20, 0}, true},
        {"beside every catch, below the lowest", {300, -40, 0}, false},
    };
    for (const FallCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing::TestWorld test;
        GameObject::Create("Player")->transform().SetPosition(c.player);
        GameObject* shallow = GameObject::Create("FallCatch");
        shallow->transform().SetPosition({0, -8, 0});
        shallow->AddComponent<BoxCollider>()->SetSize({50, 2, 50});
        GameObject* deep = GameObject::Create("FallCatch_1");
        deep->transform().SetPosition({100, -30, 0});
        deep->AddComponent<BoxCollider>()->SetSize({50, 2, 50});
        std::string failure;
        EXPECT_EQ(FallWatch().Check(failure), c.holds) << failure;
    }
}

TEST(SoakChecks, ObjectsThatOutliveTheirAttemptAreALeak) {
    for (const int leakedPerAttempt : {0, 1, 20}) {
        SCOPED_TRACE(leakedPerAttempt);
        testing::TestWorld test;
        GameObject::Create("Menu");
        LeakWatch watch;
        std::string failure;
        int firstFailure = 0;
        for (int attempt = 1; attempt <= 30 && firstFailure == 0; ++attempt) {
            // The attempt's level comes and goes; what it leaks stays.
            std::vector<GameObject*> level;
            for (int i = 0; i < 50; ++i) {
                level.push_back(GameObject::Create("Room"));
            }
            for (int i = 0; i < leakedPerAttempt; ++i) {
                GameObject::Create("Spark");
            }
            for (GameObject* object : level) {
                test.world().DestroyImmediate(object);
            }
            if (!watch.AtMenu(automation::MeasureFootprint(test.world()), failure)) {
                firstFailure = attempt;
            }
        }
        // One object an attempt passes the margin of 16 at the 18th return; twenty at the second.
        EXPECT_EQ(firstFailure, leakedPerAttempt == 0 ? 0 : leakedPerAttempt == 1 ? 18 : 2) << failure;
    }
}

TEST(SoakChecks, AnErrorLineIsAFaultUnlessItIsAKnownDiagnostic) {
    LogWatch watch({"kill Player"});
    std::string failure;
    Log::Error("kill Player");
    Log::Warning("a warning is not an error");
    EXPECT_TRUE(watch.Check(failure));
    Log::Error("texture 'x' missing");
    EXPECT_FALSE(watch.Check(failure));
    EXPECT_NE(failure.find("texture 'x' missing"), std::string::npos) << failure;
    EXPECT_TRUE(watch.Check(failure)) << "each error is reported once";
}

// Moves its object each frame by a step that comes from outside the world: a counter that lives
// on from one run to the next, as a wall clock or an unseeded generator would.
int gOutsideCounter = 0;
class DriftsAcrossRuns final : public Behaviour {
  public:
    void Update() override {
        transform().SetPosition(transform().position() + Vec3(0.01f * ++gOutsideCounter));
    }
};
class MovesSteadily final : public Behaviour {
  public:
    void Update() override { transform().SetPosition(transform().position() + Vec3(0.01f)); }
};

template <class Mover>
uint64_t DigestOfARun() {
    testing::TestWorld test;
    GameObject::Create("Crate")->AddComponent<Mover>();
    test.Frames(120);
    return WorldDigest(test.world());
}

TEST(SoakChecks, TwoRunsOfOneSeedDigestAlikeUnlessSomethingOutsideTheSeedMovesThem) {
    EXPECT_EQ(DigestOfARun<MovesSteadily>(), DigestOfARun<MovesSteadily>());
    EXPECT_NE(DigestOfARun<DriftsAcrossRuns>(), DigestOfARun<DriftsAcrossRuns>());
}

}  // namespace
}  // namespace tollip
