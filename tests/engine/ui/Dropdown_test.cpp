#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Dropdown.h"
#include "tests/engine/ui/UiFixture.h"

namespace tollip {
namespace {

TEST(DropdownTest, ChoosingFromTheOpenListSetsTheValue) {
    testing::UiFixture ui;
    GameObject* control = ui.AddImage("dropdown", nullptr, {0, 0}, {500, 1500}, {400, 100});
    GameObject* caption = GameObject::Create("Label", &control->transform());
    caption->AddComponent<RectTransform>()->Stretch();
    Text* captionText = caption->AddComponent<Text>();
    auto* dropdown = control->AddComponent<Dropdown>();
    dropdown->captionText = captionText;
    dropdown->AddOptions({"Japanese", "Korean", "Portugal"});
    std::vector<int> changes;
    dropdown->onValueChanged.AddListener([&](int value) { changes.push_back(value); });
    EXPECT_EQ(captionText->text, "Japanese");

    ui.Tap({500, 1500});
    ASSERT_TRUE(dropdown->expanded());
    // Rows of 80 units hang below the control's lower edge at y 1450: row 2 spans 1210..1290.
    ui.Tap({450, 1250});
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(dropdown->value(), 2);
    EXPECT_EQ(captionText->text, "Portugal");
    EXPECT_EQ(changes, std::vector<int>{2});

    // A tap outside the list closes it unchanged; the tap goes no further.
    int behindClicks = 0;
    ui.AddButton("behind", nullptr, {0, 0}, {100, 100}, {100, 100})->onClick.AddListener([&] {
        ++behindClicks;
    });
    dropdown->gameObject().transform().SetAsLastSibling();
    ui.Tap({500, 1500});
    ASSERT_TRUE(dropdown->expanded());
    ui.Tap({100, 100});
    EXPECT_FALSE(dropdown->expanded());
    EXPECT_EQ(behindClicks, 0);
    EXPECT_EQ(dropdown->value(), 2);

    dropdown->SetValue(2);   // unchanged: no notice
    dropdown->SetValue(99);  // clamped to the last option: unchanged too
    dropdown->SetValueWithoutNotify(0);
    EXPECT_EQ(captionText->text, "Japanese");
    dropdown->SetValue(-4);  // clamped to 0: unchanged
    dropdown->SetValue(1);
    EXPECT_EQ(changes, (std::vector<int>{2, 1}));
}

}  // namespace
}  // namespace tollip
