/*
 * Checks when 2D trigger overlaps are reported, by moving, scaling, rotating and disabling box
 * colliders and comparing the ordered log of callbacks. The log names the other party by its tag,
 * so an object whose events matter needs a tag set first. The world has to run some frames after
 * each change before the log is read.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics2D.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {
namespace {

class Marker : public Behaviour {
  public:
    std::vector<std::string> events;
    void OnTriggerEnter2D(Collider2D& other) override {
        events.push_back("enter " + other.gameObject().tag());
    }
    void OnTriggerExit2D(Collider2D& other) override { events.push_back("exit " + other.gameObject().tag()); }
};

// Moves along y at a steady speed, as the fishing marker's tween would.
class Sweep : public Behaviour {
  public:
    float speed = 150.0f;
    void Update() override {
        transform().Translate({0, speed * Time::deltaTime(), 0}, Transform::Space::kWorld);
    }
};

class Overlaps2DTest : public ::testing::Test {
  protected:
    static GameObject* Zone(const std::string& tag, float y, Transform* canvas) {
        // The position is local to the canvas, so zones and marker share one frame wherever the
        // canvas stands. With a null canvas it is a world position.
        GameObject* zone = GameObject::Create("Zone" + tag, canvas);
        zone->SetTag(tag);
        zone->transform().SetLocalPosition({0, y, 0});
        auto* box = zone->AddComponent<BoxCollider2D>();
        box->SetSize({100, 40});
        box->SetIsTrigger(true);
        return zone;
    }

    TestWorld test;
};

// The first zone spans y = 80 to 120 and the second 280 to 320 in canvas space. The marker reaches
// 5 either way from its centre, so at 150 a second it goes from -100 to 110 in 1.4 s and is then
// wholly inside the first.
TEST_F(Overlaps2DTest, MarkerSweepingPastZonesEntersAndLeavesEachOnce) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->transform().SetPosition({400, 300, 0});
    Zone("Correct", 100, &canvas->transform());
    Zone("Wrong", 300, &canvas->transform());
    GameObject* marker = GameObject::Create("Marker", &canvas->transform());
    marker->transform().SetLocalPosition({0, -100, 0});
    marker->AddComponent<BoxCollider2D>()->SetSize({60, 10});
    // The zones have no body, so the marker has to bring the one that an overlap needs.
    marker->AddComponent<Rigidbody2D>();
    auto* log = marker->AddComponent<Marker>();
    marker->AddComponent<Sweep>();

    test.Seconds(1.4f);  // centre at y=110: inside the first zone
    EXPECT_EQ(log->events, std::vector<std::string>{"enter Correct"});
    test.Seconds(2.0f);  // centre at y=410: past both
    EXPECT_EQ(log->events,
              (std::vector<std::string>{"enter Correct", "exit Correct", "enter Wrong", "exit Wrong"}));
}

// Changes one condition at a time and keeps the whole log, so a repeated or missing event shows up
// at the next comparison. The log sits on the zone, which hears of the overlap although the body
// is on the marker.
TEST_F(Overlaps2DTest, NeedsATriggerAndABodyAndHonoursRotationAndScale) {
    GameObject* zone = Zone("Correct", 0, nullptr);
    auto* zoneLog = zone->AddComponent<Marker>();
    GameObject* marker = GameObject::Create("Marker");
    marker->SetTag("Marker");
    marker->transform().SetPosition({0, 45, 0});  // just clear of the zone's top edge at y=20
    marker->AddComponent<BoxCollider2D>()->SetSize({10, 10});
    test.Frames(3);
    EXPECT_TRUE(zoneLog->events.empty());

    marker->transform().SetLocalScale({1, 6, 1});  // 60 tall now: reaches down to y=15
    test.Frames(3);
    EXPECT_TRUE(zoneLog->events.empty()) << "no body on either side";

    marker->AddComponent<Rigidbody2D>();
    test.Frames(3);
    EXPECT_EQ(zoneLog->events, std::vector<std::string>{"enter Marker"});

    marker->transform().SetLocalEulerAngles({0, 0, 90});  // lying down: 60 wide, 10 tall, clear again
    test.Frames(3);
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"enter Marker", "exit Marker"}));

    // Standing up again brings the second enter; disabling the collider while it overlaps must
    // then count as leaving.
    marker->transform().SetLocalEulerAngles({0, 0, 0});
    test.Frames(3);
    marker->GetComponent<BoxCollider2D>()->SetEnabled(false);
    test.Frames(3);
    EXPECT_EQ(zoneLog->events,
              (std::vector<std::string>{"enter Marker", "exit Marker", "enter Marker", "exit Marker"}));
}

}  // namespace
}  // namespace tollip::testing
