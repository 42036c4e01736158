/*
 * Static front for scene loading that forwards to the current World. The scene count comes from
 * the World's scene source and reads 0 when there is none.
 */
#include "engine/core/SceneManager.h"

#include "engine/core/World.h"

namespace tollip {

void SceneManager::LoadScene(int buildIndex) {
    World::current().RequestLoadScene(buildIndex);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex) {
    return World::current().LoadSceneAsync(buildIndex);
}

Scene& SceneManager::GetActiveScene() {
    return World::current().activeScene();
}

int SceneManager::sceneCountInBuildSettings() {
    const SceneSource* source = World::current().sceneSource();
    return source != nullptr ? source->sceneCount() : 0;
}

}  // namespace tollip
