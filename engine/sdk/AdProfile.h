#pragma once
// How the simulated ad networks behave. Chosen with `--ads PROFILE` on the command line or
// `ads STATE` in an automation script, and set directly by tests.
//
//   fill    every load succeeds shortly, every ad shows and closes on time
//   nofill  every load fails with "no fill"; nothing can be shown
//   fail    loads succeed, but every ad fails to show
//   slow    as fill, but loads take several seconds

#include <optional>
#include <string>
#include <string_view>

namespace tollip::sdk {

enum class AdProfile { kFill, kNoFill, kFail, kSlow };

// Null for a name that is not a profile; `error` then lists the names that are.
std::optional<AdProfile> ParseAdProfile(std::string_view name, std::string* error = nullptr);
const char* AdProfileName(AdProfile profile);

// Seconds a load takes under the profile.
double AdLoadSeconds(AdProfile profile);

}  // namespace tollip::sdk
