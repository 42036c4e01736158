#include "app/ScriptLookup.h"

#include <algorithm>
#include <vector>

#include "engine/assets/ObjectBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace tollip::app {
namespace {

// Enough paths for the author to see where the name repeats; the count says the rest.
constexpr size_t kPathsShown = 3;

}  // namespace

Named FindNamed(std::string_view name, bool includeInactive) {
    const std::vector<GameObject*> found = World::current().FindAll(name, includeInactive, kPathsShown + 1);
    const std::string quoted = "'" + std::string(name) + "'";
    if (found.size() <= 1) {
        return {.object = found.empty() ? nullptr : found.front(), .why = "no object named " + quoted};
    }
    const size_t shown = std::min(found.size(), kPathsShown);
    std::vector<std::string> paths;
    for (size_t i = 0; i < shown; ++i) {
        paths.push_back(ObjectPath(*found[i]));
    }
    std::vector<std::string> sorted = paths;
    std::sort(sorted.begin(), sorted.end());
    // Objects at one path cannot be told apart by any path: only a new name can.
    const bool alike = std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
    std::string why = quoted + " names " + (found.size() > kPathsShown ? "more than " : "") +
                      std::to_string(shown) + " objects (";
    for (size_t i = 0; i < shown; ++i) {
        why += (i > 0 ? ", " : "") + paths[i];
    }
    why += alike ? "): rename one, their paths are alike" : "): write the path of the one meant";
    return {.several = true, .why = why};
}

}  // namespace tollip::app
