#pragma once
// Replacing a file's contents so that a crash or a kill at any moment leaves either the old
// contents or the new, never an empty or half-written file: the new bytes are written beside the
// file, flushed to the disk, and renamed over it.

#include <filesystem>
#include <string>
#include <string_view>

namespace tollip {

// false with `error` naming the file and the reason; the old file is then left as it was.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error);

}  // namespace tollip
