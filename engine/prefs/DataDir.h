#pragma once
// Where the game keeps what it writes between runs: the preference store, the analytics log, the
// scheduled reminders. The command line wins (--data-dir), then the XDG base directory, then the
// conventional place under the home directory.

#include <filesystem>
#include <string_view>

namespace tollip {

// `dataDirOption` is the --data-dir value, empty when none was given. Reads XDG_DATA_HOME and HOME
// from the environment (HOME falls back to the password database). Empty when no place is known.
std::filesystem::path ResolveDataDir(std::string_view dataDirOption);

// The same rule on given values; null or empty means unset. A relative XDG_DATA_HOME is ignored,
// as the XDG base directory rules require.
std::filesystem::path ResolveDataDir(std::string_view dataDirOption, const char* xdgDataHome,
                                     const char* home);

}  // namespace tollip
