/*
 * Tests the tweens for UI components: image colour, anchored position, text fade and the authored
 * TweenAnimation on an image. Each test builds its object in a fresh TestWorld, starts tweens on
 * the components and compares their fields after a set number of 1/60 s frames.
 */
#include <gtest/gtest.h>

#include "engine/tween/TweenAnimation.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/TestWorld.h"

namespace tollip {
namespace {

class UiTweensTest : public ::testing::Test {
  protected:
    testing::TestWorld test;
};

TEST_F(UiTweensTest, ImageColourYoyosForeverUntilKilledOnTheImage) {
    Image* remote = GameObject::Create("remote")->AddComponent<Image>();
    TweenColor(*remote, Color::Green(), 0.5f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo);
    test.Frames(15);
    EXPECT_NEAR(remote->color.r, 0.5f, 1e-3f);
    test.Frames(30);  // at green and a quarter of the way back
    EXPECT_NEAR(remote->color.r, 0.5f, 1e-3f);
    // The image itself is the tween's target, so killing by component finds it. The colour set
    // next would drift if the loop were still running.
    EXPECT_EQ(KillTweens(remote), 1);
    remote->color = Color::Green();
    test.Frames(30);
    EXPECT_TRUE(remote->color == Color::Green());
}

TEST_F(UiTweensTest, AnchoredPositionAndFade) {
    GameObject* notice = GameObject::Create("notice");
    auto* rect = notice->AddComponent<RectTransform>();
    auto* text = notice->AddComponent<Text>();
    rect->anchoredPosition = Vec2(0.0f, -100.0f);
    TweenAnchorPos(*rect, Vec2(0.0f), 0.5f);
    TweenFade(*text, 0.0f, 0.5f).SetEase(Ease::Linear);
    test.Frames(15);
    // A quarter of the way is left: -100 * 0.25 = -25.
    EXPECT_NEAR(rect->anchoredPosition.y, -25.0f, 1e-2f);  // OutQuad: three quarters there
    EXPECT_NEAR(text->color.a, 0.5f, 1e-3f);
    // The fade must leave the text's own red, 50/255, untouched.
    EXPECT_NEAR(text->color.r, 0.19607843f, 1e-6f);
    test.Frames(15);
    EXPECT_EQ(rect->anchoredPosition, Vec2(0.0f));
}

TEST_F(UiTweensTest, AuthoredColourTweensFindTheImage) {
    GameObject* icon = GameObject::Create("icon");
    Image* image = icon->AddComponent<Image>();
    auto* pulse = icon->AddComponent<TweenAnimation>();
    pulse->kind = TweenAnimationKind::Color;
    pulse->endColor = Color::Red();
    pulse->duration = 1.0f;
    pulse->ease = Ease::Linear;
    // Applies the fields set after the component was added; the tween then has to find the image
    // on the same object.
    pulse->Restart();
    test.Frames(30);
    EXPECT_NEAR(image->color.g, 0.5f, 1e-3f);
}

}  // namespace
}  // namespace tollip
