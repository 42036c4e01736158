/*
 * Keeps the colour finders in one list and asks them in registration order until one returns a
 * usable access.
 */
#include "engine/tween/ColorAccess.h"

#include <vector>

namespace tollip {
namespace {

// Built on first use, so static initialisers elsewhere can register in any order.
std::vector<ColorAccessFinder>& Finders() {
    static std::vector<ColorAccessFinder> finders;
    return finders;
}

}  // namespace

bool RegisterColorAccessFinder(ColorAccessFinder finder) {
    Finders().push_back(std::move(finder));
    return true;
}

ColorAccess FindColorAccess(GameObject& object) {
    for (const ColorAccessFinder& finder : Finders()) {
        if (ColorAccess access = finder(object)) {
            return access;
        }
    }
    return {};
}

}  // namespace tollip
