/*
 * Drives the toy panel, the support popup, the toy gate and the menu's collection through their
 * real prefabs, and checks the stored counts against what the screens show. ToyScreens builds that
 * world over a scripted ad network. A button press only asks for a video; the test then raises the
 * network's reward event itself through VideoWatched, and the toys are paid after that. The
 * preferences and the texts are global, so ToyScreens resets them when it is built and when it
 * goes.
 */
#include "game/ui/Toys.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/assets/SceneFiles.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/Graphic.h"
#include "game/core/PrefsData.h"
#include "game/missions/ItemGates.h"
#include "game/missions/MissionController.h"
#include "game/services/AdsAdapter.h"
#include "game/ui/CanvasController.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/ToyManager.h"
#include "tests/game/services/ServicesFixture.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

// The in-game canvas and the menu's toy collection as the game authors them, the ads facade on a
// scripted network with every ad ready and its first-ad wait over, on a fresh store.
class ToyScreens {
  public:
    explicit ToyScreens(int savedMission = 4) {
        PlayerPrefs::UseInMemory();
        LocalizationManager::Reset();
        LocalizationManager::LoadText("Key,English\nwatch_failed,No video right now\n", "test.csv");
        // The raw pointer is taken before the move: the SDK system owns the network from then on,
        // and the tests keep only this view of it to script answers and count calls.
        auto scripted = std::make_unique<testing::ScriptedMediation>();
        mediation = scripted.get();
        sdk::SdkSystem::Current().SetMediation(std::move(scripted));
        PlayerPrefs::SetInt("rate_gdpr", 1);
        PrefsData::CurrentMission(savedMission);
        GameObject::Create("Ads")->AddComponent<AdsAdapter>();
        // Raised by hand, and only once the adapter exists, because an event emitted earlier would
        // find no adapter listening.
        mediation->events.initializationCompleted.Emit();
        mediation->interstitialReady = true;
        mediation->rewardedAvailable = true;
        test.LoadObject(R"({ "prefab": "prefabs/InGameCanvas.json" })");
        test.Seconds(8.0f);
    }
    // The body runs before the members are destroyed, so the world is torn down over an already
    // emptied store.
    ~ToyScreens() {
        PlayerPrefs::UseInMemory();
        LocalizationManager::Reset();
    }

    // Takes the ids as the text of a JSON array and splices it into the prefab's override. A toy's
    // place in that array is its slot on the screen, which need not match its id.
    ToyManager* LoadCollection(const std::string& ids) {
        test.LoadObject(R"({ "prefab": "prefabs/ui/ToyCollection.json",
                             "overrides": { ":DataToys": { "listToys": )" +
                        ids + " } } }");
        test.Frames(1);
        return ToyManager::instance.get();
    }

    ShowToyPanel& panel() { return *ShowToyPanel::instance; }
    SupportToys& support() { return *CanvasController::instance->supportToys; }
    bool WheelShown() const { return CanvasController::instance->luckyWheel->main->activeSelf(); }
    void HideWheel() { CanvasController::instance->luckyWheel->Hide(); }
    // ASSERT_NE needs a function that returns void, and it leaves this helper alone: a null button
    // fails the test without being dereferenced, but the calling test runs on.
    static void Press(Button* button) {
        ASSERT_NE(button, nullptr);
        button->Press();
    }
    // No rewarded video, nor the interstitial that may stand in for one.
    void NoVideo(bool none) {
        mediation->rewardedAvailable = !none;
        mediation->interstitialReady = !none;
    }
    // Stands for the network reporting a video watched to its end. Two frames pass so that the
    // callers can read the payout straight after.
    void VideoWatched() {
        mediation->events.rewardedVideoRewarded.Emit({});
        test.Frames(2);
    }
    std::string Notice() const { return CanvasController::instance->txtNotify->text; }

    tollip::testing::TestWorld test;
    testing::ScriptedMediation* mediation = nullptr;
};

// Slots count from 0, so with the ids listed from 1 to 10 toy 8 sits in slot 7.
std::string SlotText(const ToyManager& screen, int slot) {
    return screen.ToyImgList[static_cast<size_t>(slot)]->countToyTxt->text;
}

TEST(ToyPanel, EveryThirdPanelLeadsOnToTheLuckyWheelWhicheverButtonEndsIt) {
    enum Ends { kClose, kVideo, kFailedVideoThenClose };
    struct Case {
        const char* what;
        std::vector<Ends> panels;
        int toys;  // of kind 4 at the end
    };
    // Closing pays one toy and a watched video three. The second row therefore ends on 4 x 1 + 2 x
    // 3 = 10 and the third on 1 + 3 + 1 = 5; a failed video pays nothing, and its panel is then
    // closed for one.
    const Case cases[] = {
        {"six panels closed", {kClose, kClose, kClose, kClose, kClose, kClose}, 6},
        {"videos on the third and the sixth", {kClose, kClose, kVideo, kClose, kClose, kVideo}, 10},
        {"a video that fails leaves the panel for its one toy",
         {kFailedVideoThenClose, kVideo, kFailedVideoThenClose},
         5},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.what);
        // Built anew for each row, so that the toys held and the count towards the wheel start
        // over.
        ToyScreens screens;
        int shown = 0;
        for (const Ends end : row.panels) {
            ++shown;
            SCOPED_TRACE(shown);
            screens.panel().Show(4);
            EXPECT_TRUE(screens.panel().main->activeSelf());
            // The pictures are indexed from 0, so kind 4 is entry 3.
            EXPECT_TRUE(screens.panel().ListImageToys[3]->activeSelf());
            EXPECT_FALSE(screens.panel().ListImageToys[0]->activeSelf());
            const int before = PrefsData::GetAmountToys(4);
            if (end == kFailedVideoThenClose) {
                screens.NoVideo(true);
                ToyScreens::Press(screens.panel().adsButton.get());
                screens.test.Frames(2);
                EXPECT_EQ(screens.Notice(), "No video right now");
                EXPECT_TRUE(screens.panel().main->activeSelf()) << "still open for its single toy";
                EXPECT_EQ(PrefsData::GetAmountToys(4), before);
                // Ads come back before the close, because the next panel of the third row needs a
                // video that plays.
                screens.NoVideo(false);
            }
            if (end == kVideo) {
                ToyScreens::Press(screens.panel().adsButton.get());
                screens.VideoWatched();
                EXPECT_EQ(PrefsData::GetAmountToys(4), before + 3);
            } else {
                ToyScreens::Press(screens.panel().closeButton.get());
                EXPECT_EQ(PrefsData::GetAmountToys(4), before + 1);
            }
            EXPECT_FALSE(screens.panel().main->activeSelf());
            // The panel counts once however it ended: in the third row a failed video, a watched
            // one and another failure still bring the wheel on panel 3.
            EXPECT_EQ(screens.WheelShown(), shown % 3 == 0);
            // Put away by hand, or the check after the next panel would still see this wheel.
            screens.HideWheel();
        }
        EXPECT_EQ(PrefsData::GetAmountToys(4), row.toys);
        EXPECT_EQ(screens.panel().pickToys(), 0);
    }
}

TEST(ToyPanel, ClosingAsksForAnInterstitialAndAWatchedVideoDoesNot) {
    ToyScreens screens(12);
    GameObject* toy = screens.test.LoadObject(R"({ "name": "Toy", "tag": "Toy",
        "components": [ { "type": "Toy", "idToy": 4 } ] })");
    // Goes in through the toy itself rather than the panel's Show, so the way from a toy in the
    // world to its popup is covered too.
    toy->GetComponent<Toy>()->ShowInforToy();
    ToyScreens::Press(screens.panel().closeButton.get());
    EXPECT_EQ(PrefsData::GetAmountToys(4), 1);
    EXPECT_EQ(screens.mediation->Count("ShowInterstitial"), 1);
    EXPECT_FALSE(screens.WheelShown());

    // Waits as long as the fixture does before the first ad, so that the second panel does not
    // come right on the heels of the first interstitial.
    screens.test.Seconds(8.0f);
    screens.panel().Show(2);
    ToyScreens::Press(screens.panel().adsButton.get());
    screens.VideoWatched();
    EXPECT_EQ(PrefsData::GetAmountToys(2), 3);
    EXPECT_EQ(screens.mediation->Count("ShowRewardedVideo"), 1);
    // The counts run over the whole test, so a total still at 1 is the first panel's interstitial,
    // and the video has added none.
    EXPECT_EQ(screens.mediation->Count("ShowInterstitial"), 1);
}

TEST(SupportToys, FourOfFiveOffersTheSupportPopupWhoseVideoPaysTheFifth) {
    ToyScreens screens;
    // Loaded before any toy is handed out, so the slots checked later must have followed the store
    // and not merely been filled from it at the start.
    ToyManager* collection = screens.LoadCollection("[1, 2, 3, 4, 5, 6, 7, 8, 9, 10]");
    // One of kind 1, two of kind 3 and one of kind 8 make 4: the gate counts toys of all kinds
    // together, duplicates included.
    for (const int id : {1, 3, 3, 8}) {
        AddToys(id, 1);
    }
    GameObject* gate =
        screens.test.LoadObject(R"({ "prefab": "prefabs/mechanisms/ToyGate.json", "name": "Gate" })");
    auto* door = gate->GetComponent<DoorNeedItem>();
    screens.test.Frames(1);
    door->SetInstance();
    EXPECT_EQ(door->txtQuantity->text, "4/5");
    EXPECT_EQ(door->txtQuantity->color, Color::Red());

    // One toy short, the gate takes nothing and opens the popup instead. The same call further
    // down, with five in store, pays and empties every kind.
    door->CheckOpenDoor();
    SupportToys& support = screens.support();
    ASSERT_TRUE(support.main->activeSelf());
    // The test does not fix which kind is offered. It accepts 1 to 9 and from here on works with
    // whatever id the popup holds.
    EXPECT_GE(support.idToy, 1);
    EXPECT_LE(support.idToy, 9);
    for (int id = 1; id <= 10; ++id) {
        EXPECT_EQ(support.toys[static_cast<size_t>(id - 1)]->activeSelf(), id == support.idToy)
            << "picture " << id;
    }
    EXPECT_EQ(PrefsData::GetAmountToys(3), 2) << "nothing paid";
    EXPECT_TRUE(gate->transform().Find("Counter")->gameObject().activeSelf());

    const int offered = support.idToy;
    // May already be above zero: if the popup offers kind 3, this is 2 and the video must make it
    // 3.
    const int before = PrefsData::GetAmountToys(offered);
    ToyScreens::Press(support.btn_watch.get());
    screens.VideoWatched();
    EXPECT_EQ(PrefsData::GetAmountToys(offered), before + 1);
    EXPECT_FALSE(support.main->activeSelf());
    // The door has not been asked again since the video, so its counter must have followed the
    // payout by itself.
    EXPECT_EQ(door->txtQuantity->text, "5/5");
    EXPECT_EQ(door->txtQuantity->color, Color::Green());
    EXPECT_EQ(SlotText(*collection, offered - 1), std::to_string(before + 1));

    door->CheckOpenDoor();
    for (int id = 1; id <= 10; ++id) {
        EXPECT_EQ(PrefsData::GetAmountToys(id), 0) << "toy " << id;
        EXPECT_EQ(SlotText(*collection, id - 1), "0") << "the collection's slot of toy " << id;
    }
    EXPECT_FALSE(gate->transform().Find("Counter")->gameObject().activeSelf());
}

TEST(SupportToys, AFailedVideoKeepsThePopupAndItsCloseButtonHidesIt) {
    ToyScreens screens;
    SupportToys& support = screens.support();
    // The kind is set before Show, with no gate involved, so the count to watch is known to be
    // that of toy 6.
    support.SetIdToy(6);
    support.Show();
    screens.NoVideo(true);
    ToyScreens::Press(support.btn_watch.get());
    screens.test.Frames(2);
    EXPECT_EQ(screens.Notice(), "No video right now");
    EXPECT_TRUE(support.main->activeSelf());
    EXPECT_EQ(PrefsData::GetAmountToys(6), 0);
    // Found by its name in the prefab and pressed like any button, which also checks that the
    // prefab wires it to hide both the popup and its background.
    Transform* close = support.main->transform().Find("btnCloseSupport");
    ASSERT_NE(close, nullptr);
    ToyScreens::Press(close->gameObject().GetComponent<Button>());
    EXPECT_FALSE(support.main->activeSelf());
    EXPECT_FALSE(support.backGround->activeSelf());
}

TEST(SupportToys, PlayAgainStartsTheGameOverFromTheSplashEvenWithoutAnInterstitial) {
    for (const bool interstitial : {true, false}) {
        SCOPED_TRACE(interstitial ? "an interstitial ready" : "no interstitial");
        ToyScreens screens;
        std::vector<LoadError> errors;
        // The real scenes are made available before the press, since starting over has to load one
        // of them by its build index.
        screens.test.world().SetSceneSource(ContentSceneSource::Open(errors));
        screens.mediation->interstitialReady = interstitial;
        SupportToys& support = screens.support();
        support.Show();
        ToyScreens::Press(support.btn_play_again.get());
        screens.test.Frames(2);
        EXPECT_EQ(SceneManager::GetActiveScene().buildIndex(), 0);
    }
}

TEST(ToyCollection, SlotsShowTheStoredCountsInTheOrderOfTheirIds) {
    ToyScreens screens;
    PrefsData::SetAmountToys(1, 5);
    PrefsData::SetAmountToys(3, 7);
    // Slot 0 belongs to toy 3, slot 1 to toy 1 and slot 2 to toy 2, hence 7, 5 and 0.
    ToyManager* collection = screens.LoadCollection("[3, 1, 2]");
    ASSERT_NE(collection, nullptr);
    EXPECT_EQ(SlotText(*collection, 0), "7");
    EXPECT_EQ(SlotText(*collection, 1), "5");
    EXPECT_EQ(SlotText(*collection, 2), "0");
    // Two on top of the stored five must show as 7 without the screen being loaded again.
    AddToys(1, 2);
    EXPECT_EQ(SlotText(*collection, 1), "7") << "follows the store";
    EXPECT_EQ(PrefsData::GetAmountToys(1), 7);
}

// A death while the video plays takes the in-game canvas with the attempt; the video's end still
// pays its toys, and calls into nothing that has gone.
TEST(OnlyToday, AVideoThatEndsAfterItsCanvasIsGoneStillPaysItsToys) {
    ToyScreens screens;
    CanvasController* canvas = CanvasController::instance.get();
    ASSERT_NE(canvas, nullptr);
    canvas->OnlyToday();
    Transform* root = &canvas->transform();
    // The canvas component may sit below the top of its prefab, so the climb finds the root and
    // the whole tree goes, not just one branch.
    while (root->parent() != nullptr) {
        root = root->parent();
    }
    // Destroyed at once, so that nothing of the canvas is left when the reward event is raised.
    screens.test.world().DestroyImmediate(&root->gameObject());
    screens.VideoWatched();
    // Added up over all ten kinds, because the test asks only for two toys in total, whichever
    // they are.
    int toys = 0;
    for (int id = 1; id <= 10; ++id) {
        toys += PrefsData::GetAmountToys(id);
    }
    EXPECT_EQ(toys, 2);
}

}  // namespace
}  // namespace tollip::game
