#pragma once
// The saved state of the game: every value kept between runs, by key, type and default, over the
// preference store. Nothing is cached: a value is read when it is needed and written when it
// changes, so the store is the only owner of the saved state.
//
// Flags are integers that read true only when they hold exactly 1 (a missing key, 0, 2 or -1
// all read false); they are written as 1 or 0. A composite key is a fixed prefix followed by the
// decimal digits of an id, with no separator ("toy_player_amount" and 3 give
// "toy_player_amount3"). No key is ever deleted.
//
// PrefsData gives the most used keys typed names. Every other key is reached through its entry
// in PrefsKeys, which carries the key string and the default every reader passes:
//
//   const int shown = PrefsKeys::ads_count.Get();
//   PrefsKeys::ads_count.Set(shown + 1);
//   if (PrefsKeys::bought_removeads.Get()) { ... }

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"

namespace tollip {
struct Annotation;
}  // namespace tollip

namespace tollip::game {

// An integer entry of the key table.
struct IntPref {
    std::string_view key;
    int32_t defaultValue = 0;

    int32_t Get() const;
    void Set(int32_t value) const;
};

// A flag entry: true only when the stored value is 1. `defaultValue` is what a missing key reads
// as (1 for flags that start on).
struct FlagPref {
    std::string_view key;
    int32_t defaultValue = 0;

    bool Get() const;
    void Set(bool value) const;
};

// A string entry.
struct StringPref {
    std::string_view key;
    std::string_view defaultValue;

    std::string Get() const;
    void Set(std::string_view value) const;
};

// Marks a preference-backed member where a class is described. Declared for that use: nothing
// reads it, and its key enumeration has no values yet.
struct PlayerPrefAttribute {
    enum class Key {};
    Key key{};

    // As a type description carries it, kind "PlayerPrefAttribute".
    Annotation ToAnnotation() const;
};

// The whole key table. Entries are named after their keys.
namespace PrefsKeys {
inline constexpr IntPref cur_mission{"cur_mission", 0};
inline constexpr IntPref chapter{"chapter", 1};
inline constexpr FlagPref has_drone{"has_drone", 0};
inline constexpr FlagPref has_remote{"has_remote", 0};
inline constexpr FlagPref has_hammer{"has_hammer", 0};
inline constexpr IntPref coin{"coin", 100};
// Composite: followed by the toy id (1 to 10); see ToyAmountKey.
inline constexpr std::string_view toy_player_amount = "toy_player_amount";
inline constexpr int32_t toy_player_amount_default = 0;
inline constexpr FlagPref music{"music", 1};
inline constexpr FlagPref sound{"sound", 1};
inline constexpr FlagPref spin_free{"spin_free", 1};
inline constexpr IntPref date_daily{"date_daily", 0};
inline constexpr IntPref date_daily_reward{"date_daily_reward", 0};
inline constexpr FlagPref daily_claimed{"daily_claimed", 0};
inline constexpr FlagPref played_game{"played_game", 0};
inline constexpr IntPref ads_count{"ads_count", 0};
inline constexpr FlagPref rate_gdpr{"rate_gdpr", 0};
inline constexpr FlagPref rate_gdpr_value{"rate_gdpr_value", 0};
inline constexpr FlagPref bought_removeads{"bought_removeads", 0};
// The store transactions already applied, separated by spaces: each pays once.
inline constexpr StringPref iap_transactions{"iap_transactions", ""};
inline constexpr StringPref NotificationLanguageCode{"Notification.LanguageCode", ""};
// The smallest 32-bit integer means "no subscription": it never equals a real hour offset.
inline constexpr IntPref NotificationTimeZoneHours{"Notification.TimeZoneHours", INT32_MIN};
}  // namespace PrefsKeys

// "toy_player_amount" followed by the id in decimal.
std::string ToyAmountKey(int idToy);

// Typed names for the most used keys. Properties read with no argument and write with one:
// `PrefsData::Coin()` and `PrefsData::Coin(150)`.
class PrefsData {
  public:
    PrefsData() = delete;

    static bool PlayedGame();
    static void PlayedGame(bool value);
    static int Chapter();
    static void Chapter(int value);
    static bool Music();
    static void Music(bool value);
    static bool Sound();
    static void Sound(bool value);
    static bool SpinFree();
    static void SpinFree(bool value);
    static int DateDaily();
    static void DateDaily(int value);
    static int DateDailyReward();
    static void DateDailyReward(int value);
    static bool DailyClaimed();
    static void DailyClaimed(bool value);
    static int Coin();
    static void Coin(int value);
    static int CurrentMission();
    static void CurrentMission(int value);

    // Stores the amount as given; callers add or subtract themselves. No clamping.
    static void SetAmountToys(int idToy, int amountToy);
    static int GetAmountToys(int idToy);

    // The drone is both picked up and given back; hammer and remote are only ever picked up.
    static void PickDrone(bool state);
    static bool HasDrone();
    static void PickHammer();
    static bool HasHammer();
    static void PickRemote();
    static bool HasRemote();
};

// The toy ids in display order, authored once and never changed at run time. The toy collection
// screen lays out one counter per id.
class DataToys : public Behaviour {
  public:
    std::vector<int> listToys;
};

// Declared by the saved-state model; toy amounts live only in the preference store, so nothing
// reads or writes these.
class DataToyPlayer : public Behaviour {
  public:
    int idToy = 0;
    int CountToy = 0;
};

struct UserData {
    std::vector<Ref<DataToyPlayer>> dataToyPlayer;
};

enum class CardColor { blue = 0, yellow = 1, orange = 2, purple = 3 };

}  // namespace tollip::game
