/*
 * Gives the physics tests a known starting state and objects to put into it. A test makes a
 * collider with Box, turns it into a moving body with Body where needed, and runs the world
 * through the test member; a CallbackLog added to an object can then be read for what it was told.
 * Layers and step length are global, so SetUp sets both and TearDown puts the layer table back
 * after tests that change it.
 */
#pragma once
// Shared pieces of the physics tests: a test world with a few ways to make bodies, and a behaviour
// that writes down every physics callback it gets.

#include <string>
#include <vector>

#include "engine/assets/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {

class CallbackLog : public Behaviour {
  public:
    std::vector<std::string> events;
    // Kept in full for enters alone, so their contacts can be examined after the run.
    std::vector<Collision> enters;

    void OnCollisionEnter(const Collision& c) override {
        events.push_back("enter " + c.gameObject->name());
        enters.push_back(c);
    }
    void OnCollisionStay(const Collision& c) override { events.push_back("stay " + c.gameObject->name()); }
    void OnCollisionExit(const Collision& c) override { events.push_back("exit " + c.gameObject->name()); }
    void OnTriggerEnter(Collider& other) override {
        events.push_back("trigger enter " + other.gameObject().name());
    }
    void OnTriggerExit(Collider& other) override {
        events.push_back("trigger exit " + other.gameObject().name());
    }

    // Compares whole strings, so the kind of callback and the object's name must both match.
    int Count(const std::string& event) const {
        int count = 0;
        for (const std::string& e : events) {
            count += e == event ? 1 : 0;
        }
        return count;
    }
};

class PhysicsTest : public ::testing::Test {
  protected:
    // The built-in layers and physics step, whatever the game's content says.
    void SetUp() override {
        SetLayers(LayerTable());
        Time::SetFixedDeltaTime(LayerTable().fixedTimestep());
    }
    void TearDown() override { SetLayers(LayerTable()); }

    static GameObject* Box(const std::string& name, const Vec3& position, const Vec3& size,
                           Transform* parent = nullptr) {
        GameObject* object = GameObject::Create(name, parent);
        // Placed before the collider is added, because a later move reaches queries only after a
        // physics step, and some tests cast rays before any has run.
        object->transform().SetPosition(position);
        object->AddComponent<BoxCollider>()->SetSize(size);
        return object;
    }

    static Rigidbody* Body(GameObject* object, float mass = 1.0f, bool gravity = true) {
        auto* body = object->AddComponent<Rigidbody>();
        body->SetMass(mass);
        body->SetUseGravity(gravity);
        return body;
    }

    TestWorld test;
};

}  // namespace tollip::testing
