#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/tween/ColorAccess.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/tween/TweenPath.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/AuthoredFields.h"
#include "tests/support/TestWorld.h"

namespace tollip {
namespace {

using nlohmann::json;
using testing::AddAuthored;

// Stands in for an image or a material: something with a colour that the tween module can find.
class Tint : public Component {
  public:
    Color color = Color::White();
};

const bool kTintFinder = RegisterColorAccessFinder([](GameObject& object) {
    Tint* tint = object.GetComponent<Tint>();
    if (tint == nullptr) {
        return ColorAccess{};
    }
    return ColorAccess{tint, [tint] { return tint->color; }, [tint](Color c) { tint->color = c; }};
});

class AuthoredTweenTest : public ::testing::Test {
  protected:
    testing::TestWorld test;
};

TEST_F(AuthoredTweenTest, PulseLoopsUntilKilledAndPlaysAgainFromWhereItStopped) {
    auto* pulse = AddAuthored<TweenAnimation>("Icon", "TweenAnimation",
                                              {{"kind", "Scale"},
                                               {"endValue", {2, 2, 2}},
                                               {"duration", 0.5},
                                               {"ease", "Linear"},
                                               {"loops", -1},
                                               {"loopType", "Yoyo"}});
    ASSERT_NE(pulse, nullptr);
    const Transform& icon = pulse->transform();
    test.Frames(15);
    EXPECT_NEAR(icon.localScale().x, 1.5f, 1e-3f);
    test.Frames(30);  // at the top and a quarter of the way back
    EXPECT_NEAR(icon.localScale().x, 1.5f, 1e-3f);
    EXPECT_TRUE(pulse->tween().IsActive());

    pulse->Kill();
    const float stopped = icon.localScale().x;
    test.Frames(30);
    EXPECT_EQ(icon.localScale().x, stopped);

    pulse->Play();  // a killed pulse starts again from where it is
    test.Frames(30);
    EXPECT_NEAR(icon.localScale().x, 2.0f, 1e-3f);
}

TEST_F(AuthoredTweenTest, PathComponentsCanBeKilledBeforeTheyMoveAndKeepTheirWaypoints) {
    auto* route = AddAuthored<TweenPath>(
        "Route", "TweenPath", {{"waypoints", {{0, 0, 4}, {4, 0, 4}}}, {"duration", 1.0}, {"ease", "Linear"}});
    auto* moving = AddAuthored<TweenPath>("Mover", "TweenPath",
                                          {{"waypoints", {{0, 0, 4}, {4, 0, 4}}},
                                           {"duration", 4.0},
                                           {"speedBased", true},
                                           {"ease", "Linear"},
                                           {"lookAhead", 0.01}});
    route->Kill();  // as a behaviour's Start would, in the frame the scene wakes
    test.Seconds(2.1f);
    EXPECT_EQ(route->transform().position(), Vec3(0.0f));
    ASSERT_EQ(route->GetWaypoints().size(), 2u);
    EXPECT_EQ(route->GetWaypoints()[1], Vec3(4.0f, 0.0f, 4.0f));

    const Vec3 end = moving->transform().position();
    EXPECT_NEAR(end.x, 4.0f, 1e-4f);
    EXPECT_NEAR(end.z, 4.0f, 1e-4f);
    EXPECT_NEAR(moving->transform().forward().x, 1.0f, 1e-3f);  // facing along its last leg
}

TEST_F(AuthoredTweenTest, FadeReachesTheObjectsColourThroughItsFinder) {
    GameObject* icon = GameObject::Create("Icon");
    Tint* tint = icon->AddComponent<Tint>();
    tint->color = Color{0.2f, 0.4f, 0.6f, 1.0f};
    auto* fade = icon->AddComponent<TweenAnimation>();
    // Added to an awake object: Awake runs at once, before these fields could be set, so the
    // authored values take effect through Restart.
    fade->kind = TweenAnimationKind::Fade;
    fade->endAlpha = 0.0f;
    fade->duration = 1.0f;
    fade->loops = 1;
    fade->ease = Ease::Linear;
    fade->Restart();
    test.Frames(30);
    EXPECT_NEAR(tint->color.a, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(tint->color.g, 0.4f);  // only the alpha moves
    Object::Destroy(tint);                 // the coloured component goes: its tween ends silently
    test.Frames(60);
    EXPECT_FALSE(fade->tween().IsActive());
}

}  // namespace
}  // namespace tollip
