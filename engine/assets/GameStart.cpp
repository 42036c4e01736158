/*
 * Brings a world to its first scene: makes sure there is a content folder and a scene source, then
 * loads build index 0, stopping with a message at the first step that fails.
 */
#include "engine/assets/GameStart.h"

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/World.h"

namespace tollip {

bool StartGame(World& world, std::string& error) {
    if (Assets::ContentRoot().empty()) {
        error = "no content folder is set";
        return false;
    }
    if (world.sceneSource() == nullptr) {
        std::vector<LoadError> errors;
        std::unique_ptr<ContentSceneSource> source = ContentSceneSource::Open(errors);
        if (source == nullptr) {
            error = JoinErrors(errors);
            return false;
        }
        world.SetSceneSource(std::move(source));
    }
    // Also covers a source the world already had.
    if (world.sceneSource()->sceneCount() == 0) {
        error = "build.json lists no scenes";
        return false;
    }
    return world.LoadSceneNow(0, &error);
}

}  // namespace tollip
