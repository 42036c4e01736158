/*
 * Formats load errors as text and caps how many one file may add to a shared list.
 */
#include "engine/assets/LoadError.h"

#include <algorithm>

namespace tollip {

std::string LoadError::ToString() const {
    std::string text = file.empty() ? std::string("<content>") : file;
    if (line > 0) {
        text += ":" + std::to_string(line);
    }
    text += ": ";
    if (!object.empty()) {
        text += "object '" + object + "': ";
    }
    return text + message;
}

// Only entries from index `first` on count towards the limit. With 200 already reported, the next
// call adds the closing note, making 201, and later calls return at once. Clamping `first` keeps
// the unsigned subtraction from wrapping.
void AddLoadError(std::vector<LoadError>& errors, size_t first, LoadError error) {
    const size_t reported = errors.size() - std::min(first, errors.size());
    if (reported > kMaximumLoadErrors) {
        return;
    }
    if (reported == kMaximumLoadErrors) {
        errors.push_back({error.file, 0, "", "too many errors; giving up on the rest"});
        return;
    }
    errors.push_back(std::move(error));
}

std::string JoinErrors(const std::vector<LoadError>& errors) {
    std::string text;
    for (const LoadError& error : errors) {
        if (!text.empty()) {
            text += '\n';
        }
        text += error.ToString();
    }
    return text;
}

}  // namespace tollip
