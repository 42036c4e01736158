/*
 * Picks the data directory from the option, then XDG_DATA_HOME, then the home directory. The
 * one-argument overload gathers the environment and passes it to the other, which depends on its
 * arguments alone.
 */
#include "engine/prefs/DataDir.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace tollip {
namespace {

bool IsSet(const char* value) {
    return value != nullptr && value[0] != '\0';
}

std::string HomeFromPasswordDatabase() {
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    // getpwuid_r also returns 0 when the user has no entry, so `found` is checked too. pw_dir
    // points into `buffer`, hence the copy into the returned string.
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found != nullptr &&
        IsSet(found->pw_dir)) {
        return found->pw_dir;
    }
    return {};
}

}  // namespace

std::filesystem::path ResolveDataDir(std::string_view dataDirOption, const char* xdgDataHome,
                                     const char* home) {
    if (!dataDirOption.empty()) {
        return std::filesystem::path(dataDirOption);
    }
    if (IsSet(xdgDataHome) && std::filesystem::path(xdgDataHome).is_absolute()) {
        return std::filesystem::path(xdgDataHome) / "tollip";
    }
    if (IsSet(home)) {
        return std::filesystem::path(home) / ".local" / "share" / "tollip";
    }
    return {};
}

std::filesystem::path ResolveDataDir(std::string_view dataDirOption) {
    const char* home = std::getenv("HOME");
    // Declared outside the block because `home` may point into it until the final call.
    std::string fallbackHome;
    if (!IsSet(home)) {
        fallbackHome = HomeFromPasswordDatabase();
        home = fallbackHome.c_str();
    }
    return ResolveDataDir(dataDirOption, std::getenv("XDG_DATA_HOME"), home);
}

}  // namespace tollip
