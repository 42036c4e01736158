/*
 * Gives fuzz targets process-wide state that is built on first use and reused for later inputs:
 * one World and one folder on disk. WriteInput puts an input's bytes into that folder for a loader
 * to open by path.
 */
#include "fuzz/targets/FuzzContent.h"

#include <unistd.h>

#include <fstream>

#include "engine/EngineTypes.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace tollip::fuzz {

void QuietLog() {
    Log::SetStderrEnabled(false);
}

World& EngineWorld() {
    static World* const world = [] {
        RegisterEngineTypes();
        return new World();  // never destroyed: objects may outlive a run's last input
    }();
    return *world;
}

const std::filesystem::path& ContentFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path shm = "/dev/shm";
        std::error_code failure;
        // On Linux this folder is held in memory, which keeps repeated writes off the disk.
        const std::filesystem::path base =
            std::filesystem::is_directory(shm, failure) ? shm : std::filesystem::temp_directory_path();
        // The process id keeps fuzzers running side by side out of each other's files.
        std::filesystem::path made = base / ("tollip-fuzz-" + std::to_string(::getpid()));
        std::filesystem::create_directories(made / "scenes", failure);
        std::filesystem::create_directories(made / "prefabs", failure);
        std::filesystem::create_directories(made / "materials", failure);
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ContentFolder(), ignored);
        });
        return made;
    }();
    return folder;
}

void WriteInput(const std::string& relative, const uint8_t* data, size_t size) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the caller goes on; truncation removes the tail of a longer earlier input.
    std::ofstream(ContentFolder() / relative, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

}  // namespace tollip::fuzz
