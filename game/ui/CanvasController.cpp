/*
 * Runs the in-game notices, wires the canvas's buttons, fits pictures into boxes and moves the
 * daily calendar on. The notice line has one countdown coroutine, whose remaining time Notify
 * refills, while each banner call schedules a separate hide. The day's state lives in PrefsData,
 * so CheckNewDay needs no canvas and can be called before one wakes. The hint and only-today
 * rewards both go through RewardedVideo and are given in its callback.
 */
#include "game/ui/CanvasController.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/platform/Device.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiFonts.h"
#include "game/core/PlayerBase.h"
#include "game/core/PrefsData.h"
#include "game/services/AdsAdapter.h"
#include "game/ui/ButtonEffectLogic.h"
#include "game/ui/LuckyWheel.h"
#include "game/ui/Rewards.h"
#include "game/ui/Shop.h"
#include "game/ui/Toys.h"

namespace tollip::game {
namespace {

// Shows `object` now and hides it `seconds` of real time later, whatever came in between.
void ShowFor(const Ref<GameObject>& object, float seconds) {
    if (!object) {
        return;
    }
    object->SetActive(true);
    // The callback keeps its own reference and tests it again, because the object may be destroyed
    // during the wait. With 4 s, a second call made 3 s after the first is hidden 1 s later by the
    // first call's timer.
    DelayedCall(seconds, [object] {
        if (object) {
            object->SetActive(false);
        }
    });
}

// A picture named as an image names it: a bare name is content/sprites/<name>.png.
TextureRef SpriteTexture(const std::string& sprite, std::string& error) {
    // A slash or a dot marks a path, which is loaded as given; a bare "cat" becomes
    // "sprites/cat.png".
    const bool isPath = sprite.find('/') != std::string::npos || sprite.find('.') != std::string::npos;
    return Texture::Load(isPath ? sprite : "sprites/" + sprite + ".png", error);
}
}  // namespace

// --- BaseCanvas ----------------------------------------------------------------------------------

void BaseCanvas::Awake() {
    HideNotice();
}

void BaseCanvas::HideNotice() {
    if (notify) {
        notify->gameObject().SetActive(false);
    }
}

void BaseCanvas::Notify(const std::string& s) {
    if (notify) {
        if (!notify->gameObject().activeInHierarchy()) {
            notify->gameObject().SetActive(true);
        }
        if (clipNotify) {
            notify->Play(clipNotify->name());
        }
    }
    // The time is set, not added to, so calls in a row do not pile up: a 0.5 s clip gives 1.5 s
    // from the latest call. Without a clip it is 0, and the countdown hides the notice the next
    // time it checks.
    _time = (clipNotify ? clipNotify->length() : 0.0f) * kNoticeClipLengths;
    // A countdown that ended with the canvas being switched off left _playing set; start anew.
    if (!_playing || !countdown_.IsRunning()) {
        // Set before the coroutine starts: a countdown with no time left clears the flag on its
        // first run, and setting it afterwards could undo that.
        _playing = true;
        countdown_ = StartCoroutine(CheckNotify());
    }
    if (txtNotify) {
        txtNotify->text = s;
    }
}

Coroutine BaseCanvas::CheckNotify() {
    // _time is read afresh on each pass, so a Notify during the wait prolongs this same countdown.
    // The wait is rounded up to whole steps: 0.25 s takes three steps of 0.1 s.
    while (_time > 0.0f) {
        _time -= kCountdownStep;
        co_await WaitForSeconds(kCountdownStep);
    }
    HideNotice();
    _playing = false;
}

void MenuNotice::Awake() {
    instance = Ref<MenuNotice>(this);
    // The override replaces the base Awake, so without this call the notice would not be hidden at
    // the start.
    BaseCanvas::Awake();
}

RectTransform* RectExtension::rect(const Component& c) {
    return c.gameObject().GetComponent<RectTransform>();
}

// --- CanvasController ----------------------------------------------------------------------------

void CanvasController::Awake() {
    instance = Ref<CanvasController>(this);
    HideNotice();
    if (btnRotateCam) {
        btnRotateCam->onClick.AddListener([this] { RotateCam(); });
    }
    // AddListenerHint only binds an action and does not bring the button back, so it has to be
    // activated separately when a hint is on offer.
    if (btnHint) {
        btnHint->gameObject().SetActive(false);
    }
    if (!PrefsData::PlayedGame() && tutorialMove) {
        tutorialMove->SetActive(true);
        if (btnCloseTutorial) {
            // The listener holds the tutorial itself and not the canvas, and tests it before use.
            // The played flag is set on closing, not on showing, so a tutorial that was never
            // closed is not marked as done here.
            const Ref<GameObject> tutorial = tutorialMove;
            btnCloseTutorial->onClick.AddListener([tutorial] {
                PrefsData::PlayedGame(true);
                if (tutorial) {
                    tutorial->SetActive(false);
                }
            });
        }
    }
    SetDate();
    if (btnOnlyNow) {
        btnOnlyNow->onClick.AddListener([this] { OnlyToday(); });
    }
}

void CanvasController::NotifyTopDown(const std::string& s) {
    if (txtComplete) {
        txtComplete->text = s;
    }
    ShowFor(notifyCompleteMission, kBannerSeconds);
}

void CanvasController::NotifyCareful(const std::string& sprite) {
    if (iconCarefull) {
        SetNative(*iconCarefull, sprite, Vec2(50.0f, 100.0f));
    }
    ShowFor(notifyCareful, kBannerSeconds);
}

void CanvasController::AddListenerHint(std::function<void()> action) {
    if (!btnHint) {
        return;
    }
    // The new action replaces the earlier one; without this, one press would start a video for
    // each action added so far. Any other click listener on the button is dropped too.
    btnHint->onClick.RemoveAllListeners();
    btnHint->onClick.AddListener(
        [action = std::move(action)] { RewardedVideo(action, AdsAdapter::where::hint); });
}

void CanvasController::RotateCam() {
    if (PlayerBase* player = PlayerBase::player.get()) {
        player->transform().Rotate(Vec3(0.0f, 180.0f, 0.0f), Transform::Space::kSelf);
    }
}

int CanvasController::DayOfYear(int year, int month, int day) {
    const DateTime first{year, 1, 1, 0, 0, 0};
    const DateTime date{year, month, day, 0, 0, 0};
    // Both dates are taken at 0:00, so the difference counts whole days: 1 February is 31 days
    // after 1 January and gives 32.
    return static_cast<int>((date.ToEpochSeconds() - first.ToEpochSeconds()) / 86400) + 1;
}

void CanvasController::SetDate() {
    CheckNewDay();
}

void CanvasController::CheckNewDay() {
    const DateTime today = Device::localNow();
    const int day = DayOfYear(today.year, today.month, today.day);
    // Tested for equality and not for order, because the number falls back to 1 at new year.
    // Further calls on the same day end here, so the calendar moves at most once a day from this
    // check.
    if (day == PrefsData::DateDaily()) {
        return;
    }
    // Read before the flag is cleared below, since the old value decides whether the calendar
    // still has to move.
    const bool claimed = PrefsData::DailyClaimed();
    PrefsData::DateDaily(day);
    PrefsData::DailyClaimed(false);
    const int calendarDay = PrefsData::DateDailyReward();
    const bool onCalendar = calendarDay >= 1 && calendarDay <= 7;
    if (claimed && onCalendar) {
        return;
    }
    // An unclaimed day 3 becomes 4 and day 7 wraps to 1. A stored value outside 1 to 7 starts
    // again at 1, whether or not the claim was set.
    PrefsData::DateDailyReward(onCalendar && calendarDay < 7 ? calendarDay + 1 : 1);
}

void CanvasController::OnlyToday() {
    // The video can end after the attempt that asked for it (a death while it plays) and this
    // canvas with it: the toys are the player's all the same, the notice goes to the canvas up.
    RewardedVideo(
        [] {
            // Range leaves out its upper bound, so the toy id is 1 to 10.
            AddToys(Random::Range(1, 11), kOnlyTodayToys);
            NotifyPlayer(GotToysText(kOnlyTodayToys));
        },
        AdsAdapter::where::only_today);
}

Vec2 CanvasController::FittedSize(float w, float h, Vec2 bestSize) {
    // A picture wider in proportion than the box fills its width, any other fills its height. In a
    // 50 × 100 box, 200 × 100 (2 against 0.5) becomes 50 × 25, and 100 × 400 (0.25) becomes 25 ×
    // 100. Neither h nor bestSize.y may be zero.
    if (w / h > bestSize.x / bestSize.y) {
        return {bestSize.x, bestSize.x / w * h};
    }
    return {bestSize.y / h * w, bestSize.y};
}

void CanvasController::SetNative(Image& avatar, const std::string& s, Vec2 bestSize) {
    // Assigned before the size is worked out, so the image takes the new picture name even on the
    // paths that return early.
    avatar.sprite = s;
    // An icon is a glyph of the icon font, drawn square: it has no texture to take proportions from.
    if (!ui_fonts::IconName(s).empty() && ui_fonts::IconCodepoint(ui_fonts::IconName(s))) {
        if (RectTransform* box = RectExtension::rect(avatar)) {
            box->SetSizeWithCurrentAnchors(FittedSize(1.0f, 1.0f, bestSize));
        }
        return;
    }
    std::string error;
    const TextureRef texture = s.empty() ? nullptr : SpriteTexture(s, error);
    // The size test also protects FittedSize, which divides by both the width and the height. An
    // empty name loads nothing and is logged without a loader message.
    if (texture == nullptr || texture->width() <= 0 || texture->height() <= 0) {
        // Without the picture's proportions the box keeps its size; the notice still shows.
        Log::Error("SetNative on '" + avatar.gameObject().name() + "': no picture '" + s + "'" +
                   (error.empty() ? "" : ": " + error));
        return;
    }
    if (RectTransform* box = RectExtension::rect(avatar)) {
        box->SetSizeWithCurrentAnchors(FittedSize(static_cast<float>(texture->width()),
                                                  static_cast<float>(texture->height()), bestSize));
    }
}

void RegisterCanvasController() {
    // The notice fields are listed once here; the two registrations below name BaseCanvas as their
    // base and list only what they add.
    TypeRegistry::Register<BaseCanvas>("BaseCanvas", [](auto& type) {
        type.Field("notify", &BaseCanvas::notify);
        type.Field("clipNotify", &BaseCanvas::clipNotify);
        type.Field("txtNotify", &BaseCanvas::txtNotify);
        type.Method("Notify", &BaseCanvas::Notify);
    });
    TypeRegistry::Register<CanvasController, BaseCanvas>("CanvasController", [](auto& type) {
        type.Field("luckyWheel", &CanvasController::luckyWheel);
        type.Field("supportToys", &CanvasController::supportToys);
        type.Field("shopMission", &CanvasController::shopMission);
        type.Field("tutorialMove", &CanvasController::tutorialMove);
        type.Field("btnCloseTutorial", &CanvasController::btnCloseTutorial);
        type.Field("btnOnlyNow", &CanvasController::btnOnlyNow);
        type.Field("btnHint", &CanvasController::btnHint);
        type.Field("notifyCompleteMission", &CanvasController::notifyCompleteMission);
        type.Field("txtComplete", &CanvasController::txtComplete);
        type.Field("notifyCareful", &CanvasController::notifyCareful);
        type.Field("iconCarefull", &CanvasController::iconCarefull);
        type.Field("btnRotateCam", &CanvasController::btnRotateCam);
        type.Method("NotifyTopDown", &CanvasController::NotifyTopDown);
        type.Method("NotifyCareful", &CanvasController::NotifyCareful);
        type.Method("RotateCam", &CanvasController::RotateCam);
        type.Method("SetDate", &CanvasController::SetDate);
        type.Method("OnlyToday", &CanvasController::OnlyToday);
    });
    TypeRegistry::Register<MenuNotice, BaseCanvas>("MenuNotice", [](auto&) {});
}

}  // namespace tollip::game
