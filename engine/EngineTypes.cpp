/*
 * Runs the engine's registration functions one after another, in a fixed sequence, the first time
 * RegisterEngineTypes is called. The functions are defined next to the code they register:
 * RegisterAnimator, for one, adds the animator system and the Animator type. A static flag makes
 * later calls return at once, so the sequence runs once per process.
 */
#include "engine/EngineTypes.h"

// Every engine file that brings types, world systems or hooks has one Register function, listed
// here in source order: the order in which they ran when they were static initialisers.

namespace tollip {

// These are declared here directly, so a name or namespace that differs from the definition shows
// up as a link error. A new function needs a declaration here and a call below; the declaration
// alone registers nothing.
void RegisterAnimator();
void RegisterAudioSource();
void RegisterAudioSystem();
void RegisterLocalize();
void RegisterInputSystem();
void RegisterEventList();
void RegisterNavMeshAgent();
void RegisterNavWorld();
void RegisterCollider();
void RegisterPhysics2D();
void RegisterRigidbody();
void RegisterPhysicsSystem();
void RegisterCamera();
void RegisterColorTweenTargets();
void RegisterLight();
void RegisterLineRenderer();
void RegisterMesh();
void RegisterMeshRenderer();
void RegisterParticleSystem();
void RegisterRenderSettings();
void RegisterRenderSystem();
void RegisterAuthoredTween();
void RegisterEase();
void RegisterTweenAnimation();
void RegisterTweenHandle();
void RegisterTweenManager();
void RegisterTweenPath();
void RegisterUiTweens();
void RegisterButton();
void RegisterCanvas();
void RegisterDropdown();
void RegisterEventSystem();
void RegisterFixedJoystick();
void RegisterGraphic();
void RegisterRectTransform();

namespace sdk {
void RegisterSdks();
}  // namespace sdk

void RegisterEngineTypes() {
    static bool registered = false;
    if (registered) {
        return;
    }
    // Set before the calls, so a registration function that came back here would return instead of
    // starting the sequence again.
    registered = true;
    RegisterAnimator();
    RegisterAudioSource();
    RegisterAudioSystem();
    RegisterLocalize();
    RegisterInputSystem();
    RegisterEventList();
    RegisterNavMeshAgent();
    RegisterNavWorld();
    RegisterCollider();
    RegisterPhysics2D();
    RegisterRigidbody();
    RegisterPhysicsSystem();
    RegisterCamera();
    RegisterColorTweenTargets();
    RegisterLight();
    RegisterLineRenderer();
    RegisterMesh();
    RegisterMeshRenderer();
    RegisterParticleSystem();
    RegisterRenderSettings();
    RegisterRenderSystem();
    sdk::RegisterSdks();
    RegisterAuthoredTween();
    RegisterEase();
    RegisterTweenAnimation();
    RegisterTweenHandle();
    RegisterTweenManager();
    RegisterTweenPath();
    RegisterUiTweens();
    RegisterButton();
    RegisterCanvas();
    RegisterDropdown();
    RegisterEventSystem();
    RegisterFixedJoystick();
    RegisterGraphic();
    RegisterRectTransform();
}

}  // namespace tollip
