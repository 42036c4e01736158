#pragma once
// DailyReward: the popup with the seven-day calendar of toy rewards. Once a calendar day the
// highlighted day's toys can be claimed for free, or twice as many for a rewarded video; after
// that, a further video claims the next day's reward at once. A claim moves the calendar on a
// day; the next calendar day's date check (CanvasController::CheckNewDay) starts it unclaimed.
//
//   day   1  2  3  4  5  6  7        any other day pays as day 1
//   toy   1  2  3  5  6  9  10
//   toys  1  1  1  1  1  1  2        times the button's multiplier
//
// The calendar lives in the preference store ("date_daily_reward", "daily_claimed") and is read
// after the date check on the popup's first frame and again each time it is shown, so a popup
// kept open over midnight, in a menu left on, offers the new day when it is opened next.

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/ui/BasePopup.h"
#include "game/ui/ButtonEffectLogic.h"

namespace tollip::game {

class DailyReward : public BasePopup {
  public:
    std::string old;     // picture of a day that is not today
    std::string select;  // picture of today
    // The day tiles, entry day - 1; each has its highlight as second child and its label text as
    // third.
    std::vector<Ref<Image>> dailyRewards;
    Ref<ButtonEffectLogic> btnClaim;
    Ref<ButtonEffectLogic> btnAds;
    Ref<ButtonEffectLogic> btnNextDay;

    static constexpr int kDays = 7;

    struct Reward {
        int idToy = 1;
        int count = 1;
    };
    static Reward RewardOf(int day);

    // Keeps the authored background and panel; binds the three buttons.
    void Awake() override;
    // Labels the tiles "Day 1" .. "Day 7" in the current language.
    void OnEnable() override;
    void Start() override;
    using BasePopup::Show;
    void Show() override;

    // Grants today's reward `x` times over and moves the calendar on a day.
    void Claim(int x);
    // Claim(x) once a rewarded video has been watched.
    void AdsClaim(int x);

    int day() const { return _day; }
    bool claimed() const { return _claimed; }

  private:
    // The date check, then the calendar as the store has it.
    void ReadCalendar();
    void CheckBtn();
    void SetParticle(bool active);

    int _day = 1;
    bool _claimed = false;
};

}  // namespace tollip::game
