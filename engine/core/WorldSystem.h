#pragma once
// A module's share of the frame. Physics, tweens, animators, input, UI and rendering each
// register a system; every world makes one of each and calls them at their moments, in the
// order of their `order` values within a moment.

#include <functional>
#include <memory>

namespace tollip {

class GameObject;
class Scene;
class World;

class WorldSystem {
  public:
    virtual ~WorldSystem() = default;

    // After the behaviours' FixedUpdate in each fixed step: the physics step and its callbacks.
    virtual void OnFixedStep() {}
    // Before Start and Update: touches, pointer, joystick, UI pointer events, taps on colliders.
    virtual void OnInput() {}
    // After the timed sequences: tweens and delayed calls, then animators.
    virtual void OnAnimate() {}
    // After LateUpdate: drawing.
    virtual void OnRender() {}
    // A scene has just been activated (its objects awake): build what depends on its content.
    virtual void OnSceneActivated(Scene& scene) {}
    // An object is about to be freed; drop anything that points at it.
    virtual void OnObjectDestroyed(GameObject& object) {}
    // The application went to the background (true) or came back (false); after the behaviours'
    // OnApplicationPause. Platform services (SDKs) report the change of state from here.
    virtual void OnApplicationPause(bool paused) {}

    World& world() const { return *world_; }

  private:
    friend class World;
    World* world_ = nullptr;
};

struct WorldSystemFactory {
    int order = 0;
    std::function<std::unique_ptr<WorldSystem>()> make;
};

// Registers a system kind; call once per kind from a static initialiser of its module.
bool RegisterWorldSystem(int order, std::function<std::unique_ptr<WorldSystem>()> make);

}  // namespace tollip
