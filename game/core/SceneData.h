#pragma once
// Scene flow. A run opens on the splash scene (build index 0); its SceneData waits three
// seconds and loads the home scene (build index 1) behind a loading panel that counts up the
// load's progress. The home scene holds the menu and the whole level; nothing is loaded for play.
// A death, a kill volume or the replay button loads build index 0 again, so every attempt passes
// splash, home and menu.

#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "game/core/Singletons.h"

namespace tollip {
class AsyncOperation;
}

namespace tollip::game {

enum class SceneEnum { Splash = 0, Home = 1, Ingame = 2 };

// The loader of the splash scene. Its scene object survives scene loads, with the loading panel
// (`content`, holding `txtLoading`) beneath it, so the panel can show while the splash goes.
class SceneData : public SingletonBehivour<SceneData> {
  public:
    Ref<GameObject> content;
    Ref<Text> txtLoading;

    static constexpr float kSplashSeconds = 3.0f;

    // Listens for the bus key LoadScene: publishing it with a SceneEnum loads that scene.
    void LoadScene(SceneEnum s);
    Coroutine IELoadscene(int index);

    // "Loading 45%" for progress 0.45; for progress below 0.9, so never more than 89.
    static std::string LoadingText(float progress);

    void Awake() override;
    void Start() override;

  private:
    Coroutine StartSequence();
};

}  // namespace tollip::game
