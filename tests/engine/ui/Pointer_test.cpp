#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/ui/FixedJoystick.h"
#include "tests/engine/ui/UiFixture.h"

namespace tollip {
namespace {

// Shared by all recorders, so events on different objects land in one list and their relative
// order can be checked. SetUp empties it for each test, and a test that checks a further sequence
// must clear it again first.
std::vector<std::string> gEvents;

// Writes every pointer event it receives as "<object>.<event>".
class PointerRecorder final : public Behaviour,
                              public PointerEnterHandler,
                              public PointerExitHandler,
                              public PointerDownHandler,
                              public PointerUpHandler,
                              public PointerClickHandler {
  public:
    void OnPointerEnter(const PointerEvent&) override { Record("enter"); }
    void OnPointerExit(const PointerEvent&) override { Record("exit"); }
    void OnPointerDown(const PointerEvent&) override { Record("down"); }
    void OnPointerUp(const PointerEvent&) override { Record("up"); }
    void OnPointerClick(const PointerEvent&) override { Record("click"); }

  private:
    // The object's name goes in front, so a press caught by the cover reads "cover.down" and
    // cannot pass for one on the button.
    void Record(const char* what) { gEvents.push_back(gameObject().name() + "." + what); }
};

using Events = std::vector<std::string>;

// The button is centred on (300, 300) and covers 200 to 400 on both axes. Its label covers 250 to
// 350 across but only 275 to 325 up, so onButton at (250, 250) misses the label while onLabel hits
// it, and away lies outside both.
class PointerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        gEvents.clear();
        // Screen and canvas share their size: canvas units are pixels.
        button = ui.AddImage("button", nullptr, {0, 0}, {300, 300}, {200, 200});
        button->AddComponent<PointerRecorder>();
        label = ui.AddImage("label", button, {0.5f, 0.5f}, {0, 0}, {100, 50});
    }
    // Key bindings and the world tap handler are static and outlive the fixture. The handlers set
    // here capture a test's locals by reference, so one left in place would write to dead
    // variables during a later test.
    void TearDown() override {
        InputFeed::ClearKeyBindings();
        Input::SetWorldTapHandler(nullptr);
    }

    void Down(Vec2 p) { Feed(&InputFeed::TouchDown, p); }
    void MoveTo(Vec2 p) { Feed(&InputFeed::TouchMove, p); }
    void Up(Vec2 p) { Feed(&InputFeed::TouchUp, p); }
    // Takes one of the static InputFeed touch calls by pointer, applies it to finger 0 and runs
    // one frame, so each step of a path is handled before the next is fed.
    void Feed(void (*call)(int, float, float), Vec2 p) {
        call(0, p.x, p.y);
        ui.test.Frames(1);
    }

    testing::UiFixture ui;
    GameObject* button = nullptr;
    GameObject* label = nullptr;
    const Vec2 onButton{250, 250};
    const Vec2 onLabel{300, 300};
    const Vec2 away{700, 900};
};

TEST_F(PointerTest, PressDragOffAndReleaseSendEventsInOrder) {
    struct Case {
        const char* name;
        std::vector<Vec2> path;  // down at the first point, moves, up at the last
        Events expected;
    };
    // A click needs the press and the release to land on the button. Leaving and coming back still
    // clicks, releasing elsewhere gives "up" without "click", and a finger that went down outside
    // brings only enter and exit. When the finger lifts over the button an exit closes the list,
    // so each enter has its exit.
    const Case cases[] = {
        {"tap",
         {onButton, onButton},
         {"button.enter", "button.down", "button.up", "button.click", "button.exit"}},
        {"drag off, release elsewhere",
         {onButton, away, away},
         {"button.enter", "button.down", "button.exit", "button.up"}},
        {"drag off and back",
         {onButton, away, onButton, onButton},
         {"button.enter", "button.down", "button.exit", "button.enter", "button.up", "button.click",
          "button.exit"}},
        {"slide onto it from outside", {away, onButton, onButton}, {"button.enter", "button.exit"}},
        // The label has no handlers: its press reaches the button, and crossing from the label to
        // the button's own area is no exit.
        {"press on the label",
         {onLabel, onButton, onLabel},
         {"button.enter", "button.down", "button.up", "button.click", "button.exit"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gEvents.clear();
        Down(c.path.front());
        // Stops one short of the end, because the last point belongs to the release. A path of two
        // points therefore has no moves, and one of three has a single move.
        for (size_t i = 1; i + 1 < c.path.size(); ++i) {
            MoveTo(c.path[i]);
        }
        Up(c.path.back());
        EXPECT_EQ(gEvents, c.expected);
    }
}

TEST_F(PointerTest, OnlyTheTopmostRaycastTargetIsHit) {
    // This one covers 500 to 700 on both axes and the next 600 to 800, so (650, 650) lies in both
    // and (550, 550) in the lower one alone.
    auto* under = ui.AddButton("under", nullptr, {0, 0}, {600, 600}, {200, 200});
    auto* over = ui.AddButton("over", nullptr, {0, 0}, {700, 700}, {200, 200});  // later sibling: on top
    // A layer of its own lets the raycast result below show that a hit carries the layer of its
    // object.
    over->gameObject().SetLayer(5);
    int underClicks = 0;
    int overClicks = 0;
    under->onClick.AddListener([&] { ++underClicks; });
    over->onClick.AddListener([&] { ++overClicks; });
    const Vec2 overlap{650, 650};

    ui.Tap(overlap);
    EXPECT_EQ(overClicks, 1);
    EXPECT_EQ(underClicks, 0);
    // The raycast lists what lies under the point from the top down, including the covered button
    // that got no click from the tap.
    const std::vector<UiHit> hits = ui.events().RaycastAll(overlap);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].object, &over->gameObject());
    EXPECT_EQ(hits[0].layer, 5);
    EXPECT_EQ(hits[1].object, &under->gameObject());

    ui.Tap({550, 550});  // only the lower one is there
    EXPECT_EQ(underClicks, 1);

    // An image that catches no pointers lets them through; a disabled one too.
    over->gameObject().GetComponent<Image>()->raycastTarget = false;
    ui.Tap(overlap);
    EXPECT_EQ(underClicks, 2);
    // Switched back on first, so that the next tap tests the disabled image by itself.
    over->gameObject().GetComponent<Image>()->raycastTarget = true;
    over->gameObject().GetComponent<Image>()->SetEnabled(false);
    ui.Tap(overlap);
    EXPECT_EQ(underClicks, 3);
    EXPECT_EQ(overClicks, 1);

    // A canvas of a higher sorting order covers the first whatever their order of creation.
    GameObject* popupCanvas = GameObject::Create("Popup");
    // Below the fixture's canvas at first, although it was created later. The popup button spans
    // 550 to 650, inside the lower button's area, so the first tap falls to that button and only
    // raising the order to 1 brings the popup in front.
    popupCanvas->AddComponent<Canvas>()->sortingOrder = -1;
    auto* popupButton = ui.AddButton("popupButton", popupCanvas, {0, 0}, {600, 600}, {100, 100});
    int popupClicks = 0;
    popupButton->onClick.AddListener([&] { ++popupClicks; });
    ui.Tap({600, 600});
    EXPECT_EQ(popupClicks, 0);
    popupCanvas->GetComponent<Canvas>()->sortingOrder = 1;
    ui.Tap({600, 600});
    EXPECT_EQ(popupClicks, 1);
    // Four, not five: the tap made while the popup lay underneath counted here, the one after it
    // rose did not.
    EXPECT_EQ(underClicks, 4);
}

TEST_F(PointerTest, ANestedCanvasThatOverridesSortingCoversAHigherCanvasInsideItsParent) {
    // The main canvas (order 0) holds a popup; a second canvas of order 2 has a button where the
    // popup opens. Nested without its own order, the popup lies under that button.
    GameObject* top = GameObject::Create("Top");
    top->AddComponent<Canvas>()->sortingOrder = 2;
    auto* topButton = ui.AddButton("topButton", top, {0, 0}, {600, 600}, {100, 100});
    int topClicks = 0;
    topButton->onClick.AddListener([&] { ++topClicks; });
    GameObject* popup = ui.AddImage("popup", nullptr, {0, 0}, {550, 550}, {300, 300});
    auto* popupCanvas = popup->AddComponent<Canvas>();
    popupCanvas->sortingOrder = 10;
    auto* inside = ui.AddButton("inside", popup, {0.5f, 0.5f}, {0, 0}, {40, 40});
    int insideClicks = 0;
    inside->onClick.AddListener([&] { ++insideClicks; });

    ui.Tap({600, 600});
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(insideClicks, 0);

    // Sorting by its own order it covers the higher canvas, still placed inside its parent:
    // its centre is where its rectangle in the main canvas puts it.
    popupCanvas->overrideSorting = true;
    popupCanvas->SetEnabled(false);
    popupCanvas->SetEnabled(true);
    ui.Tap({600, 600});
    EXPECT_EQ(topClicks, 1);
    EXPECT_EQ(insideClicks, 0);
    ui.Tap({550, 550});
    EXPECT_EQ(insideClicks, 1);
    const std::vector<UiHit> hits = ui.events().RaycastAll({550, 550});
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits[0].object, &inside->gameObject());

    // Closed, it takes nothing.
    popup->SetActive(false);
    ui.Tap({600, 600});
    EXPECT_EQ(topClicks, 2);
}

// The UI keeps the list of elements it walked while nothing in the hierarchy changes; each kind of
// change between two frames must still reach the next hit test. Two images overlap at a point, the
// later one on top; a change in the frame after a hit test moves what the point hits.
TEST(UiHitTestAfterAChange, EveryKindOfChangeBetweenFramesIsSeen) {
    struct Case {
        std::string name;
        std::string hitAfter;
        std::function<void(testing::UiFixture&, GameObject& below, GameObject& above)> change;
    };
    const std::vector<Case> cases = {
        {"the top one switched off", "below",
         [](auto&, auto&, GameObject& above) { above.SetActive(false); }},
        {"its image disabled", "below",
         [](auto&, auto&, GameObject& above) { above.GetComponent<Image>()->SetEnabled(false); }},
        {"its image destroyed", "below",
         [](auto&, auto&, GameObject& above) { Object::Destroy(above.GetComponent<Image>()); }},
        {"the top one destroyed", "below", [](auto&, auto&, GameObject& above) { Object::Destroy(&above); }},
        {"moved under its sibling", "below",
         [](auto&, auto&, GameObject& above) { above.transform().SetAsFirstSibling(); }},
        {"moved into a switched-off parent", "below",
         [](testing::UiFixture& ui, auto&, GameObject& above) {
             GameObject* closed = GameObject::Create("closed", &ui.canvas->transform());
             closed->SetActive(false);
             above.transform().SetParent(&closed->transform(), false);
         }},
        {"a new image laid over both", "new",
         [](testing::UiFixture& ui, auto&, auto&) {
             ui.AddImage("new", nullptr, {0, 0}, {300, 300}, {100, 100});
         }},
        {"an image added to one without", "plain",
         [](testing::UiFixture& ui, auto&, auto&) {
             GameObject* plain = GameObject::Create("plain", &ui.canvas->transform());
             auto* rect = plain->AddComponent<RectTransform>();
             rect->anchorMin = rect->anchorMax = {0, 0};
             rect->anchoredPosition = {300, 300};
             rect->sizeDelta = {100, 100};
             plain->AddComponent<Image>();
         }},
        {"a canvas on top sorted below", "above",
         [](testing::UiFixture& ui, auto&, auto&) {
             GameObject* other = GameObject::Create("Other");
             other->AddComponent<Canvas>()->sortingOrder = 5;
             ui.AddImage("cover", other, {0, 0}, {300, 300}, {100, 100});
             ui.test.Frames(1);
             other->GetComponent<Canvas>()->sortingOrder = -5;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing::UiFixture ui(1080, 1920, {1080, 1920});
        GameObject* below = ui.AddImage("below", nullptr, {0, 0}, {300, 300}, {100, 100});
        GameObject* above = ui.AddImage("above", nullptr, {0, 0}, {300, 300}, {100, 100});
        ui.test.Frames(1);
        const GameObject* before = ui.events().Raycast({300, 300});
        ASSERT_NE(before, nullptr);
        EXPECT_EQ(before->name(), "above");
        c.change(ui, *below, *above);
        ui.test.Frames(1);
        const GameObject* after = ui.events().Raycast({300, 300});
        ASSERT_NE(after, nullptr);
        EXPECT_EQ(after->name(), c.hitAfter);
    }
}

// A locked button still catches the pointer. The tap must neither click it nor fall through to the
// world handler, or a player would act on the scene behind a greyed-out button.
TEST_F(PointerTest, ANonInteractableButtonBlocksButDoesNotClick) {
    auto* locked = ui.AddButton("locked", nullptr, {0, 0}, {600, 600}, {200, 200});
    int clicks = 0;
    locked->onClick.AddListener([&] { ++clicks; });
    locked->interactable = false;
    int worldTaps = 0;
    Input::SetWorldTapHandler([&](Vec2) { ++worldTaps; });
    ui.Tap({600, 600});
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(worldTaps, 0);
    EXPECT_TRUE(ui.events().IsPointerOverUI({600, 600}));
}

TEST_F(PointerTest, TapsOnNoElementGoToTheWorld) {
    std::vector<Vec2> taps;
    Input::SetWorldTapHandler([&](Vec2 point) { taps.push_back(point); });
    ui.Tap(away);
    ui.Tap(onButton);
    // One entry only: the tap on the button was taken by the UI, and the one beside it arrived
    // with its screen point unchanged.
    EXPECT_EQ(taps, std::vector<Vec2>{away});
    EXPECT_FALSE(ui.events().IsPointerOverUI(away));
    // A hidden button covers nothing, so the same point now counts as world and the list grows to
    // two.
    button->SetActive(false);
    ui.Tap(onButton);
    EXPECT_EQ(taps.size(), 2u);
}

TEST_F(PointerTest, ABoundKeyPressesANamedButtonLikeAFinger) {
    // The binding goes by object name, and the key acts as a touch on that button, giving the same
    // events in the same order as a finger.
    InputFeed::BindKeyToButton(KeyCode::kSpace, "button");
    InputFeed::Key(KeyCode::kSpace, true);
    ui.test.Frames(1);
    EXPECT_EQ(gEvents, (Events{"button.enter", "button.down"}));
    InputFeed::Key(KeyCode::kSpace, false);
    ui.test.Frames(1);
    EXPECT_EQ(gEvents, (Events{"button.enter", "button.down", "button.up", "button.click", "button.exit"}));

    // Covered, the key reaches the cover as a finger would.
    gEvents.clear();
    // Same centre but 400 wide, and a later sibling, so it hides the whole button from the touch.
    GameObject* cover = ui.AddImage("cover", nullptr, {0, 0}, {300, 300}, {400, 400});
    cover->AddComponent<PointerRecorder>();
    // Press and release are both fed before a frame runs. The complete press must still come out
    // over the two frames, with neither half lost.
    InputFeed::Key(KeyCode::kSpace, true);
    InputFeed::Key(KeyCode::kSpace, false);
    ui.test.Frames(2);
    EXPECT_EQ(gEvents, (Events{"cover.enter", "cover.down", "cover.up", "cover.click", "cover.exit"}));

    // Hidden, it is not pressed at all.
    gEvents.clear();
    button->SetActive(false);
    cover->SetActive(false);
    InputFeed::Key(KeyCode::kSpace, true);
    ui.test.Frames(1);
    EXPECT_EQ(Input::touchCount(), 0);
    // Only the touch is withheld: the key itself still reads as held for code that asks for it
    // directly.
    EXPECT_TRUE(Input::GetKey(KeyCode::kSpace));
    EXPECT_TRUE(gEvents.empty());
}

TEST(FixedJoystickTest, DraggingToTheEdgeAndBack) {
    testing::UiFixture ui(1080, 2400, {1080, 1920}, 1.0f);  // 1.25 pixels per unit
    GameObject* area = ui.AddImage("joystick", nullptr, {0, 0}, {240, 240}, {160, 160});
    GameObject* knob = ui.AddImage("handle", area, {0.5f, 0.5f}, {0, 0}, {60, 60});
    auto* stick = area->AddComponent<FixedJoystick>();
    stick->handle = knob->GetComponent<RectTransform>();
    const Vec2 centre{300, 300};  // 240 units * 1.25; the radius is 100 pixels

    struct Step {
        Vec2 finger;
        Vec2 expected;
    };
    const Step steps[] = {
        {centre, {0, 0}},                   // pressed in the middle
        {centre + Vec2(50, 0), {0.5f, 0}},  // half-way right
        {centre + Vec2(100, 0), {1, 0}},    // at the edge
        {centre + Vec2(400, 0), {1, 0}},    // beyond it, clamped to the rim
        {centre + Vec2(0, -300), {0, -1}},  // round to the bottom
        {centre + Vec2(30, 40), {0.3f, 0.4f}},
        {centre, {0, 0}},  // and back
        {centre + Vec2(-60, 80), {-0.6f, 0.8f}},
    };
    // Down and the first move share a point and a frame, so the first step checks a plain press.
    // Finger 4 is used throughout; the stick must follow that finger, not just finger 0.
    InputFeed::TouchDown(4, steps[0].finger.x, steps[0].finger.y);
    // Each expected value is the offset from the centre divided by the 100 pixel radius, cut to
    // length 1: (30, 40) gives (0.3, 0.4), while (400, 0) gives (1, 0). The finger may leave the
    // background and return without ending the drag.
    for (const Step& step : steps) {
        InputFeed::TouchMove(4, step.finger.x, step.finger.y);
        ui.test.Frames(1);
        EXPECT_NEAR(stick->Horizontal(), step.expected.x, 1e-5f) << step.finger.x << "," << step.finger.y;
        EXPECT_NEAR(stick->Vertical(), step.expected.y, 1e-5f) << step.finger.x << "," << step.finger.y;
    }
    // The handle follows within the background's radius, in canvas units.
    EXPECT_NEAR(knob->GetComponent<RectTransform>()->anchoredPosition.x, -48.0f, 1e-4f);
    // The last step is (-60, 80) pixels from the centre, exactly on the rim. Divided by 1.25
    // pixels per unit that is (-48, 64).
    EXPECT_NEAR(knob->GetComponent<RectTransform>()->anchoredPosition.y, 64.0f, 1e-4f);

    // Lifted far from the stick on purpose: the release must centre stick and handle wherever it
    // happens.
    InputFeed::TouchUp(4, 0, 0);
    ui.test.Frames(1);
    EXPECT_EQ(stick->Direction(), Vec2(0.0f));
    EXPECT_EQ(knob->GetComponent<RectTransform>()->anchoredPosition, Vec2(0.0f));

    // Released, it reports the walking axes of the keys, pad or script.
    InputFeed::Key(KeyCode::kD, true);
    ui.test.Frames(1);
    EXPECT_EQ(stick->Direction(), Vec2(1, 0));
    // Lets go of the D key, so the axes the stick falls back on return to zero.
    InputFeed::ReleaseAll();
    ui.test.Frames(1);
    EXPECT_EQ(stick->Direction(), Vec2(0.0f));
}

}  // namespace
}  // namespace tollip
