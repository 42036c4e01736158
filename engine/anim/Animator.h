#pragma once
// Animator: plays one state at a time on its object, a state being a clip named by the clip's
// name. Enabling it starts its default state from the beginning; disabled, it holds the pose it
// had. Play(state) restarts a state from its start, whatever is playing.
//
// Each frame, after the tweens, the animator advances its state, writes the keyed properties of
// its object and descendants, and fires the events whose time it passed: once per pass of the clip,
// in time order. A clip that does not loop holds its last pose at its end.
//
// Events call a registered method by name on every component of the animator's own object that has
// one; a method no component has is reported once.

#include <set>
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/core/Component.h"
#include "engine/core/WorldSystem.h"

namespace tollip {

class Animator : public Behaviour {
  public:
    std::vector<ClipRef> clips;  // the states
    std::string defaultState;    // empty: the first clip
    float speed = 1.0f;
    bool unscaledTime = false;

    void OnEnable() override;
    void OnDisable() override;

    // Starts `stateName` from its beginning; an unknown name is reported and changes nothing.
    void Play(const std::string& stateName);

    bool HasState(const std::string& stateName) const { return FindClip(stateName) != nullptr; }
    const AnimationClip* FindClip(const std::string& clipName) const;
    // Seconds; 0 when there is no such clip.
    float GetClipLength(const std::string& clipName) const;
    std::vector<std::string> clipNames() const;

    // The state playing (empty before the first), its time in the current pass, and whether a
    // state that does not loop has reached its end.
    const std::string& currentState() const { return state_; }
    float stateTime() const { return time_; }
    bool finished() const { return finished_; }

    // Moves the state on by `delta` seconds (the animator system calls this each frame).
    void Advance(float delta);

  private:
    enum class Group { kPosition, kRotation, kScale, kActive, kColor };
    struct Binding {
        Ref<GameObject> object;
        Group group = Group::kPosition;
        int curves[4] = {-1, -1, -1, -1};  // index into the clip's curves per component
        Vec4 base{0.0f};                   // the value of components the clip does not key
    };

    void Bind();
    void Sample(float time);
    // Fires events in (from, to], or [from, to] when `includeFrom`; false when one of them changed
    // the state or disabled or destroyed the animator, which ends this advance.
    bool FireEvents(float from, float to, bool includeFrom);
    bool Fire(const ClipEvent& event);
    void WarnOnce(const std::string& text);

    ClipRef clip_;
    std::string state_;
    float time_ = 0.0f;
    bool startPending_ = false;  // the next advance also fires events at time 0
    bool finished_ = false;
    unsigned playSerial_ = 0;
    std::vector<Binding> bindings_;
    std::set<std::string> warned_;
};

// The world system that advances every enabled animator, after the tweens.
class AnimatorSystem final : public WorldSystem {
  public:
    static constexpr int kOrder = 410;  // after TweenManager::kOrder

    void OnAnimate() override;
    void Add(Animator& animator);
    void Remove(Animator& animator);

  private:
    std::vector<Animator*> animators_;
    bool walking_ = false;
    bool holes_ = false;
};

}  // namespace tollip
