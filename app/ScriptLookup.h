#pragma once
// The object a script line names. A NAME is a path from a scene root or a name that only one
// object of the loaded scenes bears; a name several objects bear is refused, naming a few of
// their paths, because taking whichever is met first would let the line aim, walk, tap or check
// the wrong object without a word.
//
// Inactive objects count: the scenery window switches whole rooms off and on as the player goes,
// and a name must mean the same object whichever rooms are on, or a line would change its target
// as the player walks. Only presses count just the visible elements, since only one of those can
// be reached by a finger.

#include <string>
#include <string_view>

namespace tollip {
class GameObject;
}

namespace tollip::app {

struct Named {
    GameObject* object = nullptr;  // the one object the name stands for, or null
    bool several = false;          // null because several bear it, not because none does
    std::string why;               // when null, why, for the line's failure
};

// What `name` stands for, inactive objects included unless asked otherwise.
Named FindNamed(std::string_view name, bool includeInactive = true);

}  // namespace tollip::app
