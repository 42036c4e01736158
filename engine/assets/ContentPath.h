#pragma once
// Paths inside the content folder. Content names its files by paths relative to the content
// root ("scenes/Home.json"); such a path must stay inside the root: no "..", no absolute path,
// no symbolic link that leads outside.

#include <filesystem>
#include <string>
#include <string_view>

namespace tollip {

// The file `relative` names under `root`, or false with the reason. The file need not exist.
bool ResolveContentPath(const std::filesystem::path& root, std::string_view relative,
                        std::filesystem::path& out, std::string& error);

// Reads a whole file named relative to `root`, refusing paths that leave it and files too large
// to be content.
bool ReadContentFile(const std::filesystem::path& root, std::string_view relative, std::string& text,
                     std::string& error);

}  // namespace tollip
