/*
 * Opens one note three times against the real canvas prefab and checks that the popup shows its
 * page for the first two readings and refuses the third. The canvas has to be loaded first, since
 * the note reaches the popup through its static Instance.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Screen.h"
#include "engine/prefs/PlayerPrefs.h"
#include "game/ui/OpenItemPopup.h"
#include "game/world/Paper.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

// The in-game canvas with its reading popup, and a note of page 1.
TEST(Paper, AReadingShowsItsPageTwiceAndThenNoMore) {
    PlayerPrefs::UseInMemory();
    Screen::SetResolution(1080, 1920);
    tollip::testing::TestWorld test;
    GameObject* canvas = test.LoadObject(R"({ "prefab": "prefabs/InGameCanvas.json" })");
    auto* paper = GameObject::Create("Note")->AddComponent<Paper>();
    // The id selects the page: 1 belongs to paper_1 and is what shownId returns.
    paper->id = 1;
    ASSERT_TRUE(OpenItemPopup::Instance);
    const GameObject& page = canvas->transform().Find("openItemPopup/main/paper_1")->gameObject();

    const std::vector<bool> shown = {true, true, false};
    for (size_t reading = 0; reading < shown.size(); ++reading) {
        SCOPED_TRACE(reading + 1);
        paper->Open();
        test.Frames(1);
        EXPECT_EQ(page.activeInHierarchy(), shown[reading]);
        EXPECT_EQ(OpenItemPopup::Instance->shownId(), shown[reading] ? 1 : -1);
        EXPECT_EQ(test.HasLog("Log UI ADS"), !shown[reading]);
        // Closes the popup and gives it a second, so the next reading starts from a closed one.
        OpenItemPopup::Instance->Hide();
        test.Seconds(1.0f);
    }
    // The refused reading is counted as well.
    EXPECT_EQ(paper->countOpen(), 3);
    PlayerPrefs::UseInMemory();
}

}  // namespace
}  // namespace tollip::game
