/*
 * Checks two pieces of UI set-up that happen on creation. BasePopup takes its background and main
 * panel from its first two children, unless a subclass overrides Awake, and Show and Hide then
 * switch those two objects and not the popup's own. CanvasScalerFitter picks the scaler's match
 * value from the screen's shape.
 */
#include <gtest/gtest.h>

#include "engine/input/Screen.h"
#include "engine/ui/Canvas.h"
#include "game/ui/BasePopup.h"
#include "game/ui/CanvasScalerFitter.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

// A popup whose creation hook keeps its authored fields, as the setting popup's does.
class KeepsFields final : public BasePopup {
  public:
    void Awake() override {}
};

TEST(BasePopupTest, CreationTakesFirstTwoChildrenAndShowHideSwitchThem) {
    testing::TestWorld test;
    GameObject* popupObject = GameObject::Create("PopupShop");
    // Activation triggers creation, so the children and the authored field must be in place before
    // it.
    popupObject->SetActive(false);
    GameObject* dim = GameObject::Create("Dim", &popupObject->transform());
    GameObject* panel = GameObject::Create("Panel", &popupObject->transform());
    GameObject* stray = GameObject::Create("Authored");
    auto* popup = popupObject->AddComponent<BasePopup>();
    popup->backGround = Ref<GameObject>(stray);  // replaced on creation
    popupObject->SetActive(true);
    EXPECT_EQ(popup->backGround.get(), dim);
    EXPECT_EQ(popup->main.get(), panel);

    popup->Show(7);
    EXPECT_TRUE(dim->activeSelf() && panel->activeSelf());
    popup->Hide();
    EXPECT_FALSE(dim->activeSelf() || panel->activeSelf());
    EXPECT_TRUE(popupObject->activeSelf());  // its own object stays active
    EXPECT_TRUE(stray->activeSelf());
}

TEST(BasePopupTest, OverriddenCreationKeepsAuthoredFields) {
    testing::TestWorld test;
    GameObject* popupObject = GameObject::Create("Setting");
    popupObject->SetActive(false);
    // These two would be picked up by the base class's creation, so an empty backGround below
    // proves that it did not run.
    GameObject::Create("First", &popupObject->transform());
    GameObject::Create("Second", &popupObject->transform());
    GameObject* authored = GameObject::Create("Authored");
    auto* popup = popupObject->AddComponent<KeepsFields>();
    popup->main = Ref<GameObject>(authored);
    popupObject->SetActive(true);
    EXPECT_EQ(popup->main.get(), authored);
    EXPECT_EQ(popup->backGround.get(), nullptr);
    popup->Show();  // a missing background is skipped
    EXPECT_TRUE(authored->activeSelf());
}

TEST(CanvasScalerFitterTest, TallScreensMatchWidthOthersMatchHeight) {
    struct Case {
        int width;
        int height;
        float match;
    };
    const Case cases[] = {
        {1080, 2400, 0.0f},  // 2.22
        {1080, 1920, 1.0f},  // 1.78
        {1000, 1800, 1.0f},  // exactly 1.8 is not above it
        {1920, 1080, 1.0f},  // wider than high
    };
    for (const Case& c : cases) {
        testing::TestWorld test;
        Screen::SetResolution(c.width, c.height);
        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        auto* scaler = canvas->AddComponent<CanvasScaler>();
        // 0.5 is neither expected result, so a fitter that did nothing would fail in all four
        // cases.
        scaler->matchWidthOrHeight = 0.5f;
        canvas->AddComponent<CanvasScalerFitter>();
        test.Frames(1);
        // Height divided by width decides: above 1.8 gives 0, anything else 1. 1920x1080 has a
        // ratio of 0.56 and so counts with the others.
        EXPECT_EQ(scaler->matchWidthOrHeight, c.match) << c.width << "x" << c.height;
    }
    // The resolution is set through static calls and outlives the test worlds, so it is put back
    // for later tests.
    Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
}

}  // namespace
}  // namespace tollip::game
