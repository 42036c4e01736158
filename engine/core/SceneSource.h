#pragma once
// Where scenes come from. The world asks its scene source to fill a scene by build index; the
// asset module provides the one that reads scene files, tests may provide others.

#include <memory>
#include <string>

namespace tollip {

class Scene;

// One load in progress. Each Step does a bounded share of the work and returns the progress in
// [0, 1]; at 1 every object exists and every reference is resolved, nothing is activated yet.
class SceneLoadJob {
  public:
    virtual ~SceneLoadJob() = default;
    virtual float Step() = 0;
    virtual bool failed() const = 0;
    // What went wrong, naming the file, the line and the object.
    virtual const std::string& error() const = 0;
};

class SceneSource {
  public:
    virtual ~SceneSource() = default;
    virtual int sceneCount() const = 0;
    // Empty for an index outside the build list.
    virtual std::string sceneName(int buildIndex) const = 0;
    virtual std::unique_ptr<SceneLoadJob> BeginLoad(int buildIndex, Scene& into) = 0;
};

}  // namespace tollip
