#include "engine/platform/ContentDirectory.h"

#include <filesystem>

#include "engine/platform/BuildSettings.h"

namespace tollip {
namespace {

std::string& Current() {
    static std::string directory = "content";
    return directory;
}

}  // namespace

const std::string& ContentDirectory::path() {
    return Current();
}

void ContentDirectory::Set(std::string directory) {
    Current() = std::move(directory);
    BuildSettings::SetContentDirectory(Current());
}

std::string ContentDirectory::Resolve(std::string_view relative) {
    return (std::filesystem::path(Current()) / std::filesystem::path(relative)).string();
}

}  // namespace tollip
