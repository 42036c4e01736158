/*
 * Checks the table of toy looks and the picture that draws from it. The first test walks the ids
 * from 1 to kToyKinds and gathers icons, models and colours in sets, where a duplicate would leave
 * a set short of ten. The second wakes a popup and reads what its child picture painted.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiFonts.h"
#include "game/ui/ToyLook.h"
#include "game/ui/Toys.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

TEST(ToyLookTest, TenKindsTenIconsOfTheFontTenColours) {
    std::set<std::string_view> icons;
    std::set<std::string_view> models;
    std::set<uint32_t> colours;
    for (int id = 1; id <= kToyKinds; ++id) {
        const ToyLook& look = ToyLookOf(id);
        EXPECT_TRUE(ui_fonts::IconCodepoint(look.icon)) << look.icon;
        icons.insert(look.icon);
        models.insert(look.kitModel);
        // Packs the colour into three bytes, so two colours that truncate to the same bytes count
        // as one.
        colours.insert(static_cast<uint32_t>(look.color.r * 255) << 16 |
                       static_cast<uint32_t>(look.color.g * 255) << 8 |
                       static_cast<uint32_t>(look.color.b * 255));
    }
    EXPECT_EQ(icons.size(), 10u);
    EXPECT_EQ(models.size(), 10u);
    EXPECT_EQ(colours.size(), 10u);
    EXPECT_EQ(ToyLookOf(0).kitModel, ToyLookOf(1).kitModel);  // out of range reads as the first
    EXPECT_EQ(ToyLookOf(11).kitModel, ToyLookOf(1).kitModel);
}

TEST(ToyLookTest, APictureInTheSupportPopupShowsThePopupsToy) {
    testing::TestWorld test;
    GameObject* popupObject = GameObject::Create("supportToys");
    // Kept inactive until both ids are set, so the picture first wakes under a popup that already
    // holds 7; its own 2 is there to be overruled.
    popupObject->SetActive(false);
    auto* popup = popupObject->AddComponent<SupportToys>();
    GameObject* picture = GameObject::Create("toyPicture", &popupObject->transform());
    auto* image = picture->AddComponent<Image>();
    picture->AddComponent<ToyPicture>()->idToy = 2;
    popup->idToy = 7;
    popupObject->SetActive(true);
    EXPECT_EQ(image->sprite, "icon:" + std::string(ToyLookOf(7).icon));
    EXPECT_EQ(image->color, ToyLookOf(7).color);
}

}  // namespace
}  // namespace tollip::game
