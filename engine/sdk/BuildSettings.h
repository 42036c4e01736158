#pragma once
// Build settings: values issued for this game by outside services (ad unit ids, the mediation
// app key, the mediation network's name) that code must not hold as literals. They are read from
// <content dir>/build_settings.json, a flat JSON object of strings.
//
// This is the SDK layer's own reader until the platform module provides the shared one; its
// signature is the one callers keep.

#include <optional>
#include <string>
#include <string_view>

namespace tollip::sdk {

// The content folder the settings file is read from; "content" (relative to the working
// directory) until told otherwise. Setting it forgets what was read.
void SetContentDirectory(std::string directory);
const std::string& ContentDirectory();

// The value of `key`, or null with a reason naming the file (missing file, malformed JSON with
// its line, missing key, or a value that is not a string).
std::optional<std::string> BuildSetting(std::string_view key, std::string* error = nullptr);

}  // namespace tollip::sdk
