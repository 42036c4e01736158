/*
 * Plays the colour-answer puzzles from start to finish in small scenes built from JSON: the memory
 * room, two kinds of boss room, and the shelf that starts a boss room. Apart from the shelf test,
 * each test builds its scene with Make, calls PlayGame, steps frames until the answer panel opens
 * and presses a button on it. Right answers must add up to the required number before the door
 * opens; a wrong one clears the count and sets the creature or boss chasing. Durations are checked
 * against game steps of a sixtieth of a second, so pauses and word lengths are part of what is
 * tested.
 */
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Graphic.h"
#include "game/enemies/Bosses.h"
#include "game/enemies/Chasers.h"
#include "game/puzzles/BossPuzzle.h"
#include "game/puzzles/HolePuzzle.h"
#include "game/puzzles/RememberPuzzle.h"
#include "game/world/Doors.h"
#include "tests/game/puzzles/PuzzlesFixture.h"

namespace tollip::game {
namespace {

using testing::PuzzleTest;

// A panel of its own for the puzzle, with the colours it asks for on its four buttons.
std::string Panel(const std::string& colours) {
    // `colours` is pasted in unchanged and must be a complete JSON list. The object's name matters
    // too, since the puzzles refer to it as @AnswerPanel and Ui() finds it by that name.
    return R"({ "name": "AnswerPanel", "prefab": "prefabs/ui/HolePuzzlePanel.json",
                "overrides": { ":UIHolePuzzle": { "colorsBtn": )" +
           colours + " } } }";
}

std::string TextObject(const std::string& name) {
    return R"({ "name": ")" + name + R"(", "components": [ { "type": "Text" } ] })";
}

// What the memory and boss rooms share. The accessors look objects up by name on each call and
// dereference the result unchecked, so a scene with those names must have been built first.
class OneColourTest : public PuzzleTest {
  protected:
    UIHolePuzzle& Ui() const { return *GameObject::Find("AnswerPanel")->GetComponent<UIHolePuzzle>(); }
    bool PanelOpen() const { return Ui().main->activeSelf(); }
    Door& TheDoor() const { return *GameObject::Find("TheDoor")->GetComponent<Door>(); }
    // Opening is read from the door's collider: once it is disabled, the way through counts as
    // open.
    bool DoorOpened() const { return !TheDoor().GetComponent<Collider>()->enabled(); }
    Text& TextOf(const std::string& name) const { return *GameObject::Find(name)->GetComponent<Text>(); }

    // Taps the panel's button of `colour`, or of any other colour when `right` is false.
    void Answer(const Color& colour, bool right = true) {
        // Relies on colorsBtn and btnColors running in the same order, entry i of one describing
        // button i of the other. With `right` false the first button of a different colour is
        // pressed: button 1 if the answer is the first colour, otherwise button 0.
        const std::vector<Color>& colours = Ui().colorsBtn;
        for (size_t i = 0; i < colours.size(); ++i) {
            if ((colours[i] == colour) == right) {
                Ui().btnColors[i]->Press();
                return;
            }
        }
        // FAIL() marks the test as failed but returns only from this helper, so the calling test
        // carries on with no button pressed.
        FAIL() << "no button for that answer";
    }
    // Steps until the panel opens; false when it does not within `seconds`.
    bool UntilPanel(float seconds = 20.0f) {
        // The default of 20 s allows 1200 frames. The panel is checked before each step, so one
        // that is already open returns true at once without moving time; the check after the loop
        // covers the last frame.
        for (int frame = 0; frame < static_cast<int>(seconds * 60.0f); ++frame) {
            if (PanelOpen()) {
                return true;
            }
            Frames(1);
        }
        return PanelOpen();
    }
};

// --- the memory room -----------------------------------------------------------------------------

class MemoryTest : public OneColourTest {
  protected:
    // The puzzle behind the player (who faces +z), its creature and its door.
    void Make(int quantity, const Vec3& puzzleAt = {0, 0.9f, -6}) {
        // The positions are written with six decimals, so 0.9 becomes 0.900000, which is valid
        // JSON. The four colours stand in the order of the words Red, Blue, Purple and Pink that
        // PlayTurn looks for.
        BuildWith(Panel(R"(["#FF0000", "#125CFF", "#9B21E2", "#FF69B4"])") + ", " + TextObject("txtRes") +
                  ", " + TextObject("txtCount") + R"(,
            { "name": "TheDoor", "components": [ { "type": "BoxCollider" }, { "type": "Door" } ] },
            { "name": "Creature", "transform": { "position": [0, 1, -10] },
              "components": [ { "type": "Enemy", "player": "@Player", "path": [[0, 1, -12], [4, 1, -12]] } ] },
            { "name": "Memory", "transform": { "position": [)" +
                  std::to_string(puzzleAt.x) + ", " + std::to_string(puzzleAt.y) + ", " +
                  std::to_string(puzzleAt.z) + R"(] },
              "components": [ { "type": "RememberPuzzle", "ui": "@AnswerPanel:UIHolePuzzle", "quantity": )" +
                  std::to_string(quantity) + R"(,
                "door": "@TheDoor:Door", "enemy": "@Creature:Enemy", "txtRes": "@txtRes:Text",
                "txtCount": "@txtCount:Text" } ] })");
        puzzle = GameObject::Find("Memory")->GetComponent<RememberPuzzle>();
        creature = GameObject::Find("Creature")->GetComponent<Enemy>();
    }

    // One turn as a player would see it, which lets a test compare the shown colours and the
    // length with what the puzzle itself reports.
    struct Turn {
        std::vector<Color> words;  // the colour of each word, in order
        float seconds = 0.0f;      // from the first word to the panel
    };
    // Plays a turn to the open panel, noting the colour of each word as it shows (the same word
    // twice in a row is noted once).
    Turn PlayTurn() {
        // Reads the text before stepping, so a word already on show when the call starts is not
        // missed. The clock starts with the first word and goes on through the pause and the
        // counts until the panel opens. `last` also takes in texts that are not words, so a word
        // that returns after one of them is noted again. After 1200 frames it gives up with the
        // panel still shut, which callers can test.
        Turn turn;
        std::string last;
        for (int frame = 0; frame < 60 * 20 && !PanelOpen(); ++frame) {
            const Text& res = TextOf("txtRes");
            const bool word =
                res.text == "Red" || res.text == "Blue" || res.text == "Purple" || res.text == "Pink";
            if (word && res.text != last) {
                turn.words.push_back(res.color);
            }
            if (!turn.words.empty()) {
                turn.seconds += 1.0f / 60.0f;
            }
            last = res.text;
            Frames(1);
        }
        return turn;
    }

    RememberPuzzle* puzzle = nullptr;
    Enemy* creature = nullptr;
};

TEST_F(MemoryTest, TheWordShownLastDecidesWhateverCameBefore) {
    Make(5);
    EXPECT_EQ(TextOf("txtCount").text, "5");
    puzzle->PlayGame();
    const Turn turn = PlayTurn();
    ASSERT_TRUE(PanelOpen());
    ASSERT_FALSE(turn.words.empty());
    EXPECT_EQ(puzzle->answer(), turn.words.back()) << "the last word's colour is the answer";
    EXPECT_EQ(TextOf("txtRes").text, "0") << "the count ends at 0 and stays while the panel is open";
    EXPECT_EQ(TextOf("txtRes").color, Color::White());
    // A colour shown before, but not last, is wrong.
    const Color last = turn.words.back();
    // Picks the first noted word whose colour is not the final one, so the wrong answer given is
    // one the player really saw during the turn.
    const auto earlier =
        std::find_if(turn.words.begin(), turn.words.end(), [&](const Color& c) { return c != last; });
    ASSERT_NE(earlier, turn.words.end());
    Answer(*earlier);
    EXPECT_FALSE(PanelOpen());
    EXPECT_TRUE(creature->chasing());
    EXPECT_TRUE(Vibrated(RememberPuzzle::kBuzzMilliseconds));
    test.Seconds(2.0f);
    EXPECT_FALSE(PanelOpen()) << "no turn follows a wrong answer";
}

TEST_F(MemoryTest, AWrongAnswerAfterFourRightOnesStartsTheCountAgainAndTurnsShrink) {
    Make(5);
    puzzle->PlayGame();
    // Ten words, the pause, three counts: 6 s for the first turn, then 10 x (0.2 - 0.02q) +
    // (1 - 0.15q) + 3 x (1 - 0.1q).
    const std::vector<float> expected = {6.0f, 5.35f, 4.7f, 4.05f, 3.4f};
    for (int right = 0; right < 4; ++right) {
        // With one right answer the sum is 10 x 0.18 + 0.85 + 3 x 0.9 = 5.35 s; with four it is
        // 1.2 + 0.4 + 1.8 = 3.4 s. Neighbouring turns differ by 0.65 s, so a tolerance of 0.25 s
        // cannot take one for the next.
        const Turn turn = PlayTurn();
        EXPECT_NEAR(turn.seconds, expected[static_cast<size_t>(right)], 0.25f)
            << "after " << right << " right";
        Answer(puzzle->answer());
        // `right` counts from 0, so the first correct answer leaves "4" on the counter and the
        // fourth leaves "1".
        EXPECT_EQ(TextOf("txtCount").text, std::to_string(4 - right));
    }
    const Turn fifth = PlayTurn();
    EXPECT_NEAR(fifth.seconds, expected[4], 0.25f);
    Answer(puzzle->answer(), false);
    EXPECT_EQ(puzzle->rightAnswers(), 0);
    EXPECT_TRUE(creature->chasing());
    EXPECT_FALSE(DoorOpened());
    puzzle->PlayGame();  // the player starts again: five more are needed
    for (int right = 0; right < 5; ++right) {
        const Turn turn = PlayTurn();
        // Only the first turn after the restart is timed: 6 s instead of 3.4 s shows that the
        // speed was reset along with the count.
        if (right == 0) {
            EXPECT_NEAR(turn.seconds, expected[0], 0.25f) << "back to the slow turn";
        }
        Answer(puzzle->answer());
    }
    EXPECT_TRUE(DoorOpened());
    EXPECT_EQ(TextOf("txtCount").text, "0");
}

TEST_F(MemoryTest, AQuantityOfOneWinsAtOnceTheDoorOpensAndTheCreatureWalksAway) {
    Make(1);
    int raised = 0;
    // Counts the calls rather than setting a flag, so a completion raised twice would fail as
    // well.
    puzzle->onComplete.AddListener([&raised] { ++raised; });
    puzzle->PlayGame();
    PlayTurn();
    Answer(puzzle->answer());
    EXPECT_EQ(raised, 1);
    EXPECT_TRUE(DoorOpened());
    // The puzzle's object is switched off, not destroyed, so reading it through the pointer still
    // works.
    EXPECT_FALSE(puzzle->gameObject().activeSelf());
    EXPECT_FALSE(PanelOpen());
    // The extra 0.2 s leaves room for the frame on which the walk ends and the creature is
    // switched off.
    test.Seconds(Enemy::kEscapeSeconds + 0.2f);
    EXPECT_FALSE(creature->gameObject().activeSelf()) << "walked its route and went";
}

TEST_F(MemoryTest, TheTurnWaitsForThePlayerToTurnTheirBack) {
    Make(5, {0, 0.9f, 6});  // in front of the player
    puzzle->PlayGame();
    test.Seconds(1.0f);
    EXPECT_EQ(TextOf("txtRes").text, "") << "no word while the player faces the puzzle";
    // A turn of 150 degrees from +z leaves the puzzle, which lies along +z, 150 degrees off the
    // line of sight. The word must still wait here and appear at 180, so the limit lies between
    // the two.
    Body().transform().SetRotation(EulerToQuat({0, 150, 0}));  // 30 degrees short of away
    test.Seconds(0.5f);
    EXPECT_EQ(TextOf("txtRes").text, "");
    Body().transform().SetRotation(EulerToQuat({0, 180, 0}));
    test.Frames(2);
    EXPECT_NE(TextOf("txtRes").text, "");
}

// --- the boss rooms ------------------------------------------------------------------------------

class BossRoomTest : public OneColourTest {
  protected:
    // A boss standing by and the puzzle of `type` (with `fields`) watching over the door.
    void Make(const std::string& type, const std::string& colours, const std::string& fields) {
        // `fields` is pasted in after a comma and must hold at least one JSON member, or the
        // object would end in a stray comma. The capsule is on and gravity is off, so the boss
        // stays where it is placed while the puzzle runs.
        BuildWith(Panel(colours) + ", " + TextObject("txtBoss") + R"(,
            { "name": "picture", "components": [ { "type": "Image" } ] },
            { "name": "TheDoor", "components": [ { "type": "BoxCollider" }, { "type": "Door" } ] },
            { "name": "Boss", "tag": "Boss", "transform": { "position": [0, 0, -10] },
              "components": [ { "type": "Rigidbody", "useGravity": false }, { "type": "CapsuleCollider" },
                              { "type": "NavMeshAgent" }, { "type": "Boss", "agent": "@Boss:NavMeshAgent" } ] },
            { "name": "Puzzle", "components": [ { "type": ")" +
                  type +
                  R"(", "ui": "@AnswerPanel:UIHolePuzzle", "boss": "@Boss:Boss", "door": "@TheDoor:Door", )" +
                  fields + " } ] }");
        // Looked up by the base type, so the same pointer serves NormalBossPuzzle and
        // ImgBossPuzzle.
        puzzle = GameObject::Find("Puzzle")->GetComponent<BossPuzzle>();
        boss = GameObject::Find("Boss")->GetComponent<Boss>();
    }

    BossPuzzle* puzzle = nullptr;
    Boss* boss = nullptr;
};

TEST_F(BossRoomTest, WordsFlashTwentySixTimesThenCountFiveToOneInTheLastWordsColour) {
    Make("NormalBossPuzzle", R"(["#FF0000", "#0000FF", "#FFFFFF", "#FF69B4"])",
         R"("txtRes": "@txtBoss:Text")");
    Text& res = TextOf("txtBoss");
    puzzle->PlayGame();
    const std::set<std::string> words = {"Red", "Blue", "White", "Pink"};
    // The 26th word shows from 5.0 to 5.2 s: with 25 the count would start at 5.0.
    test.Seconds(5.1f);
    EXPECT_EQ(words.count(res.text), 1u) << res.text;
    // A copy, because `res` refers to the live text, whose colour could change as the count runs.
    const Color last = res.color;
    EXPECT_EQ(puzzle->answer(), last);
    for (const char* count : {"5", "4", "3", "2", "1"}) {
        // The first step goes from 5.1 to 5.3 s, just after the count begins at 5.2 s. Steps of
        // one second then read each number 0.1 s after it changes, at 6.3, 7.3, 8.3 and 9.3 s. The
        // text is compared through std::string because comparing the two pointers would not
        // compare the characters.
        test.Seconds(count == std::string("5") ? 0.2f : 1.0f);
        EXPECT_EQ(res.text, count);
        EXPECT_EQ(res.color, last) << "the count keeps the last word's colour";
        EXPECT_FALSE(PanelOpen());
    }
    test.Seconds(1.0f);
    EXPECT_EQ(res.text, "0");
    EXPECT_TRUE(PanelOpen());
}

TEST_F(BossRoomTest, TheFifthRightAnswerSaysByeOpensTheDoorAndSetsTheBossOnThePlayer) {
    Make("NormalBossPuzzle", R"(["#FF0000", "#0000FF", "#FFFFFF", "#FF69B4"])",
         R"("txtRes": "@txtBoss:Text")");
    puzzle->PlayGame();
    for (int right = 1; right <= 5; ++right) {
        ASSERT_TRUE(UntilPanel());
        // Checked before each answer, the fifth included, so it is that last answer which sets the
        // boss off.
        EXPECT_FALSE(boss->chasing());
        Answer(puzzle->answer());
        EXPECT_EQ(puzzle->rightAnswers(), right);
    }
    EXPECT_EQ(TextOf("txtBoss").text, "Bye");
    EXPECT_EQ(TextOf("txtBoss").color, Color::White());
    EXPECT_TRUE(test.HasLog("drop card"));
    EXPECT_TRUE(DoorOpened());
    EXPECT_TRUE(boss->chasing());
    // A turn takes about 10.2 s, as the test above shows, so 12 s is long enough for another one
    // to have opened the panel.
    test.Seconds(12.0f);
    EXPECT_FALSE(PanelOpen()) << "the game is over";
}

TEST_F(BossRoomTest, APictureShownLastDecidesAndAWrongOneAfterFourRightSetsTheBossOnThePlayer) {
    Make("ImgBossPuzzle", R"(["#D9534F", "#7FBF7F", "#5BC0DE", "#F0AD4E"])",
         R"("resImg": "@picture:Image", "time": 4, "imgColors": [
             { "sprite": "icon:favorite", "color": "#D9534F" }, { "sprite": "icon:eco", "color": "#7FBF7F" },
             { "sprite": "icon:water_drop", "color": "#5BC0DE" }, { "sprite": "icon:wb_sunny", "color": "#F0AD4E" }])");
    // Lists the pairs a second time, in the order given to imgColors, so the test can work out the
    // answer without asking the puzzle.
    const std::vector<std::pair<std::string, Color>> meaning = {{"icon:favorite", Ui().colorsBtn[0]},
                                                                {"icon:eco", Ui().colorsBtn[1]},
                                                                {"icon:water_drop", Ui().colorsBtn[2]},
                                                                {"icon:wb_sunny", Ui().colorsBtn[3]}};
    puzzle->PlayGame();
    for (int right = 0; right < 4; ++right) {
        ASSERT_TRUE(UntilPanel());
        // The picture on show when the panel opens is the last one of the turn. Answering from it,
        // not from puzzle->answer(), checks that sprite and colour are matched as the scene data
        // says.
        const std::string picture = GameObject::Find("picture")->GetComponent<Image>()->sprite;
        const auto entry =
            std::find_if(meaning.begin(), meaning.end(), [&](const auto& m) { return m.first == picture; });
        ASSERT_NE(entry, meaning.end());
        Answer(entry->second);  // what the last picture stands for
        EXPECT_EQ(puzzle->rightAnswers(), right + 1);
    }
    ASSERT_TRUE(UntilPanel());
    // Four answers are already counted, so the 0 below can only come from the wrong answer
    // clearing them.
    Answer(puzzle->answer(), false);
    EXPECT_EQ(puzzle->rightAnswers(), 0);
    EXPECT_TRUE(boss->chasing());
    EXPECT_FALSE(DoorOpened());
    test.Seconds(10.0f);
    EXPECT_FALSE(PanelOpen()) << "no turn follows";
}

TEST_F(BossRoomTest, TheShelfLowersTheCageSetsTheBossDownAndStartsTheRoomOnce) {
    BuildWith(R"({ "name": "Boss", "tag": "Boss", "transform": { "position": [0, 4, 0] },
          "components": [ { "type": "Rigidbody" }, { "type": "CapsuleCollider", "enabled": false },
                          { "type": "NavMeshAgent" }, { "type": "Boss", "agent": "@Boss:NavMeshAgent" } ] },
        { "name": "Cage", "transform": { "position": [0, -4.5, 0] } },
        { "name": "Mic", "active": false }, { "name": "Glow" },
        { "name": "Shelf", "components": [ { "type": "ShelfMicrophone", "boss": "@Boss:Boss", "mic": "@Mic",
            "cage": "@Cage", "particle": "@Glow", "posIdle": [0, 1.05, 0] } ] })");
    auto* shelf = GameObject::Find("Shelf")->GetComponent<ShelfMicrophone>();
    GameObject& held = *GameObject::Find("Boss");
    int started = 0;
    shelf->onStartRoom.AddListener([&started] { ++started; });
    // The body has gravity by default and would fall about 4.9 m in this second, so an unchanged
    // height shows that the boss is being held.
    test.Seconds(1.0f);
    EXPECT_NEAR(held.transform().position().y, 4.0f, 1e-3f) << "held in the air";

    shelf->PlayPuzzle();
    EXPECT_TRUE(shelf->mic->activeSelf());
    EXPECT_FALSE(shelf->particle->activeSelf());
    test.Seconds(2.9f);
    EXPECT_FALSE(held.GetComponent<Collider>()->enabled()) << "keeps its authored state meanwhile";
    // Called at 2.9 s. If it started the cage's way down again, the cage could not be at its
    // lowest point at 3.1 s, which is checked next.
    shelf->PlayPuzzle();  // a second use while the cage moves does nothing
    test.Seconds(0.2f);
    EXPECT_NEAR(shelf->cage->localPosition().y, ShelfMicrophone::kCageDownY, 1e-3f);
    EXPECT_TRUE(held.GetComponent<Rigidbody>()->useGravity());
    // At 3.1 s the boss has only been released; the room must not start until it has been set
    // down, which the checks at 4.1 s find done.
    EXPECT_EQ(started, 0);
    test.Seconds(1.0f);
    EXPECT_NEAR(held.transform().position().y, 1.0f, 0.1f) << "set down on its place";
    EXPECT_TRUE(held.GetComponent<Collider>()->enabled()) << "on as the cage starts rising";
    EXPECT_EQ(started, 1);
    // Brings the time to 7.2 s after the first use. The rise began before 4.1 s, so it has had
    // over three seconds to finish, and `started` still at 1 shows that its end does not start the
    // room again.
    test.Seconds(3.1f);
    EXPECT_NEAR(shelf->cage->localPosition().y, ShelfMicrophone::kCageUpY, 1e-3f);
    EXPECT_EQ(started, 1);
}

}  // namespace
}  // namespace tollip::game
