/*
 * Maps ad profiles to and from their text names through one table, and gives the simulated load
 * delay for each.
 */
#include "engine/sdk/AdProfile.h"

#include <array>
#include <utility>

namespace tollip::sdk {
namespace {

constexpr std::array<std::pair<const char*, AdProfile>, 4> kProfiles{{
    {"fill", AdProfile::kFill},
    {"nofill", AdProfile::kNoFill},
    {"fail", AdProfile::kFail},
    {"slow", AdProfile::kSlow},
}};

}  // namespace

// Names match exactly, so "Fill" is rejected. `error` is written only on failure, and its list of
// names is typed by hand, so a new row in kProfiles must be added there too.
std::optional<AdProfile> ParseAdProfile(std::string_view name, std::string* error) {
    for (const auto& [profileName, profile] : kProfiles) {
        if (name == profileName) {
            return profile;
        }
    }
    if (error != nullptr) {
        *error = "unknown ads profile '" + std::string(name) + "' (expected fill, nofill, fail or slow)";
    }
    return std::nullopt;
}

const char* AdProfileName(AdProfile profile) {
    for (const auto& [profileName, candidate] : kProfiles) {
        if (candidate == profile) {
            return profileName;
        }
    }
    return "fill";
}

double AdLoadSeconds(AdProfile profile) {
    return profile == AdProfile::kSlow ? 8.0 : 0.5;
}

}  // namespace tollip::sdk
