/*
 * Drives a wall of touchable pictures and a row of colour buttons, and checks when each reports
 * itself done. In the picture cases Wall builds the scene, Touch starts a colour change, simulated
 * time lets the shake end, and Shown reads the result back from the renderer. The scene and the
 * completion count live in the fixture, so a test that builds several walls must call SetUp, zero
 * the count and call Wall, in that order. The button case builds its own row and door instead.
 */
#include <memory>
#include <vector>

#include "game/puzzles/ColorPuzzle.h"
#include "tests/game/puzzles/PuzzlesFixture.h"

namespace tollip::game {
namespace {

using testing::PuzzleTest;

// A wall of pictures on a palette of three, built in code so that each case sets its own start.
class PaintingTest : public PuzzleTest {
  protected:
    void SetUp() override { BuildWith(""); }

    // Pictures that start on palette entries `starts` and must reach `targets`.
    void Wall(const std::vector<int>& starts, const std::vector<int>& targets) {
        // Materials are told apart by pointer alone, so each entry needs its own object, and the
        // solved look is a fourth one outside the palette.
        palette = {std::make_shared<Material>(), std::make_shared<Material>(), std::make_shared<Material>()};
        solved = std::make_shared<Material>();
        GameObject* wall = GameObject::Create("Wall");
        puzzle = wall->AddComponent<ColorPuzzle>();
        puzzle->materials = palette;
        puzzle->onComplete.AddListener([this] { ++completions; });
        pictures.clear();
        for (size_t i = 0; i < starts.size(); ++i) {
            GameObject* object = GameObject::Create("Picture", &wall->transform());
            object->AddComponent<MeshRenderer>()->SetMaterial(palette[static_cast<size_t>(starts[i])]);
            auto* picture = object->AddComponent<ImgCharacter>();
            // The index, the current colour and the renderer's material must agree at the start,
            // or the first touch would step from a different entry than the one shown.
            picture->indexColor = starts[i];
            picture->curColor = palette[static_cast<size_t>(starts[i])];
            picture->colorInit = palette[static_cast<size_t>(targets[i])];
            picture->correctColor = solved;
            puzzle->characters.emplace_back(picture);
            pictures.push_back(picture);
        }
        // The frame runs only after the fields are filled, so the components first update with
        // their palette and targets in place.
        test.Frames(1);
    }
    int Shown(int picture) const {
        const MaterialRef shown =
            pictures[static_cast<size_t>(picture)]->GetComponent<MeshRenderer>()->sharedMaterial();
        for (size_t i = 0; i < palette.size(); ++i) {
            if (palette[i] == shown) {
                return static_cast<int>(i);
            }
        }
        return shown == solved ? kSolved : -1;
    }
    void Touch(int picture) { pictures[static_cast<size_t>(picture)]->SetColor(); }

    // Lies outside the palette's 0 to 2 and differs from -1, which Shown returns for a material it
    // does not know.
    static constexpr int kSolved = 9;
    std::vector<MaterialRef> palette;
    MaterialRef solved;
    ColorPuzzle* puzzle = nullptr;
    std::vector<ImgCharacter*> pictures;
    int completions = 0;
};

// The entry shown is the touch count modulo the palette size, taken when a touch is accepted. Four
// touches leave the count at 4, so entry 1 shows. The fifth picks 5 % 3 = 2, the one during the
// shake only raises the count to 6, and the next makes 7 % 3 = 1, passing over entry 0.
TEST_F(PaintingTest, EachTouchShowsTheNextEntryAndATouchDuringTheShakeOnlyCounts) {
    Wall({0}, {2});
    puzzle->onComplete.RemoveAllListeners();
    std::vector<int> seen;
    for (int touch = 0; touch < 4; ++touch) {
        pictures[0]->colorInit = nullptr;  // never solved, so every touch is taken
        Touch(0);
        Seconds(0.5f);
        seen.push_back(Shown(0));
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));

    OnlyCue(&SoundControl::pick_item);
    Touch(0);
    Seconds(0.1f);
    Touch(0);  // within the shake
    EXPECT_EQ(Shots(), 2);
    Seconds(0.5f);
    EXPECT_EQ(Shown(0), 2) << "one change for the two touches";
    EXPECT_EQ(pictures[0]->indexColor, 6);
    Touch(0);
    Seconds(0.5f);
    EXPECT_EQ(Shown(0), 1) << "the next accepted touch skips ahead";
}

TEST_F(PaintingTest, TheLastMatchAtTheEndOfAShakeSolvesOnceThenTouchesAreIgnored) {
    struct Case {
        const char* name;
        std::vector<int> starts;
        std::vector<int> targets;
        std::vector<int> touches;  // each touch starts 0.1 s after the one before
        int completions;
    };
    // Matches are judged when a shake ends, so the untouched wall stays incomplete although its
    // colours are right. In the second case the shakes overlap and must still give one completion,
    // not one per picture.
    const std::vector<Case> cases = {
        {"one step each", {0, 1}, {1, 2}, {0, 1}, 1},
        {"the first ends while the second still shakes", {0, 0}, {1, 1}, {0, 1}, 1},
        {"one picture still wrong", {0, 0}, {1, 2}, {0, 1}, 0},
        {"authored already right, untouched", {1, 1}, {1, 1}, {}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        // Neither SetUp nor Wall clears the count, so it would carry over from the case before.
        completions = 0;
        Wall(c.starts, c.targets);
        for (const int picture : c.touches) {
            Touch(picture);
            Seconds(0.1f);
        }
        Seconds(0.5f);
        EXPECT_EQ(completions, c.completions) << c.name;
        EXPECT_EQ(puzzle->complete(), c.completions == 1) << c.name;
    }

    // The solved wall blinks: the solved look, the target 0.5 s later, the solved look for good.
    SetUp();
    completions = 0;
    Wall({0}, {1});
    Touch(0);
    Seconds(0.4f);
    test.Frames(2);
    ASSERT_EQ(completions, 1);
    EXPECT_EQ(Shown(0), kSolved);
    // Looks are read between the changes: 0.55 s falls just after the switch to the target, and
    // another 0.5 s falls after the switch back.
    Seconds(0.55f);
    EXPECT_EQ(Shown(0), 1);
    Seconds(0.5f);
    EXPECT_EQ(Shown(0), kSolved);
    EXPECT_TRUE(pictures[0]->CheckColor()) << "the blink leaves curColor alone";

    OnlyCue(&SoundControl::pick_item);
    Touch(0);
    Seconds(0.5f);
    EXPECT_EQ(Shots(), 0);
    // Unlike a touch during a shake, one on a solved wall is not even counted: the index stays at
    // 1.
    EXPECT_EQ(pictures[0]->indexColor, 1);
    EXPECT_EQ(Shown(0), kSolved);
    EXPECT_EQ(completions, 1);
}

TEST_F(PaintingTest, TheColourButtonsOpenTheDoorOnlyWhenEveryOneIsOnItsColour) {
    GameObject* door = GameObject::Create("Door");
    auto* row = GameObject::Create("Row")->AddComponent<ChooseColorForPainting>();
    row->doorObj = Ref<GameObject>(door);
    std::vector<ButtonRememberColors*> buttons;
    for (const ColorObj target : {ColorObj::green, ColorObj::blue}) {
        auto* button = GameObject::Create("ColourButton")->AddComponent<ButtonRememberColors>();
        button->colorTarget = target;
        row->buttonRememberColors.emplace_back(button);
        buttons.push_back(button);
    }
    test.Frames(1);
    // The colours run red, green, blue, gold, pink and back to red. The first button passes its
    // green on press 1 and meets it again on press 6, by when the second has rested on blue since
    // its press 2.
    buttons[0]->NextColor();  // red to green: on its target
    EXPECT_TRUE(buttons[0]->IsCorrectColor);
    EXPECT_TRUE(door->activeSelf()) << "the other button is not right yet";
    buttons[1]->NextColor();
    buttons[0]->NextColor();  // off again
    buttons[1]->NextColor();
    EXPECT_FALSE(buttons[0]->IsCorrectColor);
    EXPECT_TRUE(buttons[1]->IsCorrectColor);
    EXPECT_TRUE(door->activeSelf());
    for (int press = 0; press < 3; ++press) {
        buttons[0]->NextColor();  // gold, pink, red
    }
    EXPECT_TRUE(door->activeSelf());
    buttons[0]->NextColor();
    EXPECT_FALSE(door->activeSelf());
}

}  // namespace
}  // namespace tollip::game
