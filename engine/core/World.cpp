/*
 * Runs a game world: it owns the scenes, objects, systems and timed sequences and drives them one
 * frame at a time. Step advances the clock, calls the frame's phases in a fixed order, and leaves
 * deferred destruction, scene loads and the freeing of memory to the end. An object is active when
 * its own flag, its parent and its scene allow it; RefreshActivation compares that with the
 * present state, runs the behaviours' hooks and moves them on or off the dispatch lists that Step
 * walks. Removal leaves a hole in a list or a dead object in memory, cleared away in a later pass.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace tollip {

std::vector<WorldSystemFactory>& WorldSystemFactories();

namespace {
World* gCurrent = nullptr;
}  // namespace

// Worlds nest: the new one becomes current and remembers the one before, which the destructor puts
// back. They therefore have to end in the reverse order of their creation.
World::World() : previous_(gCurrent) {
    gCurrent = this;
    Time::Reset();
    auto persistent = std::make_unique<Scene>("DontDestroyOnLoad", -1);
    persistent->activated_ = true;
    persistent->persistent_ = true;
    persistentScene_ = persistent.get();
    scenes_.push_back(std::move(persistent));

    std::vector<WorldSystemFactory> factories = WorldSystemFactories();
    // Sorts a copy, so the shared list keeps its order. Factories with equal order values stay in
    // the sequence they had there, and systems_ keeps the result for all later calls.
    std::stable_sort(
        factories.begin(), factories.end(),
        [](const WorldSystemFactory& a, const WorldSystemFactory& b) { return a.order < b.order; });
    for (const WorldSystemFactory& factory : factories) {
        std::unique_ptr<WorldSystem> system = factory.make();
        // Set only after make() returns, so a system's constructor cannot use world_; it can reach
        // this world through current(), which is already set.
        system->world_ = this;
        systems_.push_back(std::move(system));
    }
}

World::~World() {
    // Tear down as a scene unload would, so behaviours see OnDisable and OnDestroy.
    asyncLoads_.clear();
    UnloadScenesExcept(nullptr, /*includeLoading=*/true);
    // The unload above passes over the persistent scene, so its roots need a call of their own.
    DestroyRoots(*persistentScene_);
    sequences_.clear();
    objects_.clear();
    // Systems go after the objects, because DestroyNow reports each destroyed object to them. The
    // current world is switched back last, so hooks run during the teardown still find this one.
    systems_.clear();
    gCurrent = previous_;
}

// Needs a living World, since the pointer is dereferenced unchecked; currentOrNull is for callers
// that may run without one.
World& World::current() {
    return *gCurrent;
}
World* World::currentOrNull() {
    return gCurrent;
}

// ----------------------------------------------------------------------------------------------
// Frame

void World::Step(float unscaledDeltaSeconds) {
    Time::State& time = Time::MutableState();
    // A negative step counts as zero, so neither clock is moved backwards by it.
    const float unscaled = std::max(0.0f, unscaledDeltaSeconds);
    time.frameCount += 1;
    time.unscaledDeltaTime = unscaled;
    time.unscaledTime += unscaled;
    // The cap and the scale touch scaled time only. With maximumDeltaTime 0.1 and timeScale 2, a
    // frame of 0.5 s adds 0.2 to time but 0.5 to unscaledTime; while held, time stands still and
    // unscaledTime goes on.
    time.deltaTime = held_ ? 0.0f : std::min(unscaled, time.maximumDeltaTime) * time.timeScale;
    time.time += time.deltaTime;

    // 1. Fixed steps catch up with scaled time.
    while (time.fixedTime + time.fixedDeltaTime <= time.time + 1e-7) {
        // Whatever is left over carries to the next frame: from zero, with a fixed step of 0.02, a
        // frame of 0.05 runs two steps and leaves 0.01. The small tolerance keeps rounding from
        // putting off a step that is exactly due. fixedDeltaTime has to be positive for the loop
        // to end.
        time.fixedTime += time.fixedDeltaTime;
        RunFixedStep();
    }

    // 2. Input and UI events.
    for (const auto& system : systems_) {
        system->OnInput();
    }

    // 3. Start, then Update.
    RunStarts();
    Walk(updates_, &Behaviour::updateSlot_, [](Behaviour& behaviour) { behaviour.Update(); });

    // 4. Timed sequences.
    RunSequences(WaitKind::kNextFrame);

    // 5. Tweens, delayed calls, animators.
    for (const auto& system : systems_) {
        system->OnAnimate();
    }

    // 6. Late update, render, end of frame.
    Walk(lateUpdates_, &Behaviour::lateUpdateSlot_, [](Behaviour& behaviour) { behaviour.LateUpdate(); });
    for (const auto& system : systems_) {
        system->OnRender();
    }
    RunSequences(WaitKind::kEndOfFrame);
    // Comes after rendering and the end-of-frame sequences, so an object passed to Destroy during
    // the frame stays alive through all of its phases.
    FlushDestroys();
    AdvanceAsyncLoads();
    if (requestedScene_ >= 0) {
        const int index = requestedScene_;
        // Cleared before the load, so that a request made by a hook while the scene is loading
        // survives and is served at the end of the next frame.
        requestedScene_ = -1;
        LoadSceneNow(index);
    }
    // Stopped and finished sequences were only marked until now; dropping them here keeps the list
    // from shrinking under a RunSequences pass of this frame.
    PruneSequences();
    SweepDead();
}

void World::StepSeconds(float seconds, float frameSeconds) {
    // Measured in unscaled time, so a held or slowed world still gets to the end. The slack keeps
    // summed rounding errors from adding a frame: 1 s in frames of 0.25 s takes four. frameSeconds
    // must be positive, or the end is never reached.
    const double end = Time::MutableState().unscaledTime + seconds - 1e-6;
    while (Time::MutableState().unscaledTime < end) {
        Step(frameSeconds);
    }
}

void World::StepFrames(int frames, float frameSeconds) {
    for (int i = 0; i < frames; ++i) {
        Step(frameSeconds);
    }
}

void World::RunFixedStep() {
    // A behaviour enabled since the last Start pass starts before its first FixedUpdate too.
    RunStarts();
    Time::State& time = Time::MutableState();
    // Covers FixedUpdate, the systems' fixed step and the sequences waiting for it, but not the
    // Start calls above.
    time.inFixedStep = true;
    Walk(fixedUpdates_, &Behaviour::fixedUpdateSlot_, [](Behaviour& behaviour) { behaviour.FixedUpdate(); });
    for (const auto& system : systems_) {
        system->OnFixedStep();
    }
    RunSequences(WaitKind::kFixedUpdate);
    time.inFixedStep = false;
}

void World::RunStarts() {
    // Start may enable further behaviours; they start in this same pass.
    while (!starts_.items.empty()) {
        std::vector<Behaviour*> batch;
        // Taking the whole list leaves an empty one to collect what Start enables, and the outer
        // loop then goes round again.
        batch.swap(starts_.items);
        starts_.holes = 0;
        for (Behaviour* behaviour : batch) {
            if (behaviour != nullptr) {
                // The slots would point into the batch, not into the new list. With -1, disabling
                // a behaviour from another's Start skips RemoveFrom, and the enabled check below
                // drops it instead.
                behaviour->startSlot_ = -1;
            }
        }
        for (Behaviour* behaviour : batch) {
            if (behaviour == nullptr || !behaviour->IsAlive() || behaviour->started_) {
                continue;
            }
            if (!behaviour->enabled_ || !behaviour->gameObject().activeInHierarchy()) {
                continue;  // queued again when it is next enabled
            }
            // Set before the call: a Start that disables and re-enables its own behaviour would
            // otherwise queue it for a second Start.
            behaviour->started_ = true;
            behaviour->Start();
        }
    }
}

// The slot is the behaviour's index in this list, or -1 when it is not in it, so adding twice has
// no effect.
void World::AddTo(DispatchList& list, Behaviour& behaviour, int& slot) {
    if (slot >= 0) {
        return;
    }
    slot = static_cast<int>(list.items.size());
    list.items.push_back(&behaviour);
}

// Leaves a null in place of the entry instead of erasing it. Erasing would shift the later
// entries, making their slots wrong and causing a walk in progress to skip one.
void World::RemoveFrom(DispatchList& list, int& slot) {
    if (slot < 0) {
        return;
    }
    // A slot pointing elsewhere would leave a dangling behaviour in the walk.
    assert(static_cast<size_t>(slot) < list.items.size() && list.items[static_cast<size_t>(slot)] != nullptr);
    list.items[static_cast<size_t>(slot)] = nullptr;
    list.holes += 1;
    slot = -1;
}

void World::Compact(DispatchList& list, int Behaviour::*slot) {
    // While a walk is running, moving entries would upset its index; the holes then wait until the
    // outermost walk of this list ends.
    if (list.holes == 0 || list.walking > 0) {
        return;
    }
    size_t kept = 0;
    for (Behaviour* behaviour : list.items) {
        if (behaviour != nullptr) {
            // Entries move forward in place and take their new index with them: A, null, C becomes
            // A, C, and C's slot goes from 2 to 1. The write position never overtakes the read
            // position.
            behaviour->*slot = static_cast<int>(kept);
            list.items[kept++] = behaviour;
        }
    }
    list.items.resize(kept);
    list.holes = 0;
}

// Goes by index, not iterator, since a call may append to the list and make it reallocate. walking
// is a counter rather than a flag, so a nested walk of the same list does not compact it under the
// outer one.
template <class Call>
void World::Walk(DispatchList& list, int Behaviour::*slot, Call call) {
    // Behaviours added while walking wait for the next walk.
    const size_t count = list.items.size();
    list.walking += 1;
    for (size_t i = 0; i < count; ++i) {
        Behaviour* behaviour = list.items[i];
        if (behaviour != nullptr) {
            call(*behaviour);
        }
    }
    assert(list.walking > 0);
    list.walking -= 1;
    Compact(list, slot);
}

// ----------------------------------------------------------------------------------------------
// Objects and lifecycle

GameObject* World::CreateObject(std::string name, Transform* parent, Scene* scene) {
    auto object = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* raw = object.get();
    auto transform = std::unique_ptr<Transform>(new Transform());
    transform->gameObject_ = raw;
    raw->transform_ = transform.get();
    raw->components_.push_back(std::move(transform));
    // Objects made between BeginConstruction and EndConstruction stay inactive, so no Awake runs
    // on a half-built hierarchy.
    raw->asleep_ = constructionDepth_ > 0;
    objects_.push_back(std::move(object));

    if (parent != nullptr) {
        // The parent decides the scene here and the scene argument is ignored. Only objects
        // without a parent are entered in a scene's roots_.
        raw->scene_ = parent->gameObject().scene_;
        raw->transform_->parent_ = parent;
        parent->children_.push_back(raw->transform_);
    } else {
        raw->scene_ = scene != nullptr ? scene : &activeScene();
        raw->scene_->roots_.push_back(raw);
    }
    NoteStructureChange();
    // The object holds just its transform at this point, so becoming active runs no behaviour
    // hooks yet.
    RefreshActivation(*raw);
    return raw;
}

// One level is enough: the parent's activeInHierarchy_ already sums up everything above it. A root
// depends on its scene instead, which keeps objects of a scene that is still loading switched off.
bool World::ParentChainActive(const GameObject& object) const {
    if (object.asleep_) {
        return false;
    }
    const Transform* parent = object.transform_->parent_;
    if (parent != nullptr) {
        return parent->gameObject().activeInHierarchy_;
    }
    return object.scene_ != nullptr && object.scene_->activated_;
}

// Acts only when the wanted state differs from the present one, so repeated calls do nothing.
// Activate and Deactivate call it for each child, which is how a change travels down the
// hierarchy.
void World::RefreshActivation(GameObject& object) {
    if (!object.IsAlive()) {
        return;
    }
    const bool shouldBeActive = object.activeSelf_ && ParentChainActive(object);
    if (shouldBeActive && !object.activeInHierarchy_) {
        Activate(object);
    } else if (!shouldBeActive && object.activeInHierarchy_) {
        Deactivate(object);
    }
}

void World::OnActiveFlagChanged(GameObject& object) {
    RefreshActivation(object);
}

// The object and everything below it take over the new parent's scene. An object left without a
// parent keeps the scene it had.
void World::OnParentChanged(GameObject& object) {
    const Transform* parent = object.transform_->parent_;
    if (parent != nullptr && parent->gameObject().scene_ != object.scene_) {
        SetSceneRecursive(object, parent->gameObject().scene_);
    }
}

void World::Activate(GameObject& object) {
    // Set before any hook runs, so that a component added by an Awake finds the object active and
    // gets its own Awake from OnComponentAdded.
    object.activeInHierarchy_ = true;
    NoteStructureChange();
    // Copies: a hook may add components or children, which then activate on their own.
    std::vector<Behaviour*> behaviours;
    for (const auto& component : object.components_) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
            behaviours.push_back(behaviour);
        }
    }
    for (Behaviour* behaviour : behaviours) {
        if (!object.activeInHierarchy_) {
            return;  // a hook switched the object off again
        }
        if (!behaviour->IsAlive()) {
            continue;
        }
        if (!behaviour->awoken_) {
            // Marked before the call, so an Awake that switches the object off and on again is not
            // entered twice. Later activations skip Awake and go straight to OnEnable.
            behaviour->awoken_ = true;
            behaviour->Awake();
        }
        // Checked again because Awake may have disabled the behaviour or switched the object off.
        // Each behaviour gets Awake and OnEnable together, before the next one's Awake.
        if (behaviour->enabled_ && object.activeInHierarchy_) {
            EnableBehaviour(*behaviour);
        }
    }
    const std::vector<Transform*> children = object.transform_->children_;
    for (Transform* child : children) {
        if (!object.activeInHierarchy_) {
            return;
        }
        // A hook may have moved the child to another parent since the copy was made; it then
        // follows that parent's state.
        if (child->parent_ == object.transform_) {
            RefreshActivation(child->gameObject());
        }
    }
}

void World::Deactivate(GameObject& object) {
    object.activeInHierarchy_ = false;
    NoteStructureChange();
    std::vector<Behaviour*> behaviours;
    for (const auto& component : object.components_) {
        if (auto* behaviour = dynamic_cast<Behaviour*>(component.get())) {
            behaviours.push_back(behaviour);
        }
    }
    for (Behaviour* behaviour : behaviours) {
        // Switching the object off ends the sequences of all its behaviours, disabled ones
        // included. Disabling a single behaviour goes through OnBehaviourEnabledChanged and leaves
        // its sequences running.
        StopCoroutines(*behaviour);
        if (behaviour->IsAlive()) {
            DisableBehaviour(*behaviour);
        }
    }
    const std::vector<Transform*> children = object.transform_->children_;
    for (Transform* child : children) {
        if (child->parent_ == object.transform_) {
            // The child sees its parent inactive and follows. Its activeSelf_ is left alone, so it
            // comes back when the parent does.
            RefreshActivation(child->gameObject());
        }
    }
}

// enabledCalled_ pairs the hooks: there is no second OnEnable without an OnDisable in between, and
// no OnDisable without an OnEnable before it.
void World::EnableBehaviour(Behaviour& behaviour) {
    if (behaviour.enabledCalled_) {
        return;
    }
    behaviour.enabledCalled_ = true;
    if (behaviour.HasHook(kHookUpdate)) {
        // A behaviour enabled during the Update walk lands behind the count that walk took at its
        // start, so its first Update comes in the next frame.
        AddTo(updates_, behaviour, behaviour.updateSlot_);
    }
    if (behaviour.HasHook(kHookFixedUpdate)) {
        AddTo(fixedUpdates_, behaviour, behaviour.fixedUpdateSlot_);
    }
    if (behaviour.HasHook(kHookLateUpdate)) {
        AddTo(lateUpdates_, behaviour, behaviour.lateUpdateSlot_);
    }
    // Queued only until Start has run once; one disabled before then leaves the queue and joins it
    // again when next enabled.
    if (!behaviour.started_ && behaviour.HasHook(kHookStart)) {
        AddTo(starts_, behaviour, behaviour.startSlot_);
    }
    // Called last, with the flag and lists already set, so an OnEnable that disables its own
    // behaviour is fully undone by DisableBehaviour.
    behaviour.OnEnable();
}

void World::DisableBehaviour(Behaviour& behaviour) {
    if (!behaviour.enabledCalled_) {
        return;
    }
    behaviour.enabledCalled_ = false;
    // No need to ask which hooks the behaviour has: a list it never joined left its slot at -1,
    // and RemoveFrom returns at once.
    RemoveFrom(updates_, behaviour.updateSlot_);
    RemoveFrom(fixedUpdates_, behaviour.fixedUpdateSlot_);
    RemoveFrom(lateUpdates_, behaviour.lateUpdateSlot_);
    RemoveFrom(starts_, behaviour.startSlot_);
    behaviour.OnDisable();
}

void World::OnBehaviourEnabledChanged(Behaviour& behaviour) {
    NoteStructureChange();
    // On an inactive object nothing is called now; Activate reads enabled_ when the object is
    // switched on.
    if (!behaviour.gameObject().activeInHierarchy_) {
        return;
    }
    if (behaviour.enabled_) {
        EnableBehaviour(behaviour);
    } else {
        DisableBehaviour(behaviour);
    }
}

void World::OnComponentAdded(GameObject& object, Component& component) {
    NoteStructureChange();
    auto* behaviour = dynamic_cast<Behaviour*>(&component);
    // A behaviour added to an inactive object gets its Awake later, from Activate. On an active
    // one Awake and OnEnable run at once, while Start waits for the next RunStarts.
    if (behaviour == nullptr || !object.activeInHierarchy_) {
        return;
    }
    behaviour->awoken_ = true;
    behaviour->Awake();
    if (behaviour->IsAlive() && behaviour->enabled_ && object.activeInHierarchy_) {
        EnableBehaviour(*behaviour);
    }
}

void World::BeginConstruction() {
    constructionDepth_ += 1;
}

// Constructions may nest, and only the outermost end wakes anything. An inner call returns without
// using its roots, so those objects become active through a root given to the outermost call or by
// a later refresh.
void World::EndConstruction(const std::vector<GameObject*>& roots) {
    constructionDepth_ = std::max(0, constructionDepth_ - 1);
    if (constructionDepth_ > 0) {
        return;
    }
    // All objects are woken before the first root is refreshed, so that once hooks begin to run,
    // none is held back by asleep_.
    for (const auto& object : objects_) {
        object->asleep_ = false;
    }
    NoteStructureChange();
    for (GameObject* root : roots) {
        if (root != nullptr && root->IsAlive()) {
            RefreshActivation(*root);
        }
    }
}

void World::MarkPersistent(GameObject& object) {
    // Moves the whole hierarchy, not just the object asked for, because a scene lists only the
    // tops of its hierarchies and a child shares its parent's scene.
    GameObject& top = object.transform_->root().gameObject();
    if (top.scene_ == persistentScene_) {
        return;
    }
    if (top.scene_ != nullptr) {
        std::erase(top.scene_->roots_, &top);
    }
    persistentScene_->roots_.push_back(&top);
    SetSceneRecursive(top, persistentScene_);
}

std::vector<GameObject*> World::AllObjects() const {
    std::vector<GameObject*> all;
    all.reserve(objects_.size());
    for (const auto& object : objects_) {
        // Destroyed objects remain in objects_ until SweepDead frees them, so they are filtered
        // out here.
        if (object->IsAlive()) {
            all.push_back(object.get());
        }
    }
    return all;
}

namespace {

// Offers `take` every descendant of `from` along `path` (names split by '/'), in the order
// Transform::Find meets them; false once `take` wants no more.
template <class Take>
bool CollectAlongPath(const Transform& from, std::string_view path, const Take& take) {
    const size_t slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : from.children()) {
        if (child->gameObject().name() != head) {
            continue;
        }
        // For the path Arm/Hand, each child named Arm is searched for children named Hand.
        // Siblings of the same name are all tried, so an Arm without a Hand does not hide a later
        // one that has it.
        const bool more = slash == std::string_view::npos
                              ? take(child->gameObject())
                              : CollectAlongPath(*child, path.substr(slash + 1), take);
        if (!more) {
            return false;
        }
    }
    return true;
}

}  // namespace

GameObject* World::Find(std::string_view nameOrPath, bool includeInactive) const {
    const std::vector<GameObject*> found = FindAll(nameOrPath, includeInactive, 1);
    return found.empty() ? nullptr : found.front();
}

std::vector<GameObject*> World::FindAll(std::string_view nameOrPath, bool includeInactive,
                                        size_t limit) const {
    std::vector<GameObject*> found;
    // False once enough are found, which ends the search.
    const auto take = [&](GameObject& object) {
        if (object.IsAlive() && (includeInactive || object.activeInHierarchy())) {
            found.push_back(&object);
        }
        return found.size() < limit;
    };
    // Needed because take adds an object before it compares the count, so a limit of 0 would still
    // return one.
    if (limit == 0) {
        return found;
    }
    const size_t slash = nameOrPath.find('/');
    // A path starts at the roots of the activated scenes. A plain name matches at any depth
    // instead and gives objects in the order they were created.
    if (slash != std::string_view::npos) {
        const std::string_view head = nameOrPath.substr(0, slash);
        for (const auto& scene : scenes_) {
            if (!scene->activated_) {
                continue;
            }
            for (GameObject* root : scene->roots_) {
                if (root->name() == head &&
                    !CollectAlongPath(root->transform(), nameOrPath.substr(slash + 1), take)) {
                    return found;
                }
            }
        }
        return found;
    }
    for (const auto& object : objects_) {
        if (object->name() == nameOrPath && object->scene_ != nullptr && object->scene_->activated_ &&
            !take(*object)) {
            break;
        }
    }
    return found;
}

// Queues the object; it stays alive until FlushDestroys at the end of a frame. The delay runs in
// scaled time: asked for at time 10 with a delay of 2, it is due once time reaches 12, and holding
// the world puts it off.
void World::Destroy(Object* object, float delaySeconds) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (dynamic_cast<Transform*>(object) != nullptr) {
        Log::Error("Destroying the transform component is not permitted; destroy its scene object instead.",
                   object);
        return;
    }
    if (delaySeconds <= 0.0f) {
        // Drops repeated requests without delay. A delayed request does not set the flag, so an
        // immediate one made afterwards is still accepted and comes first.
        if (object->destroyRequested_) {
            return;
        }
        object->destroyRequested_ = true;
    }
    pendingDestroys_.push_back(
        {Ref<Object>(object), Time::MutableState().time + std::max(0.0f, delaySeconds)});
}

void World::FlushDestroys() {
    const double now = Time::MutableState().time;
    std::vector<PendingDestroy> due;
    std::vector<PendingDestroy> later;
    for (PendingDestroy& pending : pendingDestroys_) {
        (pending.atTime <= now + 1e-9 ? due : later).push_back(std::move(pending));
    }
    // Put back before anything is destroyed, so a Destroy called from an OnDestroy joins this list
    // and waits for the next flush.
    pendingDestroys_ = std::move(later);
    for (const PendingDestroy& pending : due) {
        // Looked up at its turn, because an earlier entry, such as the object's parent, may
        // already have taken this one with it.
        if (Object* object = pending.target.get()) {
            DestroyImmediate(object);
        }
    }
}

void World::DestroyImmediate(Object* object) {
    if (object == nullptr || !object->IsAlive()) {
        return;
    }
    if (auto* gameObject = dynamic_cast<GameObject*>(object)) {
        DestroyNow(*gameObject);
        // Frees memory once more than half of the objects are dead: 6 of 10 triggers a sweep, 5 do
        // not. Sweeping at each call would go through the whole list for every object destroyed.
        if (deadObjects_ * 2 > objects_.size()) {
            SweepDead();
        }
    } else if (auto* component = dynamic_cast<Component*>(object)) {
        DestroyComponentNow(*component);
    }
}

void World::DestroyComponentNow(Component& component) {
    if (dynamic_cast<Transform*>(&component) != nullptr) {
        return;
    }
    if (auto* behaviour = dynamic_cast<Behaviour*>(&component)) {
        StopCoroutines(*behaviour);
        DisableBehaviour(*behaviour);
        // OnDestroy goes only to behaviours that had their Awake. The component is marked dead
        // after its hooks, so they still see it alive.
        if (behaviour->awoken_) {
            behaviour->OnDestroy();
        }
    }
    component.MarkDead();
    GameObject& owner = component.gameObject();
    auto& list = owner.components_;
    const auto it =
        std::find_if(list.begin(), list.end(), [&component](const auto& c) { return c.get() == &component; });
    if (it != list.end()) {
        // Taken out of the list first and freed at the end of this block, so its destructor runs
        // when the owner no longer lists it. Unlike a destroyed object, it does not wait for
        // SweepDead.
        std::unique_ptr<Component> doomed = std::move(*it);
        list.erase(it);
    }
    NoteStructureChange();
}

void World::DestroyNow(GameObject& object) {
    if (!object.IsAlive()) {
        return;
    }
    // Switch the whole hierarchy off first (OnDisable), then OnDestroy from the top down.
    if (object.activeInHierarchy_) {
        // Cleared so that a refresh caused by an OnDisable hook does not switch the object on
        // again.
        object.activeSelf_ = false;
        Deactivate(object);
    }
    std::vector<GameObject*> hierarchy;
    std::vector<GameObject*> pending{&object};
    while (!pending.empty()) {
        GameObject* next = pending.back();
        pending.pop_back();
        hierarchy.push_back(next);
        const auto& children = next->transform_->children_;
        // Pushed in reverse because the stack hands back the last one first. For A with children B
        // and C, and D below B, the order is A, B, D, C.
        for (auto child = children.rbegin(); child != children.rend(); ++child) {
            pending.push_back(&(*child)->gameObject());
        }
    }
    for (GameObject* member : hierarchy) {
        for (const auto& component : member->components_) {
            auto* behaviour = dynamic_cast<Behaviour*>(component.get());
            if (behaviour != nullptr && behaviour->IsAlive() && behaviour->awoken_) {
                StopCoroutines(*behaviour);
                behaviour->OnDestroy();
            }
        }
    }
    // Only the top is detached, since the rest of the hierarchy dies with it. This comes after the
    // OnDestroy calls, which still see the parent.
    object.transform_->DetachFromParent();
    for (GameObject* member : hierarchy) {
        for (const auto& system : systems_) {
            // Systems are told while the object and its components are still marked alive.
            system->OnObjectDestroyed(*member);
        }
        for (const auto& component : member->components_) {
            component->MarkDead();
        }
        member->MarkDead();
    }
    NoteStructureChange();
    // Only counted here; the memory stays until SweepDead.
    deadObjects_ += hierarchy.size();
}

void World::SweepDead() {
    // Freed in one pass: erasing each object as it died made unloading a large scene quadratic.
    if (deadObjects_ == 0) {
        return;
    }
    deadObjects_ = 0;
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& object) { return !object->IsAlive(); });
}

void World::DestroyRoots(Scene& scene) {
    // Handles, not pointers: a root's OnDestroy may destroy another root.
    const std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
    for (const Ref<GameObject>& root : roots) {
        if (GameObject* object = root.get()) {
            DestroyNow(*object);
        }
    }
}

// ----------------------------------------------------------------------------------------------
// Scenes

Scene& World::activeScene() {
    // Made on demand, so callers always get a scene, even right after the active one was unloaded.
    if (activeScene_ == nullptr) {
        CreateEmptyScene("Untitled");
    }
    return *activeScene_;
}

std::vector<Scene*> World::loadedScenes() const {
    std::vector<Scene*> loaded;
    for (const auto& scene : scenes_) {
        // Scenes still loading are left out; the persistent scene is activated from the start and
        // therefore included.
        if (scene->activated_) {
            loaded.push_back(scene.get());
        }
    }
    return loaded;
}

Scene& World::CreateEmptyScene(std::string name, int buildIndex) {
    auto scene = std::make_unique<Scene>(std::move(name), buildIndex);
    scene->activated_ = true;
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    // The new scene becomes the active one at once, and the scenes already loaded stay, unlike in
    // ActivateLoadedScene.
    activeScene_ = raw;
    return *raw;
}

void World::SetSceneSource(std::unique_ptr<SceneSource> source) {
    sceneSource_ = std::move(source);
}

void World::UnloadScenesExcept(const Scene* keep, bool includeLoading) {
    // A scene still loading in the background is not loaded yet, so it is not unloaded either.
    std::vector<Scene*> doomed;
    for (const auto& scene : scenes_) {
        if (scene.get() != keep && !scene->persistent_ && (includeLoading || scene->activated_)) {
            doomed.push_back(scene.get());
        }
    }
    // Gathered first and destroyed afterwards, since OnDestroy hooks may add scenes while the list
    // is being read.
    for (Scene* scene : doomed) {
        DestroyRoots(*scene);
    }
    RemoveScenes(doomed);
}

// The callers destroy the scenes' roots first, because objects hold plain pointers to their scene.
// Clearing activeScene_ lets activeScene() make a new one instead of using a freed scene.
void World::RemoveScenes(const std::vector<Scene*>& doomed) {
    std::erase_if(scenes_, [&doomed](const std::unique_ptr<Scene>& scene) {
        return std::find(doomed.begin(), doomed.end(), scene.get()) != doomed.end();
    });
    if (activeScene_ != nullptr && std::find(doomed.begin(), doomed.end(), activeScene_) != doomed.end()) {
        activeScene_ = nullptr;
    }
    SweepDead();
}

bool World::FinishLoad(Scene& scene, SceneLoadJob& job, std::string* error) {
    float progress = 0.0f;
    // Does in one call the work that AdvanceAsyncLoads spreads over frames. The job must reach 1.0
    // or fail for the loop to end.
    while (progress < 1.0f && !job.failed()) {
        progress = job.Step();
    }
    if (job.failed()) {
        lastSceneError_ = job.error();
        if (error != nullptr) {
            *error = job.error();
        }
        return false;
    }
    return true;
}

void World::ActivateLoadedScene(Scene& scene) {
    // The old scenes go first, so their OnDestroy hooks run before any Awake of the new scene.
    UnloadScenesExcept(&scene);
    activeScene_ = &scene;
    // Must be set before the roots are refreshed: ParentChainActive reads it, and without it they
    // would stay off.
    scene.activated_ = true;
    const std::vector<Ref<GameObject>> roots(scene.roots_.begin(), scene.roots_.end());
    for (const Ref<GameObject>& root : roots) {
        if (GameObject* object = root.get()) {
            RefreshActivation(*object);
        }
    }
    for (const auto& system : systems_) {
        // Systems hear of the scene after its Awake and OnEnable hooks; the Start calls follow in
        // the next RunStarts.
        system->OnSceneActivated(scene);
    }
}

bool World::LoadSceneNow(int buildIndex, std::string* error) {
    if (sceneSource_ == nullptr || buildIndex < 0 || buildIndex >= sceneSource_->sceneCount()) {
        lastSceneError_ = "Scene with build index " + std::to_string(buildIndex) +
                          " couldn't be loaded because it is not in the build list";
        Log::Error(lastSceneError_);
        if (error != nullptr) {
            *error = lastSceneError_;
        }
        return false;
    }
    auto scene = std::make_unique<Scene>(sceneSource_->sceneName(buildIndex), buildIndex);
    Scene* raw = scene.get();
    scenes_.push_back(std::move(scene));
    std::unique_ptr<SceneLoadJob> job = sceneSource_->BeginLoad(buildIndex, *raw);
    if (!FinishLoad(*raw, *job, error)) {
        Log::Error(lastSceneError_);
        // Clears away what the failed load had built. The scenes loaded before are untouched,
        // since they are unloaded only on activation.
        DestroyRoots(*raw);
        RemoveScenes({raw});
        return false;
    }
    ActivateLoadedScene(*raw);
    return true;
}

void World::RequestLoadScene(int buildIndex) {
    // Only noted here and carried out at the end of Step, so the running frame finishes in the old
    // scene. Of several requests in a frame the last one counts.
    requestedScene_ = buildIndex;
}

std::shared_ptr<AsyncOperation> World::LoadSceneAsync(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    operation->buildIndex_ = buildIndex;
    if (sceneSource_ == nullptr || buildIndex < 0 || buildIndex >= sceneSource_->sceneCount()) {
        lastSceneError_ = "Scene with build index " + std::to_string(buildIndex) +
                          " couldn't be loaded because it is not in the build list";
        Log::Error(lastSceneError_);
        // The caller gets an operation that is already done and failed rather than a null pointer,
        // so it can be checked like any other.
        operation->failed_ = true;
        operation->done_ = true;
        return operation;
    }
    auto scene = std::make_unique<Scene>(sceneSource_->sceneName(buildIndex), buildIndex);
    operation->scene_ = scene.get();
    scenes_.push_back(std::move(scene));
    operation->job_ = sceneSource_->BeginLoad(buildIndex, *operation->scene_);
    asyncLoads_.push_back(operation);
    return operation;
}

void World::AdvanceAsyncLoads() {
    // One share of work per load per frame; progress stops at 0.9 until activation is allowed.
    std::vector<std::shared_ptr<AsyncOperation>> loads = asyncLoads_;
    for (const auto& operation : loads) {
        if (operation->done_) {
            continue;
        }
        SceneLoadJob& job = *operation->job_;
        float jobProgress = 1.0f;
        // At 0.9 the job has finished and must not be stepped again; jobProgress keeps its 1.0 and
        // only the activation is outstanding.
        if (operation->progress_ < 0.9f) {
            jobProgress = job.Step();
        }
        if (job.failed()) {
            lastSceneError_ = job.error();
            Log::Error(lastSceneError_);
            Scene* scene = operation->scene_;
            DestroyRoots(*scene);
            RemoveScenes({scene});
            operation->scene_ = nullptr;
            operation->failed_ = true;
            operation->done_ = true;
            operation->job_.reset();
            continue;
        }
        // The job's own progress is scaled down: 0.5 shows as 0.45 and 1.0 as 0.9. The final 1.0
        // is set once the scene has been activated.
        operation->progress_ = std::min(0.9f, 0.9f * jobProgress);
        if (jobProgress >= 1.0f && operation->allowSceneActivation) {
            operation->job_.reset();
            ActivateLoadedScene(*operation->scene_);
            operation->progress_ = 1.0f;
            operation->done_ = true;
        }
    }
    std::erase_if(asyncLoads_,
                  [](const std::shared_ptr<AsyncOperation>& operation) { return operation->done_; });
}

// ----------------------------------------------------------------------------------------------
// Timed sequences

CoroutineHandle World::StartCoroutine(Behaviour& owner, Coroutine routine) {
    if (!routine.valid()) {
        return {};
    }
    auto record = std::make_shared<CoroutineRecord>();
    record->root = routine.Release();
    record->owner = &owner;
    record->ownerObject = &owner.gameObject();
    // Entered before the first resume, so a routine that stops its owner's coroutines straight
    // away is found. That resume runs the routine up to its first wait before this method returns.
    sequences_.push_back(record);
    ResumeRecord(*record);
    return CoroutineHandle(record);
}

void World::ResumeRecord(CoroutineRecord& record) {
    const Coroutine::Handle leaf = record.Leaf();
    if (!leaf || leaf.done()) {
        record.finished = true;
        return;
    }
    // Resuming a sequence from inside itself would resume a coroutine that is not suspended.
    assert(!record.running);
    record.running = true;
    // One resume may start a nested sequence or end one; either way the next sequence in the
    // chain runs now, in this loop, as if control had passed to it directly.
    Coroutine::Handle current = leaf;
    while (current) {
        current.resume();
        Coroutine::promise_type& promise = current.promise();
        // A finished sequence hands over to its parent, a newly awaited one runs next, and any
        // other suspension ends the loop. If an outer sequence awaits an inner one that ends
        // without waiting, this call runs outer, inner, outer.
        if (current.done()) {
            current = promise.parent;
        } else if (promise.childPending) {
            promise.childPending = false;
            current = promise.child;
        } else {
            current = {};
        }
    }
    record.running = false;
    if (record.root.done()) {
        record.finished = true;
    }
}

bool World::IsReady(const Coroutine::promise_type& promise, WaitKind phase) const {
    const Time::State& time = Time::MutableState();
    // These two waits ignore the frame number, so a sequence that starts waiting for the end of
    // the frame during Update resumes in that same frame.
    if (phase == WaitKind::kEndOfFrame || phase == WaitKind::kFixedUpdate) {
        return promise.wait == phase;
    }
    // Keeps a sequence that was suspended earlier in this frame from resuming again in the same
    // frame.
    const bool laterFrame = time.frameCount > promise.suspendedOnFrame;
    switch (promise.wait) {
        case WaitKind::kNone:
        case WaitKind::kNextFrame:
            return laterFrame;
        case WaitKind::kSeconds:
            // Follows scaled time and so stops while the world is held; kRealtimeSeconds below
            // goes on regardless.
            return laterFrame && time.time + 1e-7 >= promise.resumeAt;
        case WaitKind::kRealtimeSeconds:
            return laterFrame && time.unscaledTime + 1e-7 >= promise.resumeAt;
        case WaitKind::kUntil:
            return laterFrame && promise.condition && promise.condition();
        case WaitKind::kWhile:
            // Without a condition this wait ends in the next frame, whereas kUntil without one is
            // never ready.
            return laterFrame && !(promise.condition && promise.condition());
        default:
            return false;
    }
}

void World::RunSequences(WaitKind phase) {
    // Sequences started during the pass lie beyond this count; they have already run to their
    // first wait.
    const size_t count = sequences_.size();
    for (size_t i = 0; i < count && i < sequences_.size(); ++i) {
        // Holds its own reference, because the resumed routine may start others and make the
        // vector reallocate.
        const std::shared_ptr<CoroutineRecord> record = sequences_[i];
        if (record->finished || record->stopRequested || record->running) {
            continue;
        }
        const Coroutine::Handle leaf = record->Leaf();
        if (!leaf || leaf.done()) {
            record->finished = true;
            continue;
        }
        if (IsReady(leaf.promise(), phase)) {
            ResumeRecord(*record);
        }
    }
}

void World::PruneSequences() {
    std::erase_if(sequences_, [](const std::shared_ptr<CoroutineRecord>& record) {
        // A record that is still running is kept, since its coroutine is in the middle of a
        // resume; a later prune takes it.
        return !record->running && (record->finished || record->stopRequested);
    });
}

void World::StopCoroutines(const Behaviour& owner) {
    for (const auto& record : sequences_) {
        if (record->owner == &owner) {
            // Only marks the records, so it may be called from within a RunSequences pass without
            // changing the list. PruneSequences drops them at the end of the frame.
            record->stopRequested = true;
        }
    }
}

void World::StopCoroutine(const CoroutineHandle& handle) {
    if (const auto record = handle.Lock()) {
        record->stopRequested = true;
    }
}

int World::runningCoroutineCount() const {
    int count = 0;
    for (const auto& record : sequences_) {
        // Stopped and finished records can still be in the list until the next prune and do not
        // count.
        if (!record->finished && !record->stopRequested) {
            count += 1;
        }
    }
    return count;
}

// ----------------------------------------------------------------------------------------------
// Application

void World::SetApplicationPaused(bool paused) {
    // Hooks hear about changes only. Step does not look at paused_; it is held_ that stops scaled
    // time.
    if (paused_ == paused) {
        return;
    }
    paused_ = paused;
    ForEachBehaviourWithHook(kHookApplication,
                             [paused](Behaviour& behaviour) { behaviour.OnApplicationPause(paused); });
    for (const auto& system : systems_) {
        system->OnApplicationPause(paused);
    }
}

void World::Quit() {
    // However often it is called, OnApplicationQuit goes out once. Nothing is torn down here; that
    // is left to the destructor.
    if (quitRequested_) {
        return;
    }
    quitRequested_ = true;
    ForEachBehaviourWithHook(kHookApplication, [](Behaviour& behaviour) { behaviour.OnApplicationQuit(); });
}

// Changes only the scene pointers. Moving a root from one scene's roots_ to another's is up to the
// caller, as MarkPersistent does.
void World::SetSceneRecursive(GameObject& object, Scene* scene) {
    object.scene_ = scene;
    for (Transform* child : object.transform_->children_) {
        SetSceneRecursive(child->gameObject(), scene);
    }
}

}  // namespace tollip
