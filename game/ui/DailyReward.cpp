/*
 * Keeps the popup's tiles and buttons in step with the calendar in PrefsData. ReadCalendar copies
 * the stored day and claim into _day and _claimed at Start and on each Show. The three buttons all
 * end in Claim, directly or after a video, which pays for _day, moves it on and writes it back.
 * CheckBtn then decides which buttons are on offer.
 */
#include "game/ui/DailyReward.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "game/core/PrefsData.h"
#include "game/ui/CanvasController.h"
#include "game/ui/Rewards.h"
#include "game/ui/Toys.h"

namespace tollip::game {
namespace {

GameObject* TileChild(const Image& tile, int index) {
    const Transform& own = tile.transform();
    // The index counts from 0, so 1 is the highlight and 2 the label. A tile with too few children
    // gives null, which the callers skip.
    return own.childCount() > index ? &own.GetChild(index)->gameObject() : nullptr;
}
}  // namespace

DailyReward::Reward DailyReward::RewardOf(int day) {
    switch (day) {
        case 2:
            return {2, 1};
        case 3:
            return {3, 1};
        case 4:
            return {5, 1};
        case 5:
            return {6, 1};
        case 6:
            return {9, 1};
        case 7:
            return {10, 2};
        default:
            return {1, 1};
    }
}

void DailyReward::Awake() {
    OnClick(btnClaim, this, [](DailyReward& popup) { popup.Claim(1); });
    OnClick(btnAds, this, [](DailyReward& popup) { popup.AdsClaim(2); });
    // The multiplier is 1 here, against 2 for btnAds: this button is offered after a claim, when
    // _day already stands on the following day.
    OnClick(btnNextDay, this, [](DailyReward& popup) { popup.AdsClaim(1); });
}

void DailyReward::OnEnable() {
    const std::string term = LocalizationManager::Translate("day");
    for (size_t i = 0; i < dailyRewards.size(); ++i) {
        if (!dailyRewards[i]) {
            continue;
        }
        if (GameObject* label = TileChild(*dailyRewards[i], 2)) {
            if (Text* text = label->GetComponent<Text>()) {
                std::string shown = term;
                // Only the first "{0}" is replaced: "Day {0}" becomes "Day 3" on the tile at index
                // 2. A translation without it is shown unchanged.
                if (const size_t slot = shown.find("{0}"); slot != std::string::npos) {
                    shown.replace(slot, 3, std::to_string(i + 1));
                }
                text->text = shown;
            }
        }
    }
}

void DailyReward::Start() {
    if (static_cast<int>(dailyRewards.size()) < kDays) {
        Log::Error("Daily reward not 7 days", this);
    }
    ReadCalendar();
}

void DailyReward::Show() {
    // The calendar is read before the base shows the popup, so it opens with the current day and
    // buttons.
    ReadCalendar();
    BasePopup::Show();
}

void DailyReward::ReadCalendar() {
    // In the menu the in-game canvas has not woken yet: run the day's date check here.
    CanvasController::CheckNewDay();
    CheckBtn();
    // _day still holds the day lit so far, so its tile is cleared before the stored day replaces
    // it. If _day is 3 and the store now says 4, tile 3 goes dark and tile 4 lights up; in the
    // other order tile 3 would stay lit.
    SetParticle(false);
    _day = PrefsData::DateDailyReward();
    // A calendar short of days highlights none of them.
    if (static_cast<int>(dailyRewards.size()) >= kDays) {
        SetParticle(true);
    }
}

void DailyReward::CheckBtn() {
    _claimed = PrefsData::DailyClaimed();
    SetShown(btnClaim, !_claimed);
    SetShown(btnAds, !_claimed);
    SetShown(btnNextDay, _claimed);
}

void DailyReward::SetParticle(bool active) {
    // Days count from 1 and tiles from 0. A day outside the list, such as 0, or an unset tile
    // changes nothing.
    const int index = _day - 1;
    if (index < 0 || index >= static_cast<int>(dailyRewards.size()) ||
        !dailyRewards[static_cast<size_t>(index)]) {
        return;
    }
    Image& tile = *dailyRewards[static_cast<size_t>(index)];
    if (GameObject* highlight = TileChild(tile, 1)) {
        highlight->SetActive(active);
    }
    tile.sprite = active ? select : old;
}

void DailyReward::Claim(int x) {
    // Looked up before _day moves on, so the payment is for the day being claimed: day 7 with x =
    // 2 pays 2 × 2 = 4 of toy 10, and _day wraps to 1.
    const Reward reward = RewardOf(_day);
    const int amount = reward.count * x;
    SetParticle(false);
    _day = _day >= 1 && _day < kDays ? _day + 1 : 1;
    SetParticle(true);
    PrefsData::DateDailyReward(_day);
    PrefsData::DailyClaimed(true);
    NotifyPlayer(GotToysText(amount));
    // CheckBtn reads the claim back from the store, so it has to follow the write above; earlier,
    // it would leave the claim buttons up.
    CheckBtn();
    AddToys(reward.idToy, amount);
}

void DailyReward::AdsClaim(int x) {
    // The popup may be destroyed while the video plays; the reference is tested afterwards, and
    // nothing is claimed if it is gone.
    const Ref<DailyReward> self(this);
    RewardedVideo(
        [self, x] {
            if (self) {
                self->Claim(x);
            }
        },
        AdsAdapter::where::daily_reward);
}

void RegisterDailyReward() {
    TypeRegistry::Register<DailyReward, BasePopup>("DailyReward", [](auto& type) {
        type.Field("old", &DailyReward::old);
        type.Field("select", &DailyReward::select);
        type.Field("dailyRewards", &DailyReward::dailyRewards, kRequired);
        type.Field("btnClaim", &DailyReward::btnClaim, kRequired);
        type.Field("btnAds", &DailyReward::btnAds, kRequired);
        type.Field("btnNextDay", &DailyReward::btnNextDay, kRequired);
        type.Method("Claim", &DailyReward::Claim);
        type.Method("AdsClaim", &DailyReward::AdsClaim);
    });
}

}  // namespace tollip::game
