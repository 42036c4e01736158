#pragma once
// The content folder of this run (scenes, materials, sounds, sprites, settings). The runner sets
// it from --content, or the folder beside the executable; tests point it at the source tree.
// Modules that read authored files resolve their relative paths against it.

#include <string>
#include <string_view>

namespace tollip {

class ContentDirectory {
  public:
    static const std::string& path();
    // Also points the build settings at the new folder.
    static void Set(std::string directory);
    // `relative` under the content folder ("materials/Red.json" -> "<content>/materials/Red.json");
    // empty, with an error logged, when the path would leave the content folder.
    static std::string Resolve(std::string_view relative);
};

}  // namespace tollip
