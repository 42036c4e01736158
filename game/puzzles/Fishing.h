#pragma once
// The fishing minigame: a marker slides up and down a track on a screen panel, faster with every
// catch, and the player presses the catch button while it overlaps the target zone (a 2D trigger
// tagged "Correct"). A catch plays the octopus's catch state, shows the tick and pauses the marker
// for three lengths of that clip; a miss says "Missing!" and restarts the marker at once, and
// again a second later. For 100 coins the slow button restarts the marker 20 units a second
// slower. The catch that reaches countNeed raises onComplete and asks for the completion
// interstitial. Only the coins are saved.
//
// The behaviour sits on the marker, with a BoxCollider2D and a Rigidbody2D. The marker and the
// hook are UI elements, so "local y" is their anchored position; the marker's transform follows
// it, which is where its 2D collider meets the zone's (author the zone's transform at its
// anchored position, both under the same track).
//
// Two guards keep the game fair to the player:
//   - presses during the pause after a catch are ignored: the marker stands still in the zone
//     then, so each press would count as one more catch;
//   - the speed never drops below kMinSpeed, however often the player pays to slow down, so the
//     marker always moves; and a panel shown again restarts its marker, which closing it stopped.

#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/meta/EventList.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Graphic.h"

namespace tollip {
class Collider2D;
class RectTransform;
}  // namespace tollip

namespace tollip::game {

class Fishing : public Behaviour {
  public:
    static constexpr int kSlowCost = 100;
    static constexpr float kStartSpeed = 150.0f;
    static constexpr int kSpeedPerCatch = 5;
    static constexpr float kMaxSpeed = 300.0f;
    static constexpr float kSlowStep = 20.0f;
    // A third of the starting speed: slowing down five times from the start reaches it.
    static constexpr float kMinSpeed = 50.0f;
    static constexpr float kHookBob = 15.0f;
    static constexpr float kMissRestartSeconds = 1.0f;
    static constexpr float kCatchPauseClipLengths = 3.0f;

    Ref<GameObject> tick;         // the check mark shown after a catch
    Ref<RectTransform> lineHook;  // bobs while the marker runs
    Ref<Animator> octopus;        // plays "swim" and the catch state
    ClipRef catchOctopus;         // the catch state; its length sets the pause after a catch
    int countNeed = 4;
    Ref<Text> txtCount;   // "<catches>/<countNeed>"
    Ref<Text> txtCoin;    // the player's coins
    float posY = 300.0f;  // the marker runs between -posY and +posY
    EventList onComplete;

    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnTriggerEnter2D(Collider2D& other) override;
    void OnTriggerExit2D(Collider2D& other) override;

    // The catch button: judges the press.
    void OctopusFishing();
    // The slow button: pays kSlowCost coins and restarts the marker kSlowStep slower.
    void Slow();
    // Starts a run of the marker at the speed the catches so far give.
    void Play();

    // 150 + 5 a catch, at most 300.
    static float SpeedFor(int catches);

    float speed() const { return _speed; }
    int catches() const { return _countOctopush; }
    bool correct() const { return _correct; }
    bool pausedAfterCatch() const { return _pausedAfterCatch; }
    float markerY() const;

  private:
    void Run(float speed);
    void SetMarkerY(float y);
    void ShowCount() const;
    void ShowCoin() const;
    void StopMarker();

    float _speed = kStartSpeed;
    bool _correct = false;
    int _countOctopush = 0;
    Vec2 _posInit{0.0f};  // the hook's anchored position on the first frame
    bool _started = false;
    bool _pausedAfterCatch = false;
    TweenHandle _resume;  // the pending restart after a catch
};

}  // namespace tollip::game
