/*
 * Plays clips on an object and those below it, one frame at a time. Enabling an animator adds it
 * to the AnimatorSystem and starts a state; Play picks the clip and Bind resolves its curves to
 * objects, noting the values they have at that moment. OnAnimate then calls Advance, which moves
 * the time, writes the pose with Sample and lets FireEvents call methods on the object's
 * components. Those calls may start another state or disable animators, so playSerial_ tells a
 * running Advance that its state was replaced, and the system keeps its list steady during the
 * walk.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/anim/MaterialColorHook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/meta/TypeRegistry.h"

namespace tollip {
namespace {

// Clip time is a running sum of frame times; an event or a pass end this close ahead counts as
// reached, so that 30 frames of 1/60 s reach an event at 0.5 s on the thirtieth frame.
constexpr float kReachTolerance = 1e-4f;

AnimatorSystem* SystemOf(const Animator& animator) {
    return animator.gameObject().world().GetSystem<AnimatorSystem>();
}

// The group a property belongs to and its component within the group.
struct Slot {
    int group;
    int component;
};

// Depends on the order of ClipProperty: position, rotation and scale come first in threes, and the
// colour components follow one another. kRotationY has index 4, which gives group 1, component 1.
// Bind casts the group number to Group, so the two numberings have to match.
Slot SlotOf(ClipProperty property) {
    const int index = static_cast<int>(property);
    if (index <= static_cast<int>(ClipProperty::kScaleZ)) {
        return {index / 3, index % 3};
    }
    if (property == ClipProperty::kActive) {
        return {3, 0};
    }
    return {4, index - static_cast<int>(ClipProperty::kColorR)};
}

}  // namespace

// Enabling starts over from time 0 rather than resuming, because it goes through Play. With no
// defaultState the first clip's name is used; with no clips nothing starts.
void Animator::OnEnable() {
    if (AnimatorSystem* system = SystemOf(*this)) {
        system->Add(*this);
    }
    if (!clips.empty()) {
        const std::string& first = clips.front() ? clips.front()->name() : defaultState;
        Play(defaultState.empty() ? first : defaultState);
    }
}

void Animator::OnDisable() {
    if (AnimatorSystem* system = SystemOf(*this)) {
        system->Remove(*this);
    }
}

// Null entries are skipped, and of two clips with one name the first is found. The pointer carries
// no ownership: the clips list keeps the clip alive.
const AnimationClip* Animator::FindClip(const std::string& clipName) const {
    for (const ClipRef& clip : clips) {
        if (clip && clip->name() == clipName) {
            return clip.get();
        }
    }
    return nullptr;
}

// A result of 0 means either an unknown name or a clip of zero length.
float Animator::GetClipLength(const std::string& clipName) const {
    const AnimationClip* clip = FindClip(clipName);
    return clip != nullptr ? clip->length() : 0.0f;
}

std::vector<std::string> Animator::clipNames() const {
    std::vector<std::string> names;
    for (const ClipRef& clip : clips) {
        if (clip) {
            names.push_back(clip->name());
        }
    }
    return names;
}

void Animator::Play(const std::string& stateName) {
    ClipRef found;
    for (const ClipRef& clip : clips) {
        if (clip && clip->name() == stateName) {
            found = clip;
            break;
        }
    }
    // An unknown name leaves the current state playing.
    if (!found) {
        WarnOnce("Animator on '" + gameObject().name() + "': no state named '" + stateName + "'");
        return;
    }
    clip_ = std::move(found);
    state_ = stateName;
    time_ = 0.0f;
    // Lets the first Advance include events at time 0, which the usual rule of strictly after the
    // previous time would skip.
    startPending_ = true;
    finished_ = false;
    // Counts up even when the same clip is restarted, which a comparison of clip pointers would
    // miss.
    ++playSerial_;
    Bind();
}

// Gathers the clip's curves into one binding per object and group, because Sample writes a whole
// vector at a time. A clip that keys only rotation.y takes x and z from base. The base is read as
// the state starts, so it includes whatever the previous state left there.
void Animator::Bind() {
    bindings_.clear();
    const std::vector<ClipCurve>& curves = clip_->curves();
    for (size_t i = 0; i < curves.size(); ++i) {
        const ClipCurve& curve = curves[i];
        Transform* target = curve.path.empty() ? &transform() : transform().Find(curve.path);
        if (target == nullptr) {
            WarnOnce("Animator on '" + gameObject().name() + "': clip '" + clip_->name() + "' animates '" +
                     curve.path + "', which is not below it");
            continue;
        }
        const Slot slot = SlotOf(curve.property);
        const auto group = static_cast<Group>(slot.group);
        GameObject& object = target->gameObject();
        auto existing = std::find_if(bindings_.begin(), bindings_.end(), [&](const Binding& b) {
            return b.group == group && b.object.get() == &object;
        });
        if (existing == bindings_.end()) {
            Binding binding;
            binding.object = &object;
            binding.group = group;
            switch (group) {
                case Group::kPosition:
                    binding.base = Vec4(target->localPosition(), 0.0f);
                    break;
                case Group::kRotation:
                    binding.base = Vec4(target->localEulerAngles(), 0.0f);
                    break;
                case Group::kScale:
                    binding.base = Vec4(target->localScale(), 0.0f);
                    break;
                case Group::kActive:
                    binding.base = Vec4(object.activeSelf() ? 1.0f : 0.0f);
                    break;
                case Group::kColor: {
                    const MaterialColorAccess& access = GetMaterialColorAccess();
                    Color color = Color::White();
                    // A colour binding is made only when the hook exists and can read the object,
                    // which is why Sample calls write without testing the hook. The continue below
                    // moves on to the next curve, so no binding is added.
                    if (!access || !access.read(object, color)) {
                        WarnOnce("Animator on '" + gameObject().name() + "': clip '" + clip_->name() +
                                 "' keys the material colour of '" + object.name() +
                                 "', which has no renderer to take it");
                        continue;
                    }
                    binding.base = color.ToVec4();
                    break;
                }
            }
            bindings_.push_back(binding);
            existing = bindings_.end() - 1;
        }
        // Holds an index into the clip's curve list. A later curve for the same component replaces
        // the earlier one.
        existing->curves[slot.component] = static_cast<int>(i);
    }
}

void Animator::Sample(float time) {
    const std::vector<ClipCurve>& curves = clip_->curves();
    for (const Binding& binding : bindings_) {
        GameObject* object = binding.object.get();
        // The object may have gone since Bind; its binding is then passed over and the others
        // still apply.
        if (object == nullptr) {
            continue;
        }
        Vec4 value = binding.base;
        for (int component = 0; component < 4; ++component) {
            if (binding.curves[component] >= 0) {
                value[component] =
                    curves[static_cast<size_t>(binding.curves[component])].curve.Evaluate(time);
            }
        }
        Transform& target = object->transform();
        switch (binding.group) {
            case Group::kPosition:
                target.SetLocalPosition(Vec3(value));
                break;
            case Group::kRotation:
                target.SetLocalEulerAngles(Vec3(value));
                break;
            case Group::kScale:
                target.SetLocalScale(Vec3(value));
                break;
            case Group::kActive: {
                const bool on = value.x > 0.5f;
                // SetActive is called on a change only, not on each frame that the value stays on
                // the same side of 0.5.
                if (object->activeSelf() != on) {
                    object->SetActive(on);
                }
                break;
            }
            case Group::kColor:
                GetMaterialColorAccess().write(*object, Color{value.x, value.y, value.z, value.w});
                break;
        }
    }
}

void Animator::Advance(float delta) {
    if (!clip_) {
        return;
    }
    const ClipRef clip = clip_;  // kept while events run, should one of them replace it
    const unsigned serial = playSerial_;
    const float length = clip->length();
    float from = time_;
    // A negative speed counts as 0, so time does not run backwards.
    float to = time_ + std::max(0.0f, delta * speed);
    bool includeFrom = startPending_;
    // Cleared before events fire, as a Play called by a receiver sets it again for the new state.
    startPending_ = false;

    struct Window {
        float from;
        float to;
        bool includeFrom;
    };
    // At most seven slots go to completed passes, which leaves the eighth for the stretch in which
    // the frame ends.
    Window windows[8];
    int windowCount = 0;
    // A frame that crosses the end is split into windows. With length 1.0, time 0.9 and a step of
    // 0.25, they are 0.9 to 1.0 and 0 to 0.15, the second one including events at 0.
    if (clip->loop() && length > 0.0f) {
        while (to >= length - kReachTolerance) {
            if (windowCount < 7) {  // a frame longer than several passes fires the first few only
                windows[windowCount++] = {from, length, includeFrom};
            }
            to = std::max(0.0f, to - length);
            from = 0.0f;
            includeFrom = true;
        }
    } else if (to >= length - kReachTolerance) {
        // Time stays at the length from here on: later frames go on writing the final pose, but
        // their window starts and ends at the length and so reaches no further event.
        to = length;
        finished_ = true;
    }
    windows[windowCount++] = {from, to, includeFrom};
    // Time and pose are set before the events, so receivers see the pose this frame ends on, and a
    // Play among them does not have its new time overwritten by the old state's.
    time_ = to;
    Sample(to);
    for (int i = 0; i < windowCount; ++i) {
        if (!FireEvents(windows[i].from, windows[i].to, windows[i].includeFrom) || playSerial_ != serial) {
            return;
        }
    }
}

bool Animator::FireEvents(float from, float to, bool includeFrom) {
    // Holds the clip so that the event list outlives a receiver that calls Play.
    const ClipRef clip = clip_;
    const unsigned serial = playSerial_;
    for (const ClipEvent& event : clip->events()) {
        // Both ends shift by the tolerance, so that windows of successive frames still meet.
        const bool after = includeFrom ? event.time >= from : event.time > from + kReachTolerance;
        // An event at 0.5 fires in the window that ends at 0.5 and not in the next one, which
        // needs a time above 0.5001.
        if (!after || event.time > to + kReachTolerance) {
            continue;
        }
        Fire(event);
        // Once the state was replaced or the animator stopped running, the remaining events no
        // longer apply and are dropped; false makes Advance give up its other windows too.
        if (playSerial_ != serial || !IsAlive() || !isActiveAndEnabled()) {
            return false;
        }
    }
    return true;
}

bool Animator::Fire(const ClipEvent& event) {
    // Copied: a receiver may add components while we call it.
    std::vector<Component*> receivers;
    for (const auto& component : gameObject().components()) {
        receivers.push_back(component.get());
    }
    const Ref<Animator> self(this);
    bool received = false;
    for (Component* component : receivers) {
        const TypeInfo* type = component->typeInfo();
        const MethodInfo* method = type != nullptr ? type->FindMethod(event.method) : nullptr;
        if (method == nullptr || !component->IsAlive()) {
            continue;
        }
        // Set before the argument check, so a method that refuses the argument gives its own
        // warning and not the one about a missing receiver as well.
        received = true;
        std::string reason;
        if (!method->accepts(event.argument, reason)) {
            WarnOnce("Animator on '" + gameObject().name() + "': event '" + event.method + "' of clip '" +
                     clip_->name() + "' cannot call " + type->name + "." + event.method + ": " + reason);
            continue;
        }
        method->invoke(*component, event.argument);
        if (!self) {
            return true;
        }
    }
    if (!received) {
        WarnOnce("Animator on '" + gameObject().name() + "': event '" + event.method + "' of clip '" +
                 (clip_ ? clip_->name() : std::string()) + "' has no receiver on the object");
    }
    return received;
}

// A looping clip can meet the same problem on each pass, so a given text is logged once per
// animator, and changing state does not reset that.
void Animator::WarnOnce(const std::string& text) {
    if (warned_.insert(text).second) {
        Log::Warning(text, this);
    }
}

// ----------------------------------------------------------------------------------------------

void AnimatorSystem::Add(Animator& animator) {
    // Adding an animator twice has no effect; a second entry would advance it twice per frame.
    if (std::find(animators_.begin(), animators_.end(), &animator) == animators_.end()) {
        animators_.push_back(&animator);
    }
}

void AnimatorSystem::Remove(Animator& animator) {
    const auto found = std::find(animators_.begin(), animators_.end(), &animator);
    if (found == animators_.end()) {
        return;
    }
    if (walking_) {
        *found = nullptr;
        // Erasing during the walk would move later animators down a place and make OnAnimate miss
        // one, so the null entry waits for the clean-up after the walk.
        holes_ = true;
    } else {
        animators_.erase(found);
    }
}

void AnimatorSystem::OnAnimate() {
    const float scaled = Time::deltaTime();
    const float unscaled = Time::unscaledDeltaTime();
    walking_ = true;
    // Animators enabled during the walk wait for the next frame.
    const size_t count = animators_.size();
    // Goes by index because Add may grow the vector during the walk, which can invalidate
    // iterators.
    for (size_t i = 0; i < count; ++i) {
        if (Animator* animator = animators_[i]) {
            animator->Advance(animator->unscaledTime ? unscaled : scaled);
        }
    }
    walking_ = false;
    if (holes_) {
        animators_.erase(std::remove(animators_.begin(), animators_.end(), nullptr), animators_.end());
        holes_ = false;
    }
}

void RegisterAnimator() {
    RegisterWorldSystem(AnimatorSystem::kOrder,
                        [] { return std::unique_ptr<WorldSystem>(std::make_unique<AnimatorSystem>()); });
    TypeRegistry::Register<Animator>("Animator", [](auto& type) {
        type.Field("clips", &Animator::clips);
        type.Field("defaultState", &Animator::defaultState);
        type.Field("speed", &Animator::speed);
        type.Field("unscaledTime", &Animator::unscaledTime);
        // Registered as a method so that it can be found by name, the way Fire looks up an event's
        // method.
        type.Method("Play", &Animator::Play);
    });
}

}  // namespace tollip
