#pragma once
// What the loaders report when authored content is wrong: the file (relative to the content
// folder), the line, the object and what is wrong with it.

#include <string>
#include <vector>

namespace tollip {

struct LoadError {
    std::string file;
    int line = 0;        // 0 when no line applies (a missing file, say)
    std::string object;  // path of the object from its scene or prefab root; may be empty
    std::string message;

    // "scenes/Home.json:12: Level/Door_5: unknown type 'SingelDoor'"
    std::string ToString() const;
};

// Every error on its own line.
std::string JoinErrors(const std::vector<LoadError>& errors);

}  // namespace tollip
