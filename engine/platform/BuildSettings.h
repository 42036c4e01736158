#pragma once
// Build settings: values issued for this game by outside services (the app-open ad unit id, the
// mediation app key and network name, the package id, the store page address) that code must not
// hold as literals. They are read from <content dir>/build_settings.json, a flat JSON object of
// strings (comments allowed); the build may override any of them (the CMake cache variable
// TOLLIP_BUILD_SETTINGS_OVERRIDES, which the application hands to SetOverrides).
//
// The shipped file holds placeholders, values starting with "PLACEHOLDER", so that a build which
// forgot its overrides cannot start a service with something that looks real. A release build
// refuses them: Get fails naming the setting, and says so on standard error too, since a
// release build's log is off. A development build warns once per setting and hands them out.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/LoadError.h"

namespace tollip {

namespace build_setting {
inline constexpr std::string_view kAppOpenAdUnitId = "app_open_ad_unit_id";
inline constexpr std::string_view kMediationAppKey = "mediation_app_key";
inline constexpr std::string_view kMediationNetworkName = "mediation_network_name";
inline constexpr std::string_view kPackageId = "package_id";
// The store's app-details page; the game appends "?id=" and the package id.
inline constexpr std::string_view kStorePageAddress = "store_page_address";
// The in-app store: this game's key (never logged) and the ids of the two products it sells.
inline constexpr std::string_view kStoreKey = "store_key";
inline constexpr std::string_view kRemoveAdsProductId = "iap_remove_ads_id";
inline constexpr std::string_view kBuyItemProductId = "iap_buy_item_id";
}  // namespace build_setting

inline constexpr std::string_view kPlaceholderPrefix = "PLACEHOLDER";

enum class PlaceholderPolicy {
    kWarnOnce,  // development builds
    kRefuse,    // release builds
};

class BuildSettings {
  public:
    // The build's own policy unless told otherwise; setting it forgets which warnings were given.
    static void SetPlaceholderPolicy(PlaceholderPolicy policy);
    static PlaceholderPolicy placeholderPolicy();

    // "key=value" pairs separated by ';' or new lines; they win over the file. Blank entries are
    // skipped; an entry without '=' is reported and skipped.
    static void SetOverrides(std::string_view pairs);

    // The value of `key`, or empty with a reason naming the file (missing file, malformed JSON
    // with its line, missing key, a value that is not a string, or a refused placeholder).
    static std::optional<std::string> Get(std::string_view key, std::string* error = nullptr);

    // What is wrong with the file as the game would read it: unreadable or malformed (with its
    // line), a value that is not a string, or a setting the game asks for that is missing.
    // Empty when the file is sound. Overrides do not count: the file must stand on its own.
    static std::vector<LoadError> CheckFile();

    // The store page of this game: the store page address with the package id as "id".
    static std::optional<std::string> StorePageUrl(std::string* error = nullptr);
};

}  // namespace tollip
