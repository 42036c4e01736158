/*
 * Gives the loader tests components, a struct and an enum that between them hold many kinds of
 * field, from plain numbers to references, lists and events. Registration ties each scene-file
 * name to a member pointer, and the loader sets fields and calls methods by those names. It runs
 * while a constant is initialised, so including the header is enough and a test needs no setup
 * call.
 */
#pragma once
// Component types the loader tests author, registered once per test program.

#include <string>
#include <vector>

#include "engine/assets/PrefabField.h"
#include "engine/core/Component.h"
#include "engine/meta/EventList.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip::testing {

// Scene files write the values without the k: "mode": "Open" gives kOpen.
enum class TestMode { kIdle = 0, kOpen = 1 };

struct TestHinge {
    float angle = 0.0f;
    Ref<GameObject> pin;
};

class TestDoor : public Behaviour {
  public:
    float speed = 1.0f;
    int count = 0;
    std::string label;
    TestMode mode = TestMode::kIdle;
    Vec3 offset{0.0f};
    Color tint{1.0f, 1.0f, 1.0f, 1.0f};
    Ref<GameObject> frame;
    Ref<TestDoor> partner;
    std::vector<Ref<GameObject>> targets;
    TestHinge hinge;
    EventList onOpen;
    PrefabRef spawn;

    // Observed by the tests.
    int opened = 0;
    // Stays false if Awake runs before the loader has resolved frame, which is how the tests
    // observe that order. Like opened, it is not registered, so a scene cannot set it.
    bool frameKnownInAwake = false;

    void Awake() override { frameKnownInAwake = static_cast<bool>(frame); }
    void Open() { opened += 1; }
    void SetSpeed(float value) { speed = value; }
    void SetMode(TestMode value) { mode = value; }
    void Pair(TestDoor* other) { partner = Ref<TestDoor>(other); }
};

class TestLamp : public Component {
  public:
    float intensity = 1.0f;
};

// A latch cannot work without its door and what it does on release.
class TestLatch : public Behaviour {
  public:
    Ref<TestDoor> door;
    EventList onRelease;
    float delay = 0.0f;
};

// Being inline, this is one variable however many test files include the header, so the lambda
// runs once and no type is registered twice.
inline const bool kTestTypesRegistered = [] {
    TypeRegistry::RegisterEnum<TestMode>("TestMode");
    TypeRegistry::RegisterStruct<TestHinge>("TestHinge", [](auto& type) {
        type.Field("angle", &TestHinge::angle);
        type.Field("pin", &TestHinge::pin);
    });
    TypeRegistry::Register<TestDoor, Behaviour>("TestDoor", [](auto& type) {
        type.Field("speed", &TestDoor::speed);
        type.Field("count", &TestDoor::count);
        type.Field("label", &TestDoor::label);
        type.Field("mode", &TestDoor::mode);
        type.Field("offset", &TestDoor::offset);
        type.Field("tint", &TestDoor::tint);
        type.Field("frame", &TestDoor::frame);
        type.Field("partner", &TestDoor::partner);
        type.Field("targets", &TestDoor::targets);
        type.Field("hinge", &TestDoor::hinge);
        type.Field("onOpen", &TestDoor::onOpen);
        type.Field("spawn", &TestDoor::spawn);
        type.Method("Open", &TestDoor::Open);
        type.Method("SetSpeed", &TestDoor::SetSpeed);
        type.Method("SetMode", &TestDoor::SetMode);
        type.Method("Pair", &TestDoor::Pair);
    });
    TypeRegistry::Register<TestLatch, Behaviour>("TestLatch", [](auto& type) {
        type.Field("door", &TestLatch::door, kRequired);
        type.Field("onRelease", &TestLatch::onRelease, kRequired);
        type.Field("delay", &TestLatch::delay);
    });
    TypeRegistry::Register<TestLamp, Component>(
        "TestLamp", [](auto& type) { type.Field("intensity", &TestLamp::intensity); });
    return true;
}();

// A layers file with the game's ground layer, for scenes that name it.
inline constexpr const char* kTestLayers = R"({ "layers": { "8": "whatIsGround" }, "tags": ["Door"] })";

}  // namespace tollip::testing
