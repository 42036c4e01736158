#pragma once
// What the loaders report when authored content is wrong: the file (relative to the content
// folder), the line, the object and what is wrong with it.

#include <cstddef>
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

// A loader reports at most this many errors for one file: a mistake repeated thousands of times
// says nothing more, and listing every one would cost more than the load.
constexpr size_t kMaximumLoadErrors = 200;

// Appends `error` to the errors reported since index `first`, unless the maximum is reached: then
// one last entry says the rest were skipped, and later calls add nothing.
void AddLoadError(std::vector<LoadError>& errors, size_t first, LoadError error);

// Every error on its own line.
std::string JoinErrors(const std::vector<LoadError>& errors);

}  // namespace tollip
