/*
 * Checks how popups built on generic::BasePopup are created from templates, placed, shown and
 * closed. Two popup types are registered under the names their JSON templates use, one of them
 * marked with ContDestroyOnloadAttribute. The fixture writes both templates to a temporary content
 * folder and sets up two possible parents, one on the scene's canvas and one that survives scene
 * changes. Instance then loads a template on first use and picks the parent by the mark, and Show
 * and the close button work on the resulting object.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "game/core/Singletons.h"
#include "game/ui/BasePopup.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempContent.h"

namespace tollip::game {
namespace {

class KeptPopup final : public generic::BasePopup<KeptPopup> {};
class ScenePopup final : public generic::BasePopup<ScenePopup> {};

// Runs during static initialization, so both type names are known before a test loads a template
// that mentions them. The class annotation on the first type is the only difference between the
// two.
const bool kRegistered = TypeRegistry::Register<KeptPopup, EventBehaviour>(
                             "KeptPopup",
                             [](auto& type) {
                                 generic::RegisterBasePopupFields<KeptPopup>(type);
                                 type.AnnotateClass(ContDestroyOnloadAttribute(true));
                             }) &&
                         TypeRegistry::Register<ScenePopup, EventBehaviour>("ScenePopup", [](auto& type) {
                             generic::RegisterBasePopupFields<ScenePopup>(type);
                         });

// A popup template: a full-screen rect with a panel holding a close button.
std::string PopupTemplate(const std::string& type) {
    // The type serves as object name and component type alike. Position 7, scale 3 and the rect's
    // offsets are deliberately not neutral, so the tests can see that placing and showing the
    // popup resets them.
    return R"({ "name": ")" + type + R"(", "transform": { "position": [7, 7, 0], "scale": [3, 3, 3] },
      "components": [ { "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                        "anchoredPosition": [40, 40], "sizeDelta": [-100, -100] },
                      { "type": ")" +
           type + R"(", "main": "@Panel", "btnClose": "@Panel/Close:ButtonEffectLogic" } ],
      "children": [ { "name": "Panel", "components": [ { "type": "RectTransform", "sizeDelta": [600, 600] } ],
        "children": [ { "name": "Close", "components": [
          { "type": "RectTransform", "anchoredPosition": [0, 0], "sizeDelta": [200, 200] },
          { "type": "Image" }, { "type": "ButtonEffectLogic" } ] } ] } ] })";
}

class PopupFactoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Has to follow the construction of ui, whose test world chooses the repository's content;
        // otherwise that choice would replace this folder.
        content.Use();
        sceneParent = ui.canvas->AddComponent<UIManager>();
        GameObject* surviving = GameObject::Create("SurvivingCanvas");
        surviving->AddComponent<Canvas>();
        survivingParent = surviving->AddComponent<UIManagerDontDestroyOnload>();
    }

    testing::UiFixture ui;
    testing::TempContent content{{{"resources/Popup/KeptPopup.json", PopupTemplate("KeptPopup")},
                                  {"resources/Popup/ScenePopup.json", PopupTemplate("ScenePopup")}}};
    UIManager* sceneParent = nullptr;
    UIManagerDontDestroyOnload* survivingParent = nullptr;
};

TEST_F(PopupFactoryTest, MarkedPopupsGoUnderTheSurvivingParentOthersUnderTheScenes) {
    KeptPopup* kept = KeptPopup::Instance();
    ScenePopup* local = ScenePopup::Instance();
    ASSERT_NE(kept, nullptr);
    ASSERT_NE(local, nullptr);
    EXPECT_EQ(kept->transform().parent(), &survivingParent->transform());
    EXPECT_EQ(kept->gameObject().scene(), &ui.test.world().persistentScene());
    EXPECT_EQ(local->transform().parent(), &sceneParent->transform());
    // The template's position of 7 and scale of 3 must be gone once the popup hangs under its
    // parent.
    for (const Transform* placed : {&kept->transform(), &local->transform()}) {
        EXPECT_EQ(placed->localPosition(), Vec3(0.0f));
        EXPECT_EQ(placed->localScale(), Vec3(1.0f));
    }
    EXPECT_EQ(KeptPopup::Instance(), kept);  // made once

    Object::Destroy(&local->gameObject());
    // The frame lets the destruction take effect, after which Instance must build a new popup and
    // not return the old pointer.
    ui.test.Frames(1);
    ScenePopup* remade = ScenePopup::Instance();
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(ui.canvas->transform().Find("ScenePopup"), &remade->transform());
}

TEST_F(PopupFactoryTest, ShowStretchesAndPopsInAndTheCloseButtonHidesOnPress) {
    ScenePopup* popup = ScenePopup::Instance();
    // Hidden first, so that the active state below can only come from Show.
    popup->gameObject().SetActive(false);
    EXPECT_EQ(popup->Show(), popup);
    EXPECT_TRUE(popup->gameObject().activeSelf());
    const auto* rect = popup->GetComponent<RectTransform>();
    // Zero offsets with anchors from 0 to 1 mean the rect fills its parent, in spite of the
    // template's size delta of -100.
    EXPECT_EQ(rect->offsetMin(), Vec2(0.0f));
    EXPECT_EQ(rect->offsetMax(), Vec2(0.0f));
    // The panel starts its pop at 0.67 within the Show call itself, before any frame has run, and
    // is at full size 0.4 s later.
    EXPECT_FLOAT_EQ(popup->main->localScale().x, 0.67f);
    ui.test.Seconds(0.4f);
    EXPECT_FLOAT_EQ(popup->main->localScale().x, 1.0f);

    InputFeed::TouchDown(0, 540, 960);  // on the close button: pointer down, not a click
    ui.test.Frames(1);
    EXPECT_FALSE(popup->gameObject().activeSelf());
    EXPECT_TRUE(ui.test.HasLog("Back ScenePopup"));
    // Lifts the finger again so that the touch is not left held when the test ends.
    InputFeed::TouchUp(0, 540, 960);
    ui.test.Frames(1);
}

}  // namespace
}  // namespace tollip::game
