#pragma once
// Checking content as the loaders would read it, without running any game code: every object is
// built into a scene that is never activated, every reference resolved, and then all of it is
// destroyed again. No behaviour wakes.

#include <string>
#include <vector>

#include "engine/assets/LoadError.h"

namespace tollip {

class World;

struct ContentReport {
    int scenes = 0;
    int prefabs = 0;
    std::vector<LoadError> errors;
};

// The build list, every scene file (the build list's and every .json under scenes/) and every
// prefab file (every .json under prefabs/ and resources/) of the current content folder.
ContentReport CheckContent(World& world);

std::vector<LoadError> CheckSceneFile(World& world, const std::string& contentPath);
std::vector<LoadError> CheckPrefabFile(World& world, const std::string& contentPath);

}  // namespace tollip
