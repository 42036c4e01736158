/*
 * Checks a gate that opens for a number of toys, counted together over all kinds and taken from
 * the lowest id upwards. Each row starts with empty prefs and a new world, loads a gate from JSON,
 * calls CheckOpenDoor() once and compares the toys left and the state of the gate. A gate that
 * cannot be paid in full takes nothing.
 */
#include "game/missions/ItemGates.h"

#include <array>
#include <string>

#include <gtest/gtest.h>

#include "engine/physics/Collider.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/core/PrefsData.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

TEST(ItemGate, PaysToysInIdOrderAndOpensOnlyWithEnough) {
    struct Case {
        const char* what;
        int needed;
        // Toy id n sits at index n - 1, and entries left out of a row are zero.
        std::array<int, 10> held;   // toys 1..10
        std::array<int, 10> after;  // toys 1..10 once touched
        bool opens;
    };
    // In the first row toy 1 gives its 2 and toy 2 gives the remaining 3 of its 4, leaving 1; the
    // 3 of toy 8 are not needed.
    const Case cases[] = {
        {"5 from toy 1 = 2 and toy 2 = 4", 5, {2, 4, 0, 0, 0, 0, 0, 3}, {0, 1, 0, 0, 0, 0, 0, 3}, true},
        {"5 spread over toys 3 and 7",
         5,
         {0, 0, 2, 0, 0, 0, 3, 1, 1, 1},
         {0, 0, 0, 0, 0, 0, 0, 1, 1, 1},
         true},
        {"4 held, 5 needed", 5, {1, 1, 2}, {1, 1, 2}, false},
        {"none needed", 0, {0, 2}, {0, 2}, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        PlayerPrefs::UseInMemory();
        tollip::testing::TestWorld test;
        for (int id = 1; id <= 10; ++id) {
            PrefsData::SetAmountToys(id, row.held[id - 1]);
        }
        GameObject* gate = test.LoadObject(R"({ "name": "Gate", "tag": "DoorNeedItem",
          "components": [ { "type": "BoxCollider", "isTrigger": true },
                          { "type": "DoorNeedItem", "toysQuantity": )" +
                                           std::to_string(row.needed) + R"(, "canvas": "@Gate/Counter",
                            "onOpen": [ { "target": "@Gate/Leaf", "method": "SetActive", "arg": false } ] } ],
          "children": [ { "name": "Counter" }, { "name": "Leaf" } ] })");
        test.Frames(1);
        gate->GetComponent<DoorNeedItem>()->CheckOpenDoor();
        for (int id = 1; id <= 10; ++id) {
            EXPECT_EQ(PrefsData::GetAmountToys(id), row.after[id - 1]) << "toy " << id;
        }
        EXPECT_EQ(gate->GetComponent<Collider>()->enabled(), !row.opens);
        EXPECT_EQ(gate->transform().GetChild(0)->gameObject().activeSelf(), !row.opens) << "the counter";
        EXPECT_EQ(gate->transform().GetChild(1)->gameObject().activeSelf(), !row.opens) << "the door";
        EXPECT_EQ(test.HasLog("Open Door"), row.opens);
    }
    PlayerPrefs::UseInMemory();
}

}  // namespace
}  // namespace tollip::game
