/*
 * Turns typed reads and writes of saved values into calls on PlayerPrefs. The entry types pass
 * their own key and default, so readers of one entry agree on what a missing key means. The
 * PrefsData functions forward to those entries, except for toy amounts, whose key is built from
 * the toy id on each call. Nothing is held here between calls.
 */
#include "game/core/PrefsData.h"

#include "engine/meta/TypeRegistry.h"
#include "engine/prefs/PlayerPrefs.h"

namespace tollip::game {

Annotation PlayerPrefAttribute::ToAnnotation() const {
    // The key enumeration is carried as its integer value.
    return Annotation{"PlayerPrefAttribute", static_cast<int>(key), false};
}

int32_t IntPref::Get() const {
    return PlayerPrefs::GetInt(key, defaultValue);
}
void IntPref::Set(int32_t value) const {
    PlayerPrefs::SetInt(key, value);
}

bool FlagPref::Get() const {
    // The default goes through the same comparison as a stored value: a missing music key gives 1
    // and reads true, a missing has_drone key gives 0 and reads false.
    return PlayerPrefs::GetInt(key, defaultValue) == 1;
}
void FlagPref::Set(bool value) const {
    PlayerPrefs::SetInt(key, value ? 1 : 0);
}

std::string StringPref::Get() const {
    return PlayerPrefs::GetString(key, defaultValue);
}
void StringPref::Set(std::string_view value) const {
    PlayerPrefs::SetString(key, value);
}

std::string ToyAmountKey(int idToy) {
    // The prefix is a string_view, so it is made a string before the digits are appended.
    return std::string(PrefsKeys::toy_player_amount) + std::to_string(idToy);
}

namespace K = PrefsKeys;

bool PrefsData::PlayedGame() {
    return K::played_game.Get();
}
void PrefsData::PlayedGame(bool value) {
    K::played_game.Set(value);
}
int PrefsData::Chapter() {
    return K::chapter.Get();
}
void PrefsData::Chapter(int value) {
    K::chapter.Set(value);
}
bool PrefsData::Music() {
    return K::music.Get();
}
void PrefsData::Music(bool value) {
    K::music.Set(value);
}
bool PrefsData::Sound() {
    return K::sound.Get();
}
void PrefsData::Sound(bool value) {
    K::sound.Set(value);
}
bool PrefsData::SpinFree() {
    return K::spin_free.Get();
}
void PrefsData::SpinFree(bool value) {
    K::spin_free.Set(value);
}
int PrefsData::DateDaily() {
    return K::date_daily.Get();
}
void PrefsData::DateDaily(int value) {
    K::date_daily.Set(value);
}
int PrefsData::DateDailyReward() {
    return K::date_daily_reward.Get();
}
void PrefsData::DateDailyReward(int value) {
    K::date_daily_reward.Set(value);
}
bool PrefsData::DailyClaimed() {
    return K::daily_claimed.Get();
}
void PrefsData::DailyClaimed(bool value) {
    K::daily_claimed.Set(value);
}
int PrefsData::Coin() {
    return K::coin.Get();
}
void PrefsData::Coin(int value) {
    // Replaces the balance instead of adding to it. A missing key reads 100, so spending 30 means
    // writing Coin() - 30, which stores 70.
    K::coin.Set(value);
}
int PrefsData::CurrentMission() {
    return K::cur_mission.Get();
}
void PrefsData::CurrentMission(int value) {
    K::cur_mission.Set(value);
}

void PrefsData::SetAmountToys(int idToy, int amountToy) {
    PlayerPrefs::SetInt(ToyAmountKey(idToy), amountToy);
}
int PrefsData::GetAmountToys(int idToy) {
    // The default is passed by hand because a composite key has no entry object to carry it; a toy
    // never stored counts as 0.
    return PlayerPrefs::GetInt(ToyAmountKey(idToy), K::toy_player_amount_default);
}

void PrefsData::PickDrone(bool state) {
    K::has_drone.Set(state);
}
bool PrefsData::HasDrone() {
    return K::has_drone.Get();
}
void PrefsData::PickHammer() {
    // Writes true whatever was there, so picking up twice changes nothing.
    K::has_hammer.Set(true);
}
bool PrefsData::HasHammer() {
    return K::has_hammer.Get();
}
void PrefsData::PickRemote() {
    K::has_remote.Set(true);
}
bool PrefsData::HasRemote() {
    return K::has_remote.Get();
}

void RegisterPrefsData() {
    TypeRegistry::Register<DataToys>("DataToys",
                                     [](auto& type) { type.Field("listToys", &DataToys::listToys); });
    TypeRegistry::Register<DataToyPlayer>("DataToyPlayer", [](auto& type) {
        type.Field("idToy", &DataToyPlayer::idToy);
        type.Field("CountToy", &DataToyPlayer::CountToy);
    });
    // The enum is registered by type alone, with no values listed here.
    TypeRegistry::RegisterEnum<CardColor>("CardColor");
}

}  // namespace tollip::game
