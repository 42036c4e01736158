#pragma once
// World: owns every scene object and scene of a run and drives the frame.
//
// One frame, in order:
//   1. fixed steps (0, 1 or more): Start of behaviours enabled since the last Start pass (so no
//      behaviour sees FixedUpdate before Start), FixedUpdate, then each system's OnFixedStep
//      (physics and its callbacks), then fixed-step waits;
//   2. systems' OnInput (touches, pointer, joystick, UI events, taps on colliders);
//   3. Start of newly enabled behaviours, then Update;
//   4. timed sequences: next-frame, second, real-time and condition waits;
//   5. systems' OnAnimate (tweens and delayed calls, then animators);
//   6. LateUpdate, systems' OnRender, end-of-frame waits, deferred destroys, asynchronous loads,
//      a requested scene change.
//
// There is one current world at a time; the static facades (Time, SceneManager, Object::Destroy,
// GameObject::Find, ...) act on it.

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneSource.h"
#include "engine/core/WorldSystem.h"

namespace tollip {

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    static World& current();
    static World* currentOrNull();

    // Runs one frame that lasts `unscaledDeltaSeconds` of real time.
    void Step(float unscaledDeltaSeconds);
    // Runs frames of `frameSeconds` until `seconds` of real time have passed.
    void StepSeconds(float seconds, float frameSeconds = 1.0f / 60.0f);
    void StepFrames(int frames, float frameSeconds = 1.0f / 60.0f);

    // --- objects -------------------------------------------------------------------------
    GameObject* CreateObject(std::string name, Transform* parent = nullptr, Scene* scene = nullptr);
    void Destroy(Object* object, float delaySeconds = 0.0f);
    // Destroys at once, with OnDisable and OnDestroy; not from inside that object's own hooks.
    void DestroyImmediate(Object* object);
    void MarkPersistent(GameObject& object);

    // While a construction scope is open, new objects stay asleep: no Awake, no OnEnable.
    // Closing it activates the listed roots as their active flags say. Scopes nest.
    void BeginConstruction();
    void EndConstruction(const std::vector<GameObject*>& roots);

    // Bumped whenever what a walk of the hierarchy finds may change: an object made, destroyed,
    // switched on or off, moved to another parent or place among its siblings, a component added
    // or destroyed, a behaviour enabled or disabled. Lets a system keep what it gathered from a
    // walk while the count stays the same.
    uint64_t structureVersion() const { return structureVersion_; }
    void NoteStructureChange() { ++structureVersion_; }

    // Every live object, in creation order; inactive ones included.
    std::vector<GameObject*> AllObjects() const;
    // By name, or by path from a scene root. Active objects only unless asked. The first found
    // when several bear it.
    GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
    // Every object the name or path names, at most `limit` of them, in the order Find meets them:
    // a caller that must not guess tells one object from several.
    std::vector<GameObject*> FindAll(std::string_view nameOrPath, bool includeInactive, size_t limit) const;

    // --- scenes --------------------------------------------------------------------------
    void SetSceneSource(std::unique_ptr<SceneSource> source);
    SceneSource* sceneSource() const { return sceneSource_.get(); }
    Scene& activeScene();
    Scene& persistentScene() { return *persistentScene_; }
    std::vector<Scene*> loadedScenes() const;

    // Loads at once, replacing the loaded scenes; false (with the error in `error`) when the
    // scene cannot be loaded, in which case nothing is replaced. A scene still loading
    // asynchronously is not loaded yet, so it is not replaced either: it activates when ready.
    bool LoadSceneNow(int buildIndex, std::string* error = nullptr);
    void RequestLoadScene(int buildIndex);
    std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    // The last scene error, if any load failed; empty otherwise.
    const std::string& lastSceneError() const { return lastSceneError_; }

    // An empty scene, made active; for tests and tools that build objects by hand.
    Scene& CreateEmptyScene(std::string name, int buildIndex = -1);

    // --- sequences -----------------------------------------------------------------------
    CoroutineHandle StartCoroutine(Behaviour& owner, Coroutine routine);
    void StopCoroutines(const Behaviour& owner);
    void StopCoroutine(const CoroutineHandle& handle);
    int runningCoroutineCount() const;

    // --- application ---------------------------------------------------------------------
    void SetApplicationPaused(bool paused);
    bool applicationPaused() const { return paused_; }
    // While the game is held (a full-screen ad covers it), frames and the unscaled clock go on,
    // so what covers the game keeps counting, but game time stands still: deltaTime is 0, no
    // fixed step runs, waits in game seconds wait on and the game's sound is paused.
    void SetGameHeld(bool held) { held_ = held; }
    bool gameHeld() const { return held_; }
    void Quit();
    bool quitRequested() const { return quitRequested_; }

    // --- systems -------------------------------------------------------------------------
    template <class T>
    T* GetSystem() const {
        for (const auto& system : systems_) {
            if (auto* match = dynamic_cast<T*>(system.get())) {
                return match;
            }
        }
        return nullptr;
    }

    // Calls `visit` for every enabled, active behaviour that overrides the given hook.
    template <class Visit>
    void ForEachBehaviourWithHook(HookBits hook, Visit visit) const {
        for (GameObject* object : AllObjects()) {
            if (!object->activeInHierarchy()) {
                continue;
            }
            for (const auto& component : object->components()) {
                auto* behaviour = dynamic_cast<Behaviour*>(component.get());
                if (behaviour != nullptr && behaviour->IsAlive() && behaviour->enabled() &&
                    behaviour->HasHook(hook)) {
                    visit(*behaviour);
                }
            }
        }
    }

  private:
    friend class GameObject;
    friend class Transform;
    friend class Behaviour;
    friend class Object;

    // Lifecycle.
    void OnActiveFlagChanged(GameObject& object);
    void OnParentChanged(GameObject& object);
    void RefreshActivation(GameObject& object);
    bool ParentChainActive(const GameObject& object) const;
    void Activate(GameObject& object);
    void Deactivate(GameObject& object);
    void EnableBehaviour(Behaviour& behaviour);
    void DisableBehaviour(Behaviour& behaviour);
    void OnBehaviourEnabledChanged(Behaviour& behaviour);
    void OnComponentAdded(GameObject& object, Component& component);
    static void SetSceneRecursive(GameObject& object, Scene* scene);

    // Dispatch lists keep a slot per behaviour; removal leaves a hole that is closed after the
    // list has been walked.
    struct DispatchList {
        std::vector<Behaviour*> items;
        int holes = 0;
        int walking = 0;
    };
    static void AddTo(DispatchList& list, Behaviour& behaviour, int& slot);
    static void RemoveFrom(DispatchList& list, int& slot);
    static void Compact(DispatchList& list, int Behaviour::*slot);
    template <class Call>
    void Walk(DispatchList& list, int Behaviour::*slot, Call call);

    void RunStarts();
    void RunFixedStep();
    void RunSequences(WaitKind phase);
    bool IsReady(const Coroutine::promise_type& promise, WaitKind phase) const;
    void ResumeRecord(CoroutineRecord& record);
    void PruneSequences();

    void FlushDestroys();
    void DestroyNow(GameObject& object);
    void DestroyComponentNow(Component& component);
    void SweepDead();
    void DestroyRoots(Scene& scene);
    void RemoveScenes(const std::vector<Scene*>& doomed);
    void AdvanceAsyncLoads();
    void UnloadScenesExcept(const Scene* keep, bool includeLoading = false);
    void ActivateLoadedScene(Scene& scene);
    bool FinishLoad(Scene& scene, SceneLoadJob& job, std::string* error);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* persistentScene_ = nullptr;
    Scene* activeScene_ = nullptr;
    std::unique_ptr<SceneSource> sceneSource_;

    DispatchList updates_;
    DispatchList fixedUpdates_;
    DispatchList lateUpdates_;
    DispatchList starts_;

    std::vector<std::shared_ptr<CoroutineRecord>> sequences_;

    struct PendingDestroy {
        Ref<Object> target;
        double atTime = 0.0;
    };
    std::vector<PendingDestroy> pendingDestroys_;

    std::vector<std::shared_ptr<AsyncOperation>> asyncLoads_;
    int requestedScene_ = -1;
    std::string lastSceneError_;

    std::vector<std::unique_ptr<WorldSystem>> systems_;

    size_t deadObjects_ = 0;  // destroyed, not yet freed
    uint64_t structureVersion_ = 0;
    int constructionDepth_ = 0;
    uint64_t nextInstanceId_ = 1;
    bool paused_ = false;
    bool held_ = false;
    bool quitRequested_ = false;
    World* previous_ = nullptr;
};

}  // namespace tollip
