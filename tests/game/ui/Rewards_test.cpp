// The reward screens: the daily calendar, the lucky wheel, the in-level shop and the item popup,
// each built from the few objects it needs and driven through its buttons.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/i18n/LocalizationManager.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Graphic.h"
#include "game/core/GamePlay.h"
#include "game/core/PlayerBase.h"
#include "game/core/PrefsData.h"
#include "game/ui/CanvasController.h"
#include "game/ui/DailyReward.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/OpenItemPopup.h"
#include "game/ui/Shop.h"
#include "tests/game/ui/PopupParts.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

using popup_parts::Button;
using popup_parts::Child;

// Texts the screens look up by key, with {0} replaced by a number: getatoys with 4 reads "You got
// 4 toys!". The tests compare whole sentences, so a change here must be made in them too.
constexpr const char* kTable =
    "Key,English\n"
    "getatoys,You got {0} toys!\n"
    "wish_luck_time,Better luck next time!\n"
    "watch_failed,No video right now\n"
    "not_enought_coin,Not enough coins\n"
    "day,Day {0}\n";

// Common ground for the reward screens: an empty preference store, the texts above, a clock fixed
// on 10 March 2024 and a menu notice line on which the screens report. The clock, the texts and
// the store are global, so the destructor resets them.
class RewardsTest : public ::testing::Test {
  protected:
    RewardsTest() {
        PlayerPrefs::UseInMemory();
        LocalizationManager::Reset();
        LocalizationManager::LoadText(kTable, "rewards.csv");
        SetClock("2024-03-10 09:00:00");
        GameObject* menu = GameObject::Create("Menu");
        // The notice component gets its text field before it becomes active, as do the screens
        // built below.
        menu->SetActive(false);
        notice = menu->AddComponent<MenuNotice>();
        notice->txtNotify = Ref<Text>(menu->AddComponent<Text>());
        menu->SetActive(true);
    }
    ~RewardsTest() override {
        Device::ClearOverrides();
        LocalizationManager::Reset();
        PlayerPrefs::UseInMemory();
    }

    static void SetClock(const char* local) { Device::OverrideClock(*DateTime::Parse(local)); }
    // Gives the latest notice. The text stays until another replaces it, so a check proves a new
    // notice only when the words differ from the one before.
    const std::string& shownNotice() const { return notice->txtNotify->text; }

    testing::TestWorld test;
    MenuNotice* notice = nullptr;
};

// --- the daily calendar --------------------------------------------------------------------------

class DailyRewardTest : public RewardsTest {
  protected:
    // A popup of seven tiles, each with its picture, highlight and label; made on the day the
    // clock says, as a menu opening would.
    DailyReward* Open() {
        // Each call builds another popup on the same store. The popup runs the daily date check
        // itself when it opens, which is why tests set the clock first.
        GameObject* object = GameObject::Create("DailyReward");
        object->SetActive(false);
        auto* popup = object->AddComponent<DailyReward>();
        popup->old = "tile_old";
        popup->select = "tile_today";
        for (int day = 1; day <= 7; ++day) {
            GameObject* tile = Child(object, "day_" + std::to_string(day));
            // The order of these three children matters: Highlighted() takes child 1 as the
            // highlight, and the calendar test reads the label from child 2.
            Child(tile, "picture");
            Child(tile, "highlight", false);
            Child(tile, "label")->AddComponent<Text>();
            popup->dailyRewards.emplace_back(tile->AddComponent<Image>());
        }
        popup->btnClaim = Button(object, "btnClaim");
        popup->btnAds = Button(object, "btnAds");
        popup->btnNextDay = Button(object, "btnNextDay");
        object->SetActive(true);
        test.Frames(1);
        return popup;
    }
    // Days count from 1 and tiles from 0, so day 7 is tile 6. Both signs are required, the active
    // highlight child and the tile's own picture for today; day 0 has no tile and must not be
    // passed.
    static bool Highlighted(const DailyReward& popup, int day) {
        const Image& tile = *popup.dailyRewards[static_cast<size_t>(day - 1)];
        return tile.transform().GetChild(1)->gameObject().activeSelf() && tile.sprite == "tile_today";
    }
};

TEST_F(DailyRewardTest, ClaimsPayTheDayTimesTheButtonAndMoveTheCalendar) {
    const struct {
        int day;
        bool claimed;  // the state the store holds when the popup opens
        int pressedX;  // the claim made: 1 the free claim, 2 the double one
        int idToy;
        int toys;
        int nextDay;
    } cases[] = {
        {1, false, 1, 1, 1, 2},   // the fresh store's first claim
        {7, false, 2, 10, 4, 1},  // the double claim on day 7 wraps to day 1
        {4, true, 1, 5, 1, 5},    // the next-day claim after day 3 pays day 4
        {0, false, 1, 1, 1, 1},   // a day off the calendar pays as day 1
    };
    for (const auto& c : cases) {
        // A new store for each case keeps the toy counts exact: the first and last cases both pay
        // one toy of id 1, and a shared store would show 2 at the last.
        PlayerPrefs::UseInMemory();
        // Were today's check still to be done, opening the popup would run it and could change the
        // day and the claim set on the next lines.
        CanvasController::CheckNewDay();  // today's check, done before the store is set
        PrefsData::DateDailyReward(c.day);
        PrefsData::DailyClaimed(c.claimed);
        DailyReward* popup = Open();
        EXPECT_EQ(popup->btnNextDay->gameObject().activeSelf(), c.claimed) << c.day;
        EXPECT_EQ(popup->btnClaim->gameObject().activeSelf(), !c.claimed) << c.day;
        // Day 0 lies off the calendar and has no tile to look at; its index would be -1.
        if (c.day >= 1) {
            EXPECT_TRUE(Highlighted(*popup, c.day)) << c.day;
        }
        // Called directly, since the double claim is otherwise reached through a video, and no
        // video can be shown in this fixture.
        popup->Claim(c.pressedX);
        EXPECT_EQ(PrefsData::GetAmountToys(c.idToy), c.toys) << c.day;
        EXPECT_EQ(shownNotice(), "You got " + std::to_string(c.toys) + " toys!") << c.day;
        EXPECT_EQ(PrefsData::DateDailyReward(), c.nextDay) << c.day;
        EXPECT_TRUE(Highlighted(*popup, c.nextDay)) << c.day;
        if (c.day >= 1 && c.day != c.nextDay) {
            EXPECT_FALSE(Highlighted(*popup, c.day)) << c.day;
        }
        EXPECT_TRUE(PrefsData::DailyClaimed());
        EXPECT_FALSE(popup->btnClaim->gameObject().activeSelf());
        EXPECT_FALSE(popup->btnAds->gameObject().activeSelf());
        EXPECT_TRUE(popup->btnNextDay->gameObject().activeSelf());
    }
}

TEST_F(DailyRewardTest, ClaimingEveryDayWalksTheCalendarDayByDay) {
    const char* days[] = {"2024-03-10 09:00:00", "2024-03-11 08:00:00", "2024-03-12 22:00:00",
                          "2024-03-13 07:00:00"};
    // A claim moves the calendar on at once, and the next date opens the following tile. The
    // second opening comes only 23 hours after the first, so the date decides and not a full day's
    // wait.
    for (int i = 0; i < 3; ++i) {
        SetClock(days[i]);
        DailyReward* popup = Open();
        EXPECT_EQ(popup->day(), i + 1) << days[i];
        EXPECT_EQ(popup->dailyRewards[0]->transform().GetChild(2)->gameObject().GetComponent<Text>()->text,
                  "Day 1");
        popup->btnClaim->Press();
        // The count must be exactly one, so the earlier days' claims must not have paid this toy
        // as well.
        EXPECT_EQ(PrefsData::GetAmountToys(DailyReward::RewardOf(i + 1).idToy), 1) << days[i];
    }
    // Days away from the game keep the calendar where the last claim left it; a day the game
    // was opened and not claimed moves it on.
    SetClock("2024-03-15 09:00:00");
    // The claim on the 12th had already moved the calendar to day 4, and the two dates skipped add
    // nothing. Opening on the 15th without claiming makes the 16th move it to day 5.
    EXPECT_EQ(Open()->day(), 4);
    SetClock("2024-03-16 09:00:00");
    EXPECT_EQ(Open()->day(), 5);
}

// A failed video leaves the toys, the calendar day and the claim flag untouched, so the day can
// still be claimed.
TEST_F(DailyRewardTest, AFailedVideoGrantsNothing) {
    DailyReward* popup = Open();  // no ads facade: every video fails
    popup->btnAds->Press();
    EXPECT_EQ(shownNotice(), "No video right now");
    EXPECT_EQ(PrefsData::GetAmountToys(1), 0);
    EXPECT_EQ(PrefsData::DateDailyReward(), 1);
    EXPECT_FALSE(PrefsData::DailyClaimed());
}

// --- the lucky wheel -----------------------------------------------------------------------------

class LuckyWheelTest : public RewardsTest {
  protected:
    // Builds a wheel with all its references set before activation. Start-up chooses the visible
    // button and fills in the countdown from the stored free-spin flag, so a test that needs a
    // cooldown sets the flag before calling this.
    LuckyWheel* Make() {
        GameObject* object = GameObject::Create("LuckyWheel");
        object->SetActive(false);
        auto* wheel = object->AddComponent<LuckyWheel>();
        wheel->backGround = Ref<GameObject>(Child(object, "backGround", false));
        wheel->main = Ref<GameObject>(Child(object, "main", false));
        wheel->pointer = Ref<Transform>(&Child(object, "pointer")->transform());
        wheel->btnFree = Button(object, "btnFree");
        wheel->btnAds = Button(object, "btnAds");
        wheel->txtTimeFree = Ref<Text>(Child(object, "txtTimeFree")->AddComponent<Text>());
        wheel->decor = Ref<GameObject>(Child(object, "decor"));
        // A spin takes two seconds: the cooldown test finds it still running after the presses and
        // finished 2.05 s later.
        wheel->timeRotate = 2.0f;
        wheel->numberCircleRotate = 3.0f;
        // One mark for each slot, with the slot number as the index; eight slots divide the circle
        // into steps of 360 / 8 = 45 degrees.
        for (int slot = 0; slot < 8; ++slot) {
            wheel->slotMarks.emplace_back(Child(object, "mark_" + std::to_string(slot), false));
        }
        object->SetActive(true);
        return wheel;
    }
    static bool Shows(const Ref<ButtonEffectLogic>& button) { return button->gameObject().activeSelf(); }
};

TEST_F(LuckyWheelTest, SlotsOneToSevenAreEquallyLikelyAndSlotZeroNeverWins) {
    LuckyWheel* wheel = Make();
    // A fixed seed repeats the same draws on every run, so the statistical bounds below cannot
    // fail by chance on one run and pass on the next.
    wheel->Seed(20240310);
    constexpr int kSpins = 70000;
    std::array<int, 8> wins{};
    for (int i = 0; i < kSpins; ++i) {
        ++wins[static_cast<size_t>(wheel->DrawSlot())];
    }
    EXPECT_EQ(wins[0], 0);
    for (int slot = 1; slot < 8; ++slot) {
        // 10,000 expected; five standard deviations (about 463) either side.
        EXPECT_NEAR(wins[static_cast<size_t>(slot)], kSpins / 7.0, 470.0) << "slot " << slot;
    }
}

TEST_F(LuckyWheelTest, FixedSlotsPayTheirTableAndRandomOnesMayPayNothing) {
    LuckyWheel* wheel = Make();
    const struct {
        int slot;
        int idToy;
        int toys;
    } fixed[] = {{3, 4, 1}, {4, 3, 2}, {6, 5, 1}, {7, 8, 2}};
    for (const auto& c : fixed) {
        // Counts the difference, so toys won earlier in the loop do not matter.
        const int before = PrefsData::GetAmountToys(c.idToy);
        wheel->ReceiveGift(c.slot);
        EXPECT_EQ(PrefsData::GetAmountToys(c.idToy) - before, c.toys) << c.slot;
        EXPECT_EQ(shownNotice(), "You got " + std::to_string(c.toys) + " toys!") << c.slot;
    }
    // Slot 0 and numbers outside the wheel on both sides pay nothing and give the consolation text
    // instead of failing.
    for (const int off : {0, 8, -1}) {
        wheel->ReceiveGift(off);
        EXPECT_EQ(shownNotice(), "Better luck next time!") << off;
    }
    wheel->Seed(7);
    bool sawNothing = false;
    for (int i = 0; i < 200; ++i) {
        // Alternates between slots 1 and 5, the two whose gift is drawn at random: 100 draws each,
        // with a toy id from 1 to 10 and a count from 0 to 2. A count of 0 is a valid result and
        // must turn up at least once.
        const LuckyWheel::Gift gift = wheel->GiftFor(i % 2 == 0 ? 1 : 5);
        EXPECT_GE(gift.idToy, 1);
        EXPECT_LE(gift.idToy, 10);
        EXPECT_GE(gift.count, 0);
        EXPECT_LE(gift.count, 2);
        sawNothing = sawNothing || gift.count == 0;
    }
    EXPECT_TRUE(sawNothing);
}

TEST_F(LuckyWheelTest, AFreeSpinCoolsDownTenMinutesAndADoublePressSpinsOnce) {
    LuckyWheel* wheel = Make();
    // 100 degrees is 2 * 45 + 10, off any slot, so a spin that only added whole steps to the old
    // angle would fail the alignment check below.
    wheel->pointer->SetLocalEulerAngles(Vec3(0.0f, 0.0f, 100.0f));  // wherever the last spin left it
    EXPECT_TRUE(Shows(wheel->btnFree));
    EXPECT_FALSE(Shows(wheel->btnAds));
    wheel->btnFree->Press();
    // The second press arrives while the wheel turns and must not start another spin.
    wheel->btnFree->Press();
    EXPECT_TRUE(wheel->spinning());
    EXPECT_FALSE(wheel->decor->activeSelf());
    EXPECT_FALSE(PrefsData::SpinFree());
    EXPECT_EQ(wheel->txtTimeFree->text, "10:00");
    EXPECT_TRUE(Shows(wheel->btnAds));
    test.Seconds(1.05f);
    // 600 - 1.05 leaves 598.95 s, shown as 09:59 because part seconds are rounded up.
    EXPECT_EQ(wheel->txtTimeFree->text, "09:59");
    wheel->btnAds->Press();  // no video while the spin runs: nothing is asked for
    EXPECT_NE(shownNotice(), "No video right now");

    test.Seconds(1.0f);
    EXPECT_FALSE(wheel->spinning());
    EXPECT_TRUE(wheel->decor->activeSelf());
    // The slot is read back from where the pointer stands, then compared with the lit mark and the
    // log line, so all three must agree.
    const int slot = wheel->PointedSlot();
    EXPECT_GE(slot, 1);
    // Adding 360 keeps the remainder from going negative for angles below zero: -90 becomes 270,
    // which is six whole steps.
    EXPECT_NEAR(std::fmod(wheel->pointer->localEulerAngles().z + 360.0f, 45.0f), 0.0f, 0.05f);
    EXPECT_TRUE(wheel->slotMarks[static_cast<size_t>(slot)]->activeSelf());
    EXPECT_EQ(test.HasLog("Lucky wheel stops at slot " + std::to_string(slot)), true);

    test.Seconds(597.0f);  // 599.05 s after the spin
    // 0.95 s remain and still show as 00:01, and the free button stays hidden until the full 600 s
    // are over. The next second reaches 600.05 s.
    EXPECT_EQ(wheel->txtTimeFree->text, "00:01");
    EXPECT_FALSE(Shows(wheel->btnFree));
    test.Seconds(1.0f);
    EXPECT_TRUE(Shows(wheel->btnFree));
    EXPECT_TRUE(PrefsData::SpinFree());
    wheel->btnFree->Press();  // the next free spin counts the whole cooldown again
    EXPECT_EQ(wheel->txtTimeFree->text, "10:00");
}

TEST_F(LuckyWheelTest, AWheelMadeDuringTheCooldownCountsItAllAgain) {
    // Only the used flag is set in the store, with no time left to go with it, so a new wheel
    // starts from the whole ten minutes.
    PrefsData::SpinFree(false);
    LuckyWheel* wheel = Make();
    EXPECT_FALSE(Shows(wheel->btnFree));
    EXPECT_TRUE(Shows(wheel->btnAds));
    EXPECT_EQ(wheel->txtTimeFree->text, "10:00");
    wheel->btnAds->Press();  // no ads facade: the video fails and nothing spins
    EXPECT_EQ(shownNotice(), "No video right now");
    EXPECT_FALSE(wheel->spinning());
    EXPECT_EQ(LuckyWheel::FormatCooldown(600.0f), "10:00");
    EXPECT_EQ(LuckyWheel::FormatCooldown(59.0f), "00:59");
}

// --- the in-level shop ---------------------------------------------------------------------------

class TestPlayer final : public PlayerBase {
  public:
    // The shop's upgrades act on this value through the two overrides below; starting at 5 makes
    // the expected speeds easy to follow.
    float speed = 5.0f;
    Ref<GameObject> torch;
    float WalkSpeed() const override { return speed; }
    void SetWalkSpeed(float value) override { speed = value; }
    GameObject* Torch() const override { return torch.get(); }
};

// Gives the shop a player with a torch, a level with a directional light and four items. Lights,
// speed and coins can then be checked on the objects themselves and not only on the shop's
// display.
class ShopTest : public RewardsTest {
  protected:
    ShopTest() {
        GameObject* playerObject = GameObject::Create("Player");
        player = playerObject->AddComponent<TestPlayer>();
        player->torch = Ref<GameObject>(Child(playerObject, "spotLight"));
        // Sets the static reference to the player; the destructor clears it so that no later test
        // finds this test's player.
        PlayerBase::player = Ref<PlayerBase>(player);
        GameObject* level = GameObject::Create("Level");
        level->SetActive(false);
        auto* gamePlay = level->AddComponent<GamePlay>();
        gamePlay->dirLight = Ref<GameObject>(Child(level, "dirLight"));
        level->SetActive(true);

        GameObject* object = GameObject::Create("shopMission");
        object->SetActive(false);
        Child(object, "backGround", false);
        GameObject* main = Child(object, "main", false);
        shop = object->AddComponent<ShopMission>();
        shop->txtCoin = Ref<Text>(Child(main, "txtCoin")->AddComponent<Text>());
        // An item's price and tick share one index, and a purchase swaps them: the price is hidden
        // and the tick shown. The torch is item 1.
        for (int item = 0; item < 4; ++item) {
            shop->prices.emplace_back(Child(main, "price_" + std::to_string(item)));
            shop->ticks.emplace_back(Child(main, "tick_" + std::to_string(item), false));
        }
        object->SetActive(true);
        test.Frames(1);
    }
    ~ShopTest() override { PlayerBase::player.reset(); }

    bool Ticked(int item) const { return shop->ticks[static_cast<size_t>(item)]->activeSelf(); }

    TestPlayer* player = nullptr;
    ShopMission* shop = nullptr;
};

TEST_F(ShopTest, OneHundredCoinsBuyTheTorchAndNothingMore) {
    player->torch->SetActive(false);
    GamePlay::Instace->dirLight->SetActive(false);
    // A fresh store holds 100 coins, exactly the price of the torch, so the purchase below leaves
    // 0.
    shop->Show();
    EXPECT_EQ(shop->txtCoin->text, "100");

    shop->SpotLight();
    EXPECT_EQ(PrefsData::Coin(), 0);
    EXPECT_EQ(shop->txtCoin->text, "0");
    EXPECT_TRUE(player->torch->activeSelf());
    EXPECT_TRUE(Ticked(1));
    EXPECT_FALSE(shop->prices[1]->activeSelf());

    shop->BuyBright();
    // A refused purchase changes neither the light nor the balance.
    EXPECT_EQ(shownNotice(), "Not enough coin!");
    EXPECT_FALSE(GamePlay::Instace->dirLight->activeSelf());
    EXPECT_EQ(PrefsData::Coin(), 0);

    PrefsData::Coin(300);
    // An item already ticked is not charged again, so the balance stays at 300.
    shop->SpotLight();  // bought already in this opening
    EXPECT_EQ(PrefsData::Coin(), 300);
    shop->BuyBright();
    EXPECT_TRUE(GamePlay::Instace->dirLight->activeSelf());

    shop->Show();  // the next mission: every item on sale again
    EXPECT_FALSE(Ticked(0) || Ticked(1));
    EXPECT_TRUE(shop->prices[0]->activeSelf());
}

// Each opening takes back only the lights the shop sold: a light the level keeps on is never
// switched off by the shop, whether or not the player buys anything.
TEST_F(ShopTest, EachOpeningGivesTheLightsBackAsTheLevelHadThem) {
    struct Case {
        bool levelLit;
        bool buy;
    };
    for (const Case c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
        SCOPED_TRACE(::testing::Message() << "lit by the level " << c.levelLit << ", bought " << c.buy);
        // Enough to buy both lights in this case, whatever the case before has left.
        PrefsData::Coin(200);
        GameObject* torch = player->torch.get();
        GameObject* levelLight = GamePlay::Instace->dirLight.get();
        torch->SetActive(c.levelLit);
        levelLight->SetActive(c.levelLit);
        shop->Show();
        EXPECT_EQ(torch->activeSelf(), c.levelLit);
        EXPECT_EQ(levelLight->activeSelf(), c.levelLit);
        if (c.buy) {
            shop->SpotLight();
            shop->BuyBright();
            EXPECT_TRUE(torch->activeSelf());
            EXPECT_TRUE(levelLight->activeSelf());
        }
        // Closing the shop keeps what was bought: the torch stays lit for the mission and is taken
        // back only by the next opening.
        shop->Hide();
        EXPECT_EQ(torch->activeSelf(), c.levelLit || c.buy);
        // With the level dark and both lights bought, this opening turns them off again; with the
        // level lit they stay on even though they were bought. It also leaves no sale pending for
        // the next case.
        shop->Show();  // the next mission's opening
        EXPECT_EQ(torch->activeSelf(), c.levelLit);
        EXPECT_EQ(levelLight->activeSelf(), c.levelLit);
        shop->Hide();
    }
}

TEST_F(ShopTest, SpeedBoughtReachesThePlayerAtTheNextOpeningAndGrows) {
    PrefsData::Coin(500);
    shop->Show();
    shop->MoveSpeed();
    // The coins are spent at once, but the speed waits for the next opening.
    EXPECT_FLOAT_EQ(player->speed, 5.0f);
    shop->Show();
    EXPECT_FLOAT_EQ(player->speed, 6.0f);
    shop->MoveSpeed();
    shop->Show();
    // Each purchase raises the current speed by a fifth, so they compound: 5 * 1.2 = 6 and 6 * 1.2
    // = 7.2. Two purchases at 100 coins take the balance from 500 to 300.
    EXPECT_FLOAT_EQ(player->speed, 7.2f);
    EXPECT_EQ(PrefsData::Coin(), 300);
}

TEST_F(ShopTest, TheBalanceNeverGoesBelowZero) {
    shop->AddCoin(50);
    EXPECT_EQ(shop->txtCoin->text, "150");
    // 150 - 200 would be -50. The balance stops at 0 and the notice appears; the deduction is not
    // refused with the 150 kept.
    shop->AddCoin(-200);
    EXPECT_EQ(shownNotice(), "Not enough coins");
    EXPECT_EQ(PrefsData::Coin(), 0);
    shop->AdsCoin();  // no ads facade: no coins
    EXPECT_EQ(shownNotice(), "No video right now");
    EXPECT_EQ(PrefsData::Coin(), 0);
}

// --- the item popup ------------------------------------------------------------------------------

TEST_F(RewardsTest, ItemPopupShowsOnePictureAtATime) {
    GameObject* object = GameObject::Create("OpenItemPopup");
    object->SetActive(false);
    Child(object, "backGround", false);
    // This object is not assigned to a field, yet Show() turns it on and the button turns it off,
    // so the popup finds it in its own hierarchy. Keep its name and its place among the children.
    GameObject* main = Child(object, "main", false);
    auto* popup = object->AddComponent<OpenItemPopup>();
    for (int id = 0; id < 3; ++id) {
        popup->OpenItems.emplace_back(Child(main, "page_" + std::to_string(id), false));
    }
    popup->hideBgBtn = Button(object, "hideBgBtn");
    object->SetActive(true);
    // Activation publishes the popup as the static instance.
    ASSERT_EQ(OpenItemPopup::Instance.get(), popup);

    popup->Show(0);
    EXPECT_TRUE(popup->OpenItems[0]->activeSelf());
    EXPECT_TRUE(main->activeSelf());
    // The earlier page has to be switched off here, since nothing closed the popup in between.
    popup->Show(2);  // another page while open swaps the picture
    EXPECT_FALSE(popup->OpenItems[0]->activeSelf());
    EXPECT_TRUE(popup->OpenItems[2]->activeSelf());
    popup->hideBgBtn->Press();
    EXPECT_FALSE(popup->OpenItems[2]->activeSelf());
    EXPECT_FALSE(main->activeSelf());

    popup->Show(3);  // no such page: logged, nothing opens
    EXPECT_FALSE(main->activeSelf());
    EXPECT_TRUE(test.HasLog("no picture for id 3"));
}

}  // namespace
}  // namespace tollip::game
