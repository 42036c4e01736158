#pragma once
// Reading a whole file into memory, with a ceiling suited to what the file is.
//
// Every file the game reads from content, the data folder or the command line goes through here,
// so a huge, endless or special file is refused with a clear message instead of exhausting
// memory or blocking: folders, pipes and devices are not read at all, and a file is never read
// past its kind's ceiling, even when it grows while being read.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace tollip {

struct FileKind {
    const char* name;        // as a message names it: "scene file", "sound", ...
    std::uintmax_t ceiling;  // the most bytes a file of this kind may hold
};

namespace file_kind {
constexpr std::uintmax_t kMiB = 1024u * 1024u;
// Scenes, prefabs, materials, clips, layers and the build list: our largest scene is under 1 MiB.
inline constexpr FileKind kContent{"content file", 64 * kMiB};
// Small settings files (build settings, the mediation settings).
inline constexpr FileKind kSettings{"settings file", 1 * kMiB};
inline constexpr FileKind kScript{"automation script", 4 * kMiB};
inline constexpr FileKind kTable{"translation table", 16 * kMiB};
// A sound is decoded whole; the decoded length has its own ceiling (see AudioClip).
inline constexpr FileKind kSound{"sound", 64 * kMiB};
inline constexpr FileKind kImage{"picture", 32 * kMiB};
inline constexpr FileKind kFont{"font", 64 * kMiB};
}  // namespace file_kind

// The whole file; false with `error` naming the file and the reason when it is missing,
// unreadable, not a regular file, or larger than `kind` allows.
bool ReadWholeFile(const std::filesystem::path& path, const FileKind& kind, std::string& bytes,
                   std::string& error);
bool ReadWholeFile(const std::filesystem::path& path, const FileKind& kind, std::vector<uint8_t>& bytes,
                   std::string& error);

}  // namespace tollip
