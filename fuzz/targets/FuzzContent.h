#pragma once
// What the fuzz targets share: a quiet log, a world to build objects in, and a content folder of
// their own, into which each input is written as the file its loader reads, so that the loader
// runs exactly as the game runs it.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace tollip {
class World;
}

namespace tollip::fuzz {

// The log stays off the terminal: the loaders' error lines are expected, and would drown the
// fuzzer's own report.
void QuietLog();

// A world with every engine type registered, for the scene and prefab targets.
World& EngineWorld();

// A fresh folder for this process, made on first use.
const std::filesystem::path& ContentFolder();

// Writes the input as `relative` below the content folder.
void WriteInput(const std::string& relative, const uint8_t* data, size_t size);

}  // namespace tollip::fuzz
