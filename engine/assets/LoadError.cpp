/*
 * Formats load errors as text, leaving out the parts an error lacks, and joins several with
 * newlines between them. With only the message "bad" set, the text is "<content>: bad".
 */
#include "engine/assets/LoadError.h"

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
