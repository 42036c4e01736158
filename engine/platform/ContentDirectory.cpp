#include "engine/platform/ContentDirectory.h"

#include <filesystem>

#include "engine/assets/ContentPath.h"
#include "engine/core/Log.h"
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
    // Names come from authored content; one that leaves the content folder resolves to nothing,
    // so no file outside it is ever opened.
    std::filesystem::path resolved;
    std::string error;
    if (!ResolveContentPath(std::filesystem::path(Current()), relative, resolved, error)) {
        Log::Error(error);
        return {};
    }
    return resolved.string();
}

}  // namespace tollip
