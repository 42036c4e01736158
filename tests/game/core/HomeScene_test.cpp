// The home scene as the game loads it: menu view renders through the menu's camera, play view
// through the player's alone. A second live camera (a placeholder left in the level, a room that
// brings its own) draws the frame twice and decides what the player sees by draw order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "game/ui/Menu.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

std::vector<std::string> LiveCameras(const World& world) {
    std::vector<std::string> found;
    for (GameObject* object : world.AllObjects()) {
        const Camera* camera = object->GetComponent<Camera>();
        if (camera != nullptr && camera->enabled() && object->activeInHierarchy()) {
            const Transform* parent = object->transform().parent();
            found.push_back((parent != nullptr ? parent->gameObject().name() + "/" : "") + object->name());
        }
    }
    return found;
}

TEST(HomeScene, MenuViewAndPlayViewEachRenderThroughOneCamera) {
    PlayerPrefs::UseInMemory();
    testing::TestWorld test;
    ASSERT_TRUE(test.LoadScene(1));
    test.Frames(1);
    EXPECT_EQ(LiveCameras(test.world()), std::vector<std::string>{"cam"});

    GameObject* menu = GameObject::Find("Menu");
    ASSERT_NE(menu, nullptr);
    menu->GetComponent<Menu>()->PlayGame();
    test.Frames(2);
    EXPECT_EQ(LiveCameras(test.world()), std::vector<std::string>{"Player/Camera"});
    PlayerPrefs::UseInMemory();
}

}  // namespace
}  // namespace tollip::game
