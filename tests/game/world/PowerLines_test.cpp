/*
 * Plays through carrying a cable's plug to a socket, in a scene of two cables, a taken socket, a
 * free one and a mission. Using a plug puts it in the player's hand and records its cable in the
 * crosshair; using a socket then either takes the plug or leaves it in the hand. The cable
 * completes only a moment after plugging in, which is when its mission step advances. The scene is
 * built from JSON text, with references by object path.
 */
#include "game/world/PowerLines.h"

#include <string>
#include <vector>

#include "engine/render/LineRenderer.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

using testing::WorldTest;

// A cable lying 4 m ahead of the player: fixed end, one point between, the plug with its prong.
std::string Cable(const std::string& name, float x) {
    const std::string at = std::to_string(x);
    // The name is woven into each reference to the cable's own parts, so two cables in one scene
    // don't share ends or points. A and C need no position, because the first and last points of
    // the line follow the fixed end and the plug.
    return R"({ "name": ")" + name + R"(", "transform": { "position": [)" + at + R"(, 0.5, 4] },
      "components": [ { "type": "LineRenderer" },
        { "type": "ElectricLine", "start_point": "@)" +
           name + R"(/Fixed", "end_point": "@)" + name + R"(/Plug",
          "points": ["@)" +
           name + R"(/Points/A", "@)" + name + R"(/Points/B", "@)" + name + R"(/Points/C"],
          "mission": "@Mission_8:Mission" } ],
      "children": [
        { "name": "Fixed", "transform": { "position": [0, 1, 1] } },
        { "name": "Points", "children": [ { "name": "A" }, { "name": "B", "transform": { "position": [0, 0, 0.5] } },
                                          { "name": "C" } ] },
        { "name": "Plug", "tag": "Plug", "components": [ { "type": "BoxCollider", "size": [0.2, 0.2, 0.2] } ],
          "children": [ { "name": "Prong", "transform": { "position": [0, 0, 0.1] } } ] } ] })";
}

std::string Socket(const std::string& name, float x) {
    return R"({ "name": ")" + name + R"(", "transform": { "position": [)" + std::to_string(x) +
           R"(, 1.2, 6] },
      "components": [ { "type": "BoxCollider", "isTrigger": true }, { "type": "SocketElectric", "plugInit": "@)" +
           name + R"(/In" } ],
      "children": [ { "name": "In", "transform": { "position": [0, 0, -0.1] } } ] })";
}

class PowerLineTest : public WorldTest {
  protected:
    // Only zero or non-zero matters: zero gives the mission an empty step list, and other values
    // give it a single unfinished step.
    void Make(int steps) {
        const std::string flags = steps == 0 ? "[]" : "[false]";
        Build("", R"({ "name": "Mission_8", "components": [ { "type": "Mission", "processMisson": )" + flags +
                      " } ] }, " + Cable("Cable", 0) + ", " + Cable("Spare", 2) + ", " + Socket("Taken", -1) +
                      ", " + Socket("Free", 1));
        cable = Find("Cable")->GetComponent<ElectricLine>();
        plugs = {Find("Cable/Plug"), Find("Spare/Plug")};
        cable->onComplete.AddListener([this] { ++completed; });
        mission = Find("Mission_8")->GetComponent<Mission>();
        // Marked before the first frame, so the socket is taken without a plug of its own.
        Find("Taken")->GetComponent<SocketElectric>()->pluggedIn = true;
        Frames(1);
    }
    GameObject* Find(const std::string& name) { return test.world().Find(name, true); }
    // The plugs move out of their cables when carried: they are found before.
    GameObject& Plug(const std::string& cableName) const { return *plugs[cableName == "Cable" ? 0 : 1]; }
    void Use(const std::string& name) { Crosshair().CheckObject(Find(name), true); }
    void Use(GameObject& object) { Crosshair().CheckObject(&object, true); }
    // Checks for an empty list before looking at the first step, so a mission without steps reads
    // as 0.
    int Steps() const { return mission->processMisson.empty() || !mission->processMisson[0] ? 0 : 1; }

    ElectricLine* cable = nullptr;
    std::vector<GameObject*> plugs;
    Mission* mission = nullptr;
    int completed = 0;
};

TEST_F(PowerLineTest, ACarriedPlugGoesIntoAFreeSocketOnlyAndCompletesItsStepAFifthOfASecondLater) {
    Make(1);
    Use(Plug("Cable"));
    EXPECT_EQ(Crosshair().electricLine.get(), cable);
    EXPECT_EQ(Plug("Cable").transform().parent(), &Body().transform()) << "in the player's hand";
    // The collider is off while the plug is carried.
    EXPECT_FALSE(Plug("Cable").GetComponent<Collider>()->enabled());

    Use(Plug("Spare"));  // one plug at a time
    EXPECT_EQ(Crosshair().electricLine.get(), cable);
    EXPECT_EQ(Plug("Spare").transform().parent(), &Find("Spare")->transform());

    // Lets the line be redrawn from the plug's new place before its points are read.
    Frames(3);
    const LineRenderer& line = *cable->GetComponent<LineRenderer>();
    ASSERT_EQ(line.positionCount(), 3);
    EXPECT_NEAR(glm::distance(line.GetPosition(2), Plug("Cable").transform().position()), 0.0f, 1e-4f)
        << "the cable reaches the hand";
    EXPECT_NEAR(glm::distance(line.GetPosition(0), Find("Cable/Fixed")->transform().position()), 0.0f, 1e-4f);
    // The cable stands at (0, 0.5, 4) and B lies 0.5 further along z, which makes (0, 0.5, 4.5).
    EXPECT_NEAR(glm::distance(line.GetPosition(1), Vec3(0.0f, 0.5f, 4.5f)), 0.0f, 1e-4f) << "as authored";

    Use("Taken");
    EXPECT_EQ(Crosshair().electricLine.get(), cable) << "a taken socket leaves the plug in the hand";
    EXPECT_EQ(Plug("Cable").transform().parent(), &Body().transform());

    Use("Free");
    EXPECT_FALSE(Crosshair().electricLine);
    EXPECT_TRUE(Find("Free")->GetComponent<SocketElectric>()->pluggedIn);
    EXPECT_EQ(Plug("Cable").transform().parent(), &cable->transform());
    // In lies at (1, 1.2, 5.9), so the plug belongs at (1, 1.3, 5.9): the prong's offset of 0.1 is
    // along the plug's own z but counts upwards here.
    const Vec3 in = Find("Free/In")->transform().position() + Vec3(0.0f, 0.1f, 0.0f);  // shifted by the prong
    EXPECT_NEAR(glm::distance(Plug("Cable").transform().position(), in), 0.0f, 1e-4f);
    // The socket is taken and the hand empty at once, but the cable itself follows at 0.2 s; the
    // checks at 0.15 and 0.25 s lie either side of that.
    Seconds(0.15f);
    EXPECT_EQ(completed, 0);
    EXPECT_FALSE(cable->pluggedIn);
    Seconds(0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(cable->pluggedIn);
    EXPECT_FALSE(cable->hold);
    EXPECT_EQ(Steps(), 1);
    EXPECT_NEAR(glm::distance(line.GetPosition(2), in), 0.0f, 1e-4f) << "last drawn in the socket";

    cable->HoldPlug(true);  // plugged: ignored
    EXPECT_FALSE(Crosshair().electricLine);
    EXPECT_EQ(Plug("Cable").transform().parent(), &cable->transform());
    Use(Plug("Spare"));
    EXPECT_EQ(Crosshair().electricLine->gameObject().name(), "Spare") << "the hand is free again";
}

// Covers the empty step list: completion must still be raised, without a first step to mark and
// without adding one.
TEST_F(PowerLineTest, ACableWhoseMissionHasNoStepsCompletesButAdvancesNothing) {
    Make(0);
    Use(Plug("Cable"));
    Use("Free");
    Seconds(0.3f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(mission->processMisson.empty());
}

}  // namespace
}  // namespace tollip::game
