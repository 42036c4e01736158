/*
 * Plays the colour lock through its real panel: the crosshair opens it, button presses add colours
 * to the entry, and the lock judges the entry once it is as long as the code. The fixture holds
 * the current panel, machine and count of openings, and SetUp fetches them anew, so a test may
 * call it again for a fresh start. Code must follow SetUp and come before the taps it is to judge.
 * Later cases take the lock away and send the taps to other puzzles, or look at the marks drawn
 * over the colours.
 */
#include <vector>

#include "engine/i18n/LocalizationManager.h"
#include "game/puzzles/ColourMarks.h"
#include "game/puzzles/HolePuzzle.h"
#include "tests/game/puzzles/PuzzlesFixture.h"

namespace tollip::game {
namespace {

using testing::PuzzleTest;

// These index both btnColors and colorsBtn, so Code and Tap mean the same colour by the same
// number.
constexpr int R = 0;  // the panel's buttons: red, green, blue, gold
constexpr int G = 1;
constexpr int B = 2;
constexpr int Y = 3;

// The real panel in the in-game canvas, and a machine in front of the player's eyes.
class HolePanelTest : public PuzzleTest {
  protected:
    void SetUp() override {
        BuildWith(R"({ "name": "Machine", "tag": "puzzle", "components": [
            { "type": "BoxCollider" }, { "type": "HolePuzzle", "ui": "@InGameCanvas/HolePuzzlePanel:UIHolePuzzle" } ] })");
        panel = GameObject::Find("HolePuzzlePanel")->GetComponent<UIHolePuzzle>();
        machine = GameObject::Find("Machine")->GetComponent<HolePuzzle>();
        machine->transform().SetPosition(Cam().transform().position() + Vec3(0.0f, 0.0f, 2.0f));
        // The machine was just moved, so its collider must be brought to the new place before the
        // crosshair looks for it.
        Physics::SyncTransforms();
        opened = 0;
        machine->onComplete.AddListener([this] { ++opened; });
    }
    void Code(const std::vector<int>& buttons) {
        // The code is taken from the panel's own button colours, so a right tap matches it
        // exactly. Clearing first drops whatever code was there.
        machine->passOpen.clear();
        for (const int button : buttons) {
            machine->passOpen.push_back(panel->colorsBtn[static_cast<size_t>(button)]);
        }
    }
    void Tap(const std::vector<int>& buttons) {
        for (const int button : buttons) {
            panel->btnColors[static_cast<size_t>(button)]->Press();
        }
    }
    Color Slot(int slot) const { return panel->res[static_cast<size_t>(slot)]->color; }
    bool Open() const { return panel->main->activeSelf(); }
    // What the player's use button does with the machine under the crosshair.
    void UseAimed() {
        Crosshair().ClickPickUp();
        test.Frames(1);
    }

    UIHolePuzzle* panel = nullptr;
    HolePuzzle* machine = nullptr;
    int opened = 0;
};

// With a code of three, two taps only fill slots, with no sound or vibration whether right or
// wrong. The third brings the verdict, and a wrong one empties both the slots and the entry, so
// the next tap is again the first of three.
TEST_F(HolePanelTest, ACodeIsJudgedOnlyAtItsLastColourAndAWrongOneStartsAgainAtTheFirstSlot) {
    Code({R, G, B});
    OnlyCue(&SoundControl::res_wrong);
    UseAimed();
    ASSERT_TRUE(Open());
    Tap({R, G});
    EXPECT_EQ(Slot(0), panel->colorsBtn[R]);
    EXPECT_EQ(Slot(1), panel->colorsBtn[G]);
    EXPECT_EQ(Slot(2), Color::White());
    EXPECT_TRUE(Haptics::history().empty());
    EXPECT_EQ(Shots(), 0);

    Tap({Y});
    EXPECT_EQ(Shots(), 1);  // res_wrong
    EXPECT_TRUE(Vibrated(200));
    EXPECT_TRUE(Open());
    for (int slot = 0; slot < 4; ++slot) {
        EXPECT_EQ(Slot(slot), Color::White()) << slot;
    }
    EXPECT_EQ(opened, 0);
    Tap({B});
    EXPECT_EQ(Slot(0), panel->colorsBtn[B]);
    EXPECT_EQ(panel->passPlayer.size(), 1u);
}

TEST_F(HolePanelTest, TheLockOpensOnlyForItsColoursInOrder) {
    struct Case {
        const char* name;
        std::vector<int> code;
        std::vector<int> taps;
        bool opens;
    };
    // The last code has five colours for four slots, so the entry must go on growing and be judged
    // in full after the slots run out.
    const std::vector<Case> cases = {
        {"right", {R, G, B}, {R, G, B}, true},
        {"order matters", {R, G, B}, {R, B, G}, false},
        {"a colour twice", {R, R, G}, {R, R, G}, true},
        {"a colour twice, out of order", {R, R, G}, {R, G, R}, false},
        {"longer than the slots", {R, G, B, Y, G}, {R, G, B, Y, G}, true},
    };
    for (const Case& c : cases) {
        SetUp();
        Code(c.code);
        OnlyCue(&SoundControl::res_correct);
        UseAimed();
        Tap(c.taps);
        EXPECT_EQ(opened, c.opens ? 1 : 0) << c.name;
        EXPECT_EQ(Open(), !c.opens) << c.name;
        EXPECT_EQ(Shots(), c.opens ? 1 : 0) << c.name << ": res_correct";
        // Opening turns off the machine's collider, which is what keeps the crosshair from using
        // it again. A wrong entry leaves it on, so the player can retry.
        EXPECT_EQ(machine->GetComponent<Collider>()->enabled(), !c.opens) << c.name;
        EXPECT_TRUE(panel->passPlayer.empty()) << c.name;
        if (c.opens) {
            // The crosshair no longer reaches the machine: its panel stays shut.
            UseAimed();
            EXPECT_FALSE(Open()) << c.name;
        }
    }
}

TEST_F(HolePanelTest, CancelKeepsTheEntryAndAWatchedHintShowsTheCodeFaintlyAndRestarts) {
    Code({R, G, B});
    OnlyCue(&SoundControl::res_wrong);
    UseAimed();
    Tap({R, G});
    panel->btnCancel->Press();
    EXPECT_FALSE(Open());
    EXPECT_EQ(Shots(), 1);
    EXPECT_TRUE(Vibrated(200));
    UseAimed();
    // The entry still holds red and green from before the cancel, so this one tap makes the third
    // colour and triggers the verdict.
    Tap({B});
    EXPECT_EQ(opened, 1) << "the two colours before the cancel counted";

    SetUp();
    Code({R, G, B});
    UseAimed();
    Tap({R, G});
    Videos(true);
    panel->Hint();
    // The hint is given only when the video ends, so the slots are read after this call.
    FinishVideo();
    const std::vector<int> code = {R, G, B};
    for (int slot = 0; slot < 3; ++slot) {
        Color faint = panel->colorsBtn[static_cast<size_t>(code[static_cast<size_t>(slot)])];
        faint.a = 0.3f;
        EXPECT_EQ(Slot(slot), faint) << slot;
    }
    // The code has three colours, so the hint leaves the fourth slot blank.
    EXPECT_EQ(Slot(3), Color::White());
    // Had the hint kept the earlier red and green, this red would be the third colour and red,
    // green, red would be judged wrong. The right opening below therefore proves that the entry
    // was emptied.
    Tap({R});
    EXPECT_EQ(Slot(0), panel->colorsBtn[R]);
    Tap({G, B});
    EXPECT_EQ(opened, 1) << "the entry restarted at the hint";
}

TEST_F(HolePanelTest, AHintWithoutAVideoShowsTheNoticeAndChangesNothing) {
    // Gives the notice a known text, so the test can tell it from any other message.
    LocalizationManager::LoadText("Key,English\nwatch_failed,No video right now\n", "test.csv");
    Code({R, G, B});
    UseAimed();
    Tap({R});
    Videos(false);
    panel->Hint();
    EXPECT_EQ(Notice(), "No video right now");
    EXPECT_EQ(Slot(0), panel->colorsBtn[R]);
    // Here the first red must survive: these two taps complete the code only if the failed hint
    // left the entry alone.
    Tap({G, B});
    EXPECT_EQ(opened, 1);
}

// A one-colour puzzle that hears every tap, as the memory and boss puzzles do.
class Listening final : public Puzzle {
  public:
    // Needs the tap to be in the entry already, as front() on an empty vector is undefined. It
    // hears the newest colour only because the panel empties the entry after each tap; otherwise
    // the second call would record the first colour again.
    void CheckPuzzle() override { heard.push_back(ui->passPlayer.front()); }
    Ref<UIHolePuzzle> ui;
    std::vector<Color> heard;
};

TEST_F(HolePanelTest, WithoutAHolePuzzleEachTapGoesAtOnceToTheBossElseTheMemoryPuzzle) {
    // Without this the panel's own lock would still be there to take the taps.
    panel->_holePuzzle = {};
    auto* memory = GameObject::Create("Memory")->AddComponent<Listening>();
    auto* boss = GameObject::Create("Boss")->AddComponent<Listening>();
    memory->ui = boss->ui = Ref<UIHolePuzzle>(panel);
    panel->SetPuzzle(UIHolePuzzle::kRemember, memory);
    panel->Show();
    Tap({G, B});
    EXPECT_EQ(memory->heard, (std::vector<Color>{panel->colorsBtn[G], panel->colorsBtn[B]}));
    EXPECT_EQ(Slot(0), Color::White()) << "one-colour answers fill no slot";
    panel->SetPuzzle(UIHolePuzzle::kBoss, boss);
    // Both puzzles are set by now, so the boss hearing gold while the memory puzzle stays at two
    // shows that the boss comes first and that the unknown id changed neither.
    panel->SetPuzzle(7, memory);  // no such id
    Tap({Y});
    EXPECT_EQ(boss->heard, std::vector<Color>{panel->colorsBtn[Y]});
    EXPECT_EQ(memory->heard.size(), 2u);
    EXPECT_TRUE(panel->passPlayer.empty());
}

TEST_F(HolePanelTest, MarksFollowTheSettingOnButtonsAndSlots) {
    Code({R, G, B});
    UseAimed();
    Tap({B});
    const auto markOn = [](const Component& c) {
        return c.gameObject().GetComponentInChildren<ColourMark>(true)->shown();
    };
    EXPECT_EQ(markOn(*panel->btnColors[R]), MarkShape::kNone) << "off by default";
    PlayerPrefs::SetInt("settings_colour_marks", 1);
    // The setting is changed while the panel is open, and one frame is enough for the marks to
    // follow it, both on and off.
    test.Frames(1);
    const MarkShape expected[] = {MarkShape::kCircle, MarkShape::kSquare, MarkShape::kBarUp,
                                  MarkShape::kBarAcross};
    for (int button = 0; button < 4; ++button) {
        EXPECT_EQ(markOn(*panel->btnColors[static_cast<size_t>(button)]), expected[button]) << button;
    }
    EXPECT_EQ(markOn(*panel->res[0]), MarkShape::kBarUp);
    // An empty slot is white, a colour that has a mark of its own elsewhere, yet it must show none
    // until a colour is entered.
    EXPECT_EQ(markOn(*panel->res[1]), MarkShape::kNone);
    PlayerPrefs::SetInt("settings_colour_marks", 0);
    test.Frames(1);
    EXPECT_EQ(markOn(*panel->res[0]), MarkShape::kNone);
}

}  // namespace
}  // namespace tollip::game
