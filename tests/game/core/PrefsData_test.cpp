/*
 * Pins down what the game's saved values read as when unset, and under which keys and in what form
 * they are written. PrefsData and PrefsKeys are the typed side and PlayerPrefs the raw store; the
 * tests write through one and read through the other, so a renamed key or changed encoding, which
 * would lose players' existing saves, fails here.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/prefs/PlayerPrefs.h"
#include "game/core/PrefsData.h"

namespace tollip::game {
namespace {

class PrefsDataTest : public ::testing::Test {
  protected:
    // Starts each test on an empty store in memory, and TearDown does so again so that no value is
    // left for tests elsewhere.
    void SetUp() override { PlayerPrefs::UseInMemory(); }
    void TearDown() override { PlayerPrefs::UseInMemory(); }
};

TEST_F(PrefsDataTest, FreshStoreReadsEveryDefault) {
    EXPECT_EQ(PrefsData::Coin(), 100);
    EXPECT_EQ(PrefsData::Chapter(), 1);
    EXPECT_EQ(PrefsData::CurrentMission(), 0);
    EXPECT_EQ(PrefsData::DateDaily(), 0);
    EXPECT_EQ(PrefsData::DateDailyReward(), 0);
    EXPECT_TRUE(PrefsData::Music());
    EXPECT_TRUE(PrefsData::Sound());
    EXPECT_TRUE(PrefsData::SpinFree());
    EXPECT_FALSE(PrefsData::PlayedGame());
    EXPECT_FALSE(PrefsData::DailyClaimed());
    EXPECT_FALSE(PrefsData::HasDrone());
    EXPECT_FALSE(PrefsData::HasHammer());
    EXPECT_FALSE(PrefsData::HasRemote());
    for (int id = 0; id <= 11; ++id) {
        EXPECT_EQ(PrefsData::GetAmountToys(id), 0) << "toy " << id;
    }
    EXPECT_EQ(PrefsKeys::ads_count.Get(), 0);
    EXPECT_FALSE(PrefsKeys::rate_gdpr.Get());
    EXPECT_FALSE(PrefsKeys::rate_gdpr_value.Get());
    EXPECT_FALSE(PrefsKeys::bought_removeads.Get());
    EXPECT_EQ(PrefsKeys::NotificationLanguageCode.Get(), "");
    // The lowest 32-bit int, written as a subtraction because 2147483648 on its own does not fit
    // an int.
    EXPECT_EQ(PrefsKeys::NotificationTimeZoneHours.Get(), -2147483647 - 1);
    // Reading defaults must not write them: a later default change would otherwise be masked.
    EXPECT_FALSE(PlayerPrefs::HasKey("coin"));
}

TEST_F(PrefsDataTest, ToyAmountsUseCompositeKeysWithoutSeparator) {
    // The id is added straight to the key's text, so toy 3 is stored under "toy_player_amount3".
    PrefsData::SetAmountToys(3, 5);
    EXPECT_EQ(PlayerPrefs::GetInt("toy_player_amount3", -1), 5);
    EXPECT_EQ(PrefsData::GetAmountToys(3), 5);
    // The key for 30 begins with the key for 3, yet must not pick up its amount. Toys 10 and 1 are
    // checked the same way below.
    EXPECT_EQ(PrefsData::GetAmountToys(30), 0);
    PrefsData::SetAmountToys(10, -2);  // stored as given, never clamped
    EXPECT_EQ(PlayerPrefs::GetInt("toy_player_amount10", 0), -2);
    EXPECT_EQ(PrefsData::GetAmountToys(1), 0);
}

// Each flag, with what it reads for stored values other than 1.
struct FlagCase {
    const char* key;
    // A callable, so that PrefsData functions and PrefsKeys entries fit in one table.
    std::function<bool()> read;
};

TEST_F(PrefsDataTest, FlagsReadTrueOnlyForOne) {
    const std::vector<FlagCase> flags = {
        {"played_game", [] { return PrefsData::PlayedGame(); }},
        {"music", [] { return PrefsData::Music(); }},
        {"sound", [] { return PrefsData::Sound(); }},
        {"spin_free", [] { return PrefsData::SpinFree(); }},
        {"daily_claimed", [] { return PrefsData::DailyClaimed(); }},
        {"has_drone", [] { return PrefsData::HasDrone(); }},
        {"has_hammer", [] { return PrefsData::HasHammer(); }},
        {"has_remote", [] { return PrefsData::HasRemote(); }},
        {"rate_gdpr", [] { return PrefsKeys::rate_gdpr.Get(); }},
        {"bought_removeads", [] { return PrefsKeys::bought_removeads.Get(); }},
    };
    for (const FlagCase& flag : flags) {
        // Some flags, such as music, default to true. Reading false here shows that a stored value
        // overrides the default and that just 1 counts as true, not any nonzero number.
        for (const int stored : {0, 2, -1, 100}) {
            PlayerPrefs::SetInt(flag.key, stored);
            EXPECT_FALSE(flag.read()) << flag.key << " holding " << stored;
        }
        PlayerPrefs::SetInt(flag.key, 1);
        EXPECT_TRUE(flag.read()) << flag.key << " holding 1";
    }
}

TEST_F(PrefsDataTest, WritesGoToTheirKeysAsOneOrZero) {
    PrefsData::Music(false);
    PrefsData::Sound(true);
    PrefsData::Coin(250);
    PrefsData::CurrentMission(14);
    PrefsData::Chapter(2);
    // The fallback of -1 tells a missing key from a written 0.
    EXPECT_EQ(PlayerPrefs::GetInt("music", -1), 0);
    EXPECT_EQ(PlayerPrefs::GetInt("sound", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("coin", -1), 250);
    EXPECT_EQ(PlayerPrefs::GetInt("cur_mission", -1), 14);
    EXPECT_EQ(PlayerPrefs::GetInt("chapter", -1), 2);

    PrefsData::PickDrone(true);
    EXPECT_TRUE(PrefsData::HasDrone());
    PrefsData::PickDrone(false);
    EXPECT_FALSE(PrefsData::HasDrone());
    // Giving the drone up writes 0; the key stays in the store.
    EXPECT_EQ(PlayerPrefs::GetInt("has_drone", -1), 0);

    PrefsData::PickHammer();
    PrefsData::PickRemote();
    // Unlike the drone, these two are picked up without an argument and store 1.
    EXPECT_EQ(PlayerPrefs::GetInt("has_hammer", -1), 1);
    EXPECT_EQ(PlayerPrefs::GetInt("has_remote", -1), 1);
}

}  // namespace
}  // namespace tollip::game
