#pragma once
// The in-game canvas: the screen layer over the 3D view, and the three short notices every other
// part of the game talks to the player with.
//
//   Notify(s)          the animated notice line; hides 3 × its clip's length (scaled time) after
//                      the latest call, so calls in a row keep it up and only change the text
//   NotifyTopDown(s)   the top banner; hides 4 s of real time after each call (a later call
//                      does not cancel an earlier call's hide)
//   NotifyCareful(sp)  the warning with a creature's picture fitted into 50 × 100; hides like the
//                      banner
//
// The notices never fail and never block. The canvas also shows the first-run movement
// tutorial, turns the player around, carries the hint and only-today reward buttons, and runs
// the daily date check that drives the daily-reward calendar.
//
// The menu has a notice line of its own (MenuNotice), for the rewards it hands out while the
// in-game canvas is off.

#include <functional>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace tollip::game {

class ButtonEffectLogic;
class LuckyWheel;
class ShopMission;
class SupportToys;

// The animated notice line.
class BaseCanvas : public Behaviour {
  public:
    Ref<Animator> notify;  // its object is the notice, shown only while a notice runs
    ClipRef clipNotify;    // its name is the state played, its length sets the display time
    Ref<Text> txtNotify;

    static constexpr float kNoticeClipLengths = 3.0f;
    static constexpr float kCountdownStep = 0.1f;

    void Awake() override;

    void Notify(const std::string& s);

    bool noticeShowing() const { return _playing; }

  protected:
    void HideNotice();

  private:
    Coroutine CheckNotify();

    float _time = 0.0f;
    bool _playing = false;
    CoroutineHandle countdown_;
};

// The menu's notice line: the same animated line, published for the screens of the menu.
class MenuNotice : public BaseCanvas {
  public:
    static inline Ref<MenuNotice> instance;

    void Awake() override;
};

class RectExtension {
  public:
    RectExtension() = delete;
    // The UI rectangle of `c`'s scene object; null when it has none.
    static RectTransform* rect(const Component& c);
};

class CanvasController : public BaseCanvas {
  public:
    static inline Ref<CanvasController> instance;

    Ref<LuckyWheel> luckyWheel;
    Ref<SupportToys> supportToys;
    Ref<ShopMission> shopMission;
    Ref<GameObject> tutorialMove;
    Ref<ButtonEffectLogic> btnCloseTutorial;
    Ref<ButtonEffectLogic> btnOnlyNow;
    Ref<ButtonEffectLogic> btnHint;
    Ref<GameObject> notifyCompleteMission;
    Ref<Text> txtComplete;
    Ref<GameObject> notifyCareful;
    Ref<Image> iconCarefull;
    Ref<ButtonEffectLogic> btnRotateCam;

    static constexpr float kBannerSeconds = 4.0f;
    static constexpr int kOnlyTodayToys = 2;

    void Awake() override;

    void NotifyTopDown(const std::string& s);
    // `sprite` names a picture as an image does.
    void NotifyCareful(const std::string& sprite);

    // Makes the hint button run a rewarded video and call `action` once it is watched.
    void AddListenerHint(std::function<void()> action);
    // Turns the player half round about its own vertical axis.
    void RotateCam();
    // The daily date check: once per calendar day, a new day of the daily-reward calendar.
    void SetDate();
    // The date check itself, for the screens that read the calendar before the canvas wakes
    // (the menu's daily reward). On the first run of a calendar day it clears the claim and moves
    // the calendar on one day, unless the day before was claimed: a claim has moved it already,
    // and moving it again would skip a day for a player who claims every day. A fresh store so
    // starts at day 1.
    static void CheckNewDay();
    // The only-today reward: two toys of a random kind for a rewarded video.
    void OnlyToday();

    // Puts `s` into `avatar`, sized to the largest box of the picture's proportions inside
    // `bestSize`.
    static void SetNative(Image& avatar, const std::string& s, Vec2 bestSize);
    // The size SetNative gives a picture of w × h pixels.
    static Vec2 FittedSize(float w, float h, Vec2 bestSize);
    // 1 for 1 January .. 365 or 366 for 31 December.
    static int DayOfYear(int year, int month, int day);
};

}  // namespace tollip::game
