#pragma once
// Scene loading by build index.
//
// LoadScene replaces every loaded scene (but the one that survives loads) at the end of the
// frame. LoadSceneAsync loads in the background of the frames that follow, reporting progress
// from 0 to 0.9; it holds there while allowSceneActivation is false, then replaces the loaded
// scenes at the end of the frame in which it is allowed, and reads progress 1 and isDone.

#include <memory>
#include <string>

namespace tollip {

class Scene;
class SceneLoadJob;

class AsyncOperation {
  public:
    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    bool allowSceneActivation = true;

  private:
    friend class World;
    int buildIndex_ = -1;
    float progress_ = 0.0f;
    bool done_ = false;
    bool failed_ = false;
    std::unique_ptr<SceneLoadJob> job_;
    Scene* scene_ = nullptr;
};

class SceneManager {
  public:
    static void LoadScene(int buildIndex);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex);
    static Scene& GetActiveScene();
    static int sceneCountInBuildSettings();
};

}  // namespace tollip
