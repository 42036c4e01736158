/*
 * Breaks panes, boxes and planks and follows their pieces until they vanish. Objects are authored
 * as JSON, where a name after @ points from one to another, and hits are handed over directly: a
 * made-up contact for the pane, the crosshair's CheckObject for the rest. Time is then stepped to
 * just before and just after a delay to pin it down. The pieces begin as still bodies, and a break
 * shows in their colliders, gravity and movement.
 */
#include "game/world/Breakables.h"

#include <set>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

using testing::WorldTest;

// A piece of a breakable as the level authors it: a still body with a trigger, out of the
// crosshair's sight.
std::string Piece(const std::string& name, float x) {
    return R"({ "name": ")" + name + R"(", "layer": "Ignore Raycast", "transform": { "position": [)" +
           std::to_string(x) + R"(, 0, 0], "scale": [0.3, 0.3, 0.05] },
      "components": [ { "type": "BoxCollider", "isTrigger": true }, { "type": "Rigidbody", "useGravity": false } ] })";
}

class BreakablesTest : public WorldTest {
  protected:
    // The base set-up has to run first, as the cues are assigned through its sound object. Two
    // clips it already has are borrowed, since the tests compare only which clip is used.
    void SetUp() override {
        WorldTest::SetUp();
        sound->broken_glasses = sound->pick_item;
        sound->barrier_broken = sound->click;
    }
    // The flag lets the search reach inactive objects, which the tests need: they look up the
    // box's content before the break and the shards after they have gone.
    GameObject* Find(const std::string& name) { return test.world().Find(name, true); }
    // The brackets let one string hold several objects separated by commas, so that they can refer
    // to each other. Only the first is returned; the others are fetched with Find.
    GameObject* Load(const std::string& json) { return test.LoadObjects("[" + json + "]")[0]; }
};

TEST_F(BreakablesTest, GlassHitByTheDroneShattersWithForcesOf200To349AndItsShardsGoAfterFourSeconds) {
    std::string shards;
    for (int i = 0; i < 6; ++i) {
        // Shards scaled to 0.3 wide stand 0.35 apart, which leaves a gap of 0.05, so they do not
        // push each other when they turn solid.
        shards += (i ? ", " : "") + Piece("Shard" + std::to_string(i), 0.35f * i);
    }
    Load(R"({ "name": "Pane", "tag": "Glasses", "transform": { "position": [0, 2, 6] },
      "components": [ { "type": "BoxCollider" },
        { "type": "Glasses", "glass": "@Shatter", "minRange": 1, "maxRange": 2, "explosionForce": 1 } ] },
      { "name": "Shatter", "active": false, "transform": { "position": [0, 2, 6] }, "children": [ )" +
         shards + " ] }");
    auto* pane = Find("Pane")->GetComponent<Glasses>();
    int broken = 0;
    pane->onBroken.AddListener([&broken] { ++broken; });
    Frames(1);
    EXPECT_EQ(pane->minRange, 200) << "the pane's own forces replace the authored ones";

    pane->OnCollisionEnter(ContactWith(*Tagged("Player")));
    EXPECT_TRUE(pane->gameObject().activeSelf()) << "only the drone breaks it";
    pane->OnCollisionEnter(ContactWith(*Tagged("Drone")));
    EXPECT_FALSE(pane->gameObject().activeSelf()) << "the pane is gone at once";
    EXPECT_TRUE(Find("Shatter")->activeSelf());
    EXPECT_EQ(broken, 1);
    Frames(1);  // one step of the explosion: the shards, each at its own centre, go straight up
    std::set<int> speeds;
    const float step = 1.0f / 60.0f;
    for (int i = 0; i < 6; ++i) {
        GameObject* shard = Find("Shatter/Shard" + std::to_string(i));
        SCOPED_TRACE(i);
        const Vec3 velocity = shard->GetComponent<Rigidbody>()->velocity();
        // Works back from the speed after one step to the force. A force of 200 on 1 kg gives 200
        // / 60 = 3.33 m/s, and gravity takes off 9.81 / 60 = 0.16; adding that back and dividing
        // by the step returns 200. The bounds below leave half a unit for rounding around the
        // whole numbers 200 to 349.
        const float force = (velocity.y + 9.81f * step) / step;  // a body of 1 kg
        EXPECT_GE(force, 199.5f);
        EXPECT_LT(force, 349.5f);
        EXPECT_NEAR(velocity.x, 0.0f, 1e-3f);
        EXPECT_FALSE(shard->GetComponent<Collider>()->isTrigger());
        EXPECT_EQ(LayerMask::LayerToName(shard->layer()), "whatIsGround");
        speeds.insert(static_cast<int>(force));
    }
    EXPECT_GT(speeds.size(), 1U) << "each shard draws its own force";
    // With the single frame above this is about 3.82 s after the break, and the next wait ends at
    // about 4.12 s, so the two checks enclose the 4 s.
    Seconds(3.8f);
    EXPECT_TRUE(Find("Shatter")->activeSelf());
    Seconds(0.3f);
    EXPECT_FALSE(Find("Shatter")->activeSelf()) << "the shards go after 4 s";
    EXPECT_EQ(broken, 1);
}

TEST_F(BreakablesTest, ABoxBreaksWithTheBarrierCueWhateverItsClipAndAPlainBreakableWithTheGlassCue) {
    // The same object is named as the box's collider and in its list to deactivate: it is hidden
    // while the box is whole, and the break has to bring back both it and its collider.
    Load(R"({ "name": "Box", "tag": "Plenty", "components": [ { "type": "BoxCollider" },
        { "type": "BoxBroken", "clip": "click", "collider3d": "@Inside:BoxCollider", "deactive": ["@Inside"] } ],
      "children": [ )" +
         Piece("Slat", 0) + R"( ] },
      { "name": "Inside", "components": [ { "type": "BoxCollider" } ] },
      { "name": "Plain", "components": [ { "type": "BreakObject" } ] })");
    Frames(1);
    auto* box = Find("Box")->GetComponent<BoxBroken>();
    EXPECT_EQ(box->clip, sound->barrier_broken);
    EXPECT_EQ(Find("Plain")->GetComponent<BreakObject>()->clip, sound->broken_glasses);
    EXPECT_FALSE(Find("Inside")->activeSelf());

    // First tried without having taken up the hammer. The slat's collider tells the result: a
    // trigger while the box is whole, solid once it is broken.
    Crosshair().CheckObject(&box->gameObject(), true);
    EXPECT_TRUE(Find("Box/Slat")->GetComponent<Collider>()->isTrigger()) << "only the hammer breaks it";
    Crosshair().SwitchItem(ItemHand::hammer);
    Crosshair().CheckObject(&box->gameObject(), true);
    EXPECT_FALSE(Find("Box/Slat")->GetComponent<Collider>()->isTrigger());
    EXPECT_FALSE(box->GetComponent<BoxCollider>()->enabled());
    EXPECT_TRUE(Find("Inside")->activeSelf());
    EXPECT_TRUE(Find("Inside")->GetComponent<BoxCollider>()->enabled());
    // The waits end 1.9 s and 2.1 s after the blow, on either side of the 2 s.
    Seconds(1.9f);
    EXPECT_TRUE(box->gameObject().activeSelf());
    Seconds(0.2f);
    EXPECT_FALSE(box->gameObject().activeSelf()) << "gone 2 s after";
}

TEST_F(BreakablesTest, PlanksAnswerOnlyTheHammerAndOnlyWhenSetTheSecondHitOpeningTheWay) {
    struct Case {
        const char* name;
        bool checkHammer;
        bool hammer;
        int hits;
        bool firstDown, secondDown, open;
    };
    // The first accepted hit drops the top board; the second drops the bottom one and turns the
    // collider into a trigger, which opens the way. A third must change nothing, and a plank that
    // is not set, or is hit without the hammer, ignores both its hits.
    const std::vector<Case> cases = {
        {"not set", false, true, 2, false, false, false},
        {"no hammer in hand", true, false, 2, false, false, false},
        {"one hit", true, true, 1, true, false, false},
        {"two hits", true, true, 2, true, true, true},
        {"three hits", true, true, 3, true, true, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        Build();
        const std::string set = row.checkHammer ? "true" : "false";
        Load(R"({ "name": "Boards", "transform": { "position": [0, 1.5, 5] },
          "components": [ { "type": "BoxCollider", "size": [2, 3, 0.2] },
            { "type": "Plank", "plankObj": "@Boards/Top", "plankObj2": "@Boards/Bottom", "IsCheckHammer": )" +
             set + R"( } ],
          "children": [
            { "name": "Top", "transform": { "position": [0, 0.5, 0] }, "components": [ { "type": "Rigidbody", "useGravity": false } ] },
            { "name": "Bottom", "transform": { "position": [0, -0.5, 0] }, "components": [ { "type": "Rigidbody", "useGravity": false } ] } ] })");
        Frames(1);
        GameObject* boards = Find("Boards");
        GameObject* top = Find("Boards/Top");
        GameObject* bottom = Find("Boards/Bottom");
        Crosshair().SwitchItem(row.hammer ? ItemHand::hammer : ItemHand::joystick);
        for (int i = 0; i < row.hits; ++i) {
            Crosshair().CheckObject(boards, true);
        }
        EXPECT_EQ(top->GetComponent<Rigidbody>()->useGravity(), row.firstDown);
        EXPECT_EQ(bottom->GetComponent<Rigidbody>()->useGravity(), row.secondDown);
        EXPECT_EQ(boards->GetComponent<BoxCollider>()->isTrigger(), row.open);
        Seconds(0.5f);
        // The top board starts at 1.5 + 0.5 = 2.0. In half a second a free fall covers about 1.2,
        // far past the 0.1 allowed, while a board still held stays at 2.0.
        EXPECT_EQ(top->transform().position().y < 2.0f - 0.1f, row.firstDown) << "the board falls";
        // Together with the half second before, 2.1 s have passed since the hits.
        Seconds(1.6f);
        EXPECT_EQ(top->activeSelf(), !row.firstDown) << "a dropped board goes after 2 s";
        EXPECT_EQ(bottom->activeSelf(), !row.secondDown);
        // The next row loads another object of the same name, and Find goes by name.
        test.world().DestroyImmediate(boards);
    }
}

}  // namespace
}  // namespace tollip::game
