#include <gtest/gtest.h>

#include "game/core/Utils.h"
#include "tests/engine/ui/UiFixture.h"

namespace tollip::game {
namespace {

constexpr int kUiLayer = 5;

TEST(Utils, PointerOverUiCountsOnlyElementsOnTheUiLayer) {
    testing::UiFixture ui;
    GameObject* hudButton = ui.AddImage("jumpBtn", nullptr, {0, 0}, {200, 200}, {200, 200});
    hudButton->SetLayer(kUiLayer);
    ui.AddImage("worldMarker", nullptr, {0, 0}, {700, 200}, {200, 200});  // Default layer
    // A UI-layer element covered by one on another layer still counts: every hit is looked at.
    GameObject* under = ui.AddImage("under", nullptr, {0, 0}, {200, 800}, {200, 200});
    under->SetLayer(kUiLayer);
    ui.AddImage("cover", nullptr, {0, 0}, {200, 800}, {200, 200});

    struct Case {
        Vec2 point;
        bool over;
    };
    const Case cases[] = {
        {{200, 200}, true},    // on the HUD button
        {{700, 200}, false},   // on an element of another layer
        {{540, 1500}, false},  // empty screen
        {{200, 800}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utils::IsPointerOverUIElement(c.point), c.over) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(Utils::UILayer, kUiLayer);
}

}  // namespace
}  // namespace tollip::game
