/*
 * Writes the bytes to a sibling file whose name ends in ".writing", then renames it over the
 * target; if a step after the open fails, the sibling is removed.
 */
#include "engine/core/FileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace tollip {

bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, std::string& error) {
    const std::string temporary = path.string() + ".writing";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "'" + path.string() + "' cannot be written: " + std::strerror(errno);
        return false;
    }
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t wrote = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (wrote < 0 && errno == EINTR) {
            continue;
        }
        if (wrote <= 0) {
            break;
        }
        written += static_cast<size_t>(wrote);
    }
    const bool complete = written == bytes.size() && ::fsync(fd) == 0;
    // Saved now because the close below may overwrite errno before the message is built.
    const int reason = errno;
    // The order matters: close runs whatever happened before, so the descriptor is not leaked, and
    // rename is reached only after a full write, a successful fsync and a successful close.
    if (::close(fd) != 0 || !complete || std::rename(temporary.c_str(), path.c_str()) != 0) {
        error = "'" + path.string() + "' cannot be written: " + std::strerror(complete ? errno : reason);
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace tollip
