#pragma once
// Scene: a set of root scene objects loaded together, by build index. The world also keeps one
// scene that never unloads, for objects marked to survive scene loads.

#include <string>
#include <vector>

namespace tollip {

class GameObject;

class Scene {
  public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }

    // Loaded scenes take part in the frame. A scene that is still loading holds its objects
    // inactive until it is activated.
    bool isLoaded() const { return activated_; }

    // Root objects in file order (then in order of creation).
    const std::vector<GameObject*>& GetRootGameObjects() const { return roots_; }
    int rootCount() const { return static_cast<int>(roots_.size()); }

  private:
    friend class World;
    friend class Transform;
    friend class GameObject;
    std::string name_;
    int buildIndex_ = -1;
    bool activated_ = false;
    bool persistent_ = false;
    std::vector<GameObject*> roots_;
};

}  // namespace tollip
