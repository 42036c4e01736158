#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace tollip {
namespace {

void ExpectRect(const std::optional<Rect>& actual, const Rect& expected) {
    ASSERT_TRUE(actual.has_value());
    EXPECT_NEAR(actual->x, expected.x, 1e-3f);
    EXPECT_NEAR(actual->y, expected.y, 1e-3f);
    EXPECT_NEAR(actual->width, expected.width, 1e-3f);
    EXPECT_NEAR(actual->height, expected.height, 1e-3f);
}

// A jump button 200 units square, 150 units in from the right edge and 200 up from the bottom,
// authored for a 1080 x 1920 portrait screen.
TEST(UiLayout, TheScalerPlacesACornerButtonOnEachScreen) {
    struct Case {
        int width;
        int height;
        float match;
        float scale;
        ScreenMatchMode mode = ScreenMatchMode::kMatchWidthOrHeight;
        bool turnWithScreen = false;
    };
    const Case cases[] = {
        {1080, 2400, 0.0f, 1.0f},     // tall phone, matching the width
        {1080, 2400, 1.0f, 1.25f},    // the same phone matching the height
        {1920, 1080, 1.0f, 0.5625f},  // landscape desktop, matching the height
        {1920, 1080, 0.5f, 1.0f},     // the log blend cancels out
        {540, 960, 0.0f, 0.5f},       // half the reference
        // Expanding keeps the whole reference on screen; turned with the screen, a landscape
        // screen reads the portrait reference as 1920 x 1080.
        {1920, 1080, 0.0f, 0.5625f, ScreenMatchMode::kExpand},
        {1920, 1080, 0.0f, 1.0f, ScreenMatchMode::kExpand, true},
        {1280, 720, 0.0f, 2.0f / 3.0f, ScreenMatchMode::kExpand, true},
        {1536, 2048, 0.0f, 2048.0f / 1920.0f, ScreenMatchMode::kExpand, true},  // a tablet
        {2400, 1080, 0.0f, 1.0f, ScreenMatchMode::kExpand, true},               // a wide phone
        {2400, 1080, 0.0f, 1.25f, ScreenMatchMode::kShrink, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " match " +
                     std::to_string(c.match));
        testing::UiFixture ui(c.width, c.height, {1080, 1920}, c.match);
        ui.scaler->screenMatchMode = c.mode;
        ui.scaler->turnWithScreen = c.turnWithScreen;
        GameObject* jump = &ui.AddButton("jumpBtn", nullptr, {1, 0}, {-150, 200}, {200, 200})->gameObject();
        EXPECT_NEAR(ui.canvas->GetComponent<Canvas>()->scaleFactor(), c.scale, 1e-5f);
        const float s = c.scale;
        ExpectRect(EventSystem::ScreenRectOf(*jump),
                   {c.width - 150 * s - 100 * s, 200 * s - 100 * s, 200 * s, 200 * s});

        // Tapping where the button is drawn clicks it.
        int clicks = 0;
        jump->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
        ui.Tap(EventSystem::ScreenRectOf(*jump)->center());
        EXPECT_EQ(clicks, 1);
    }
}

TEST(UiLayout, StretchedPanelsOffsetsPivotsAndScales) {
    testing::UiFixture ui(1080, 2400, {1080, 1920}, 1.0f);  // 1.25 pixels per unit
    GameObject* panel = ui.AddImage("panel", nullptr, {0, 0}, {0, 0}, {0, 0});
    auto* panelRect = panel->GetComponent<RectTransform>();
    panelRect->Stretch();
    panelRect->SetOffsetMin({20, 40});
    panelRect->SetOffsetMax({-20, -40});
    ExpectRect(panelRect->screenRect(), {25, 50, 1030, 2300});
    EXPECT_NEAR(panelRect->rectSize().x, 824.0f, 1e-3f);

    // A child pinned to the panel's top-left corner by its own top-left corner.
    GameObject* badge = ui.AddImage("badge", panel, {0, 1}, {10, -10}, {100, 50});
    auto* badgeRect = badge->GetComponent<RectTransform>();
    badgeRect->pivot = {0, 1};
    ExpectRect(badgeRect->screenRect(), {25 + 12.5f, 2350 - 12.5f - 62.5f, 125, 62.5f});

    // A pressed effect scales the panel about its pivot, children with it.
    panel->transform().SetLocalScale({0.5f, 0.5f, 1});
    ExpectRect(panelRect->screenRect(), {25 + 1030 * 0.25f, 50 + 2300 * 0.25f, 515, 1150});
    ExpectRect(badgeRect->screenRect(), {282.5f + 6.25f, 1775 - 6.25f - 31.25f, 62.5f, 31.25f});

    // Hidden, it has no place on screen.
    panel->SetActive(false);
    EXPECT_FALSE(badgeRect->screenRect().has_value());
}

}  // namespace
}  // namespace tollip
