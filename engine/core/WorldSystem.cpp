/*
 * Keeps the process-wide list of system factories, built on first use so that static initialisers
 * in any module can add to it.
 */
#include "engine/core/WorldSystem.h"

#include <vector>

namespace tollip {

std::vector<WorldSystemFactory>& WorldSystemFactories() {
    static std::vector<WorldSystemFactory> factories;
    return factories;
}

bool RegisterWorldSystem(int order, std::function<std::unique_ptr<WorldSystem>()> make) {
    WorldSystemFactories().push_back({order, std::move(make)});
    return true;
}

}  // namespace tollip
