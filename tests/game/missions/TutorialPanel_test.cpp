/*
 * Takes one tutorial panel through a chain of NotifyTutorial calls and checks after each what is
 * visible. The steps build on each other: a later call also has to take away what an earlier one
 * showed.
 */
#include <gtest/gtest.h>

#include "tests/game/missions/MissionsFixture.h"

namespace tollip::game::testing {
namespace {

TEST_F(MissionsTest, TutorialPanelShowsPictureTextAndCount) {
    LocalizationManager::LoadText("Key,English,French\nfind_remote,Find the remote,Trouve la télécommande\n",
                                  "test.csv");
    TutorialPanel* panel = AddTutorialPanel(3);
    EXPECT_FALSE(panel->tutorialPanel->activeSelf());  // hidden on creation
    const Text& text = *panel->textTutorialText->GetComponent<Text>();
    // Gathers the indexes of all active pictures, so a second picture wrongly left on fails the
    // comparison too.
    const auto picturesOn = [panel] {
        std::vector<int> on;
        for (size_t i = 0; i < panel->listItemImgCollor.size(); ++i) {
            if (panel->listItemImgCollor[i]->activeSelf()) {
                on.push_back(static_cast<int>(i));
            }
        }
        return on;
    };

    panel->NotifyTutorial("find_remote", 2, 1, 4);
    EXPECT_TRUE(panel->tutorialPanel->activeSelf());
    EXPECT_EQ(picturesOn(), std::vector<int>{2});
    EXPECT_EQ(text.text, "Find the remote");
    EXPECT_TRUE(panel->text_count->gameObject().activeSelf());
    EXPECT_EQ(panel->text_count->text, "1/4");

    LocalizationManager::SetCurrentLanguage("French");  // the panel follows the language
    EXPECT_EQ(text.text, "Trouve la télécommande");

    // Picture 2 and the count were on until now, so this shows that -1 clears the pictures and a
    // total of 0 hides the count.
    panel->NotifyTutorial("find_remote", -1, 0, 0);
    EXPECT_TRUE(picturesOn().empty());
    EXPECT_FALSE(panel->text_count->gameObject().activeSelf());

    panel->NotifyTutorial("", -1, 0, 0);
    EXPECT_FALSE(panel->tutorialPanel->activeSelf());

    // The pictures are 0 to 2. The panel was hidden just before, so finding it active proves that
    // this call opened it.
    panel->NotifyTutorial("find_remote", 7, 0, 0);  // no such picture: reported, text still shown
    EXPECT_TRUE(panel->tutorialPanel->activeSelf());
    EXPECT_TRUE(test.HasLog("no item picture 7"));
}

}  // namespace
}  // namespace tollip::game::testing
