/*
 * Checks that instantiating an object copies its whole tree: fields, components, children and
 * active state. A reference to something inside the tree must lead to its counterpart in the copy,
 * while one to the outside keeps its target. The objects come from JSON, so the fields, references
 * and event entries are set up the way the loader does it.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "tests/engine/assets/LoaderTypes.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {
namespace {

TEST(Clone, CopiesFieldsAndPointsInnerReferencesAtTheCopy) {
    TestWorld test;
    // Door refers to itself, to its child, to Outside and, through the hinge record, to its child
    // again, so each kind of reference occurs. Outside is listed first and becomes roots[0].
    const std::vector<GameObject*> roots = test.LoadObjects(R"([
      { "name": "Outside", "components": [ { "type": "TestDoor" } ] },
      { "name": "Door", "tag": "Player", "layer": 5, "transform": { "position": [1, 2, 3] },
        "components": [ { "type": "TestDoor", "frame": "@Door/Frame", "partner": "@Outside:TestDoor",
                          "targets": ["@Door", "@Outside"], "hinge": { "pin": "@Door/Frame" },
                          "onOpen": [ { "target": "@Door/Frame", "method": "Open" } ] } ],
        "children": [ { "name": "Frame", "active": false, "components": [ { "type": "TestDoor", "enabled": false } ] } ] }
    ])");
    ASSERT_EQ(roots.size(), 2u);
    GameObject* original = roots[1];
    auto* door = original->GetComponent<TestDoor>();
    door->speed = 9.0f;  // state changed at run time is copied too
    int listenerCalls = 0;
    // This listener exists only at run time, unlike the onOpen entry from the JSON, which is data
    // and goes along with the copy.
    door->onOpen.AddListener([&listenerCalls] { listenerCalls += 1; });

    GameObject* copy = Object::Instantiate(original);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Door");
    EXPECT_EQ(copy->tag(), "Player");
    EXPECT_EQ(copy->layer(), 5);
    EXPECT_FLOAT_EQ(copy->transform().localPosition().z, 3.0f);
    auto* copied = copy->GetComponent<TestDoor>();
    ASSERT_NE(copied, nullptr);
    ASSERT_NE(copied, door);
    // Looked up below the copy, so the comparisons that follow tell the copied Frame from the
    // original one.
    GameObject* copiedFrame = &copy->transform().Find("Frame")->gameObject();
    EXPECT_FLOAT_EQ(copied->speed, 9.0f);
    EXPECT_EQ(copied->frame.get(), copiedFrame);
    EXPECT_TRUE(copied->frameKnownInAwake);  // references were in place before Awake
    EXPECT_EQ(copied->partner.get(), roots[0]->GetComponent<TestDoor>());  // outside stays
    EXPECT_EQ(copied->targets[0].get(), copy);
    EXPECT_EQ(copied->targets[1].get(), roots[0]);
    EXPECT_EQ(copied->hinge.pin.get(), copiedFrame);
    EXPECT_FALSE(copiedFrame->activeSelf());
    EXPECT_FALSE(copiedFrame->GetComponent<TestDoor>()->enabled());

    copied->onOpen.Invoke();
    // The call arrives although the Frame is inactive and its component disabled. It must reach
    // the copied Frame once and the original not at all.
    EXPECT_EQ(copiedFrame->GetComponent<TestDoor>()->opened, 1);
    EXPECT_EQ(door->frame->GetComponent<TestDoor>()->opened, 0);
    EXPECT_EQ(listenerCalls, 0) << "listeners added by code stay with the original";
}

TEST(Clone, ACopyMayGoUnderItsOriginal) {
    TestWorld test;
    GameObject* original = test.LoadObject(R"({ "name": "Tree", "children": [ { "name": "Leaf" } ] })");
    // The copy becomes a child of the object being copied. The tree must be read without the new
    // child, or the copy would contain itself.
    GameObject* copy = Object::Instantiate(original, &original->transform());
    ASSERT_NE(copy, nullptr);
    // Leaf and the copy make two; the copy has a Leaf of its own and nothing else.
    EXPECT_EQ(original->transform().childCount(), 2);
    EXPECT_EQ(copy->transform().childCount(), 1);
    EXPECT_EQ(Object::Instantiate(nullptr), nullptr);
}

}  // namespace
}  // namespace tollip::testing
