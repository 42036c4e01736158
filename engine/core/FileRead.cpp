/*
 * Loads a regular file into the caller's string or byte vector through one shared template. The
 * path is opened once, and the type and size checks use that descriptor, so they describe the same
 * file that is then read. The measured size sets the first allocation, a second loop picks up
 * bytes added since, and a final resize drops what was not filled. A false return leaves the
 * buffer empty.
 */
#include "engine/core/FileRead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace tollip {
namespace {

// Closes its descriptor on every way out of the read. Copying is deleted because two owners would
// close the same number twice, perhaps after it had been reused.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

// Rounds down to whole MiB, so 1.5 MiB would read as "1 MiB"; the ceilings in file_kind are whole
// multiples and lose nothing.
std::string Describe(std::uintmax_t bytes) {
    if (bytes >= file_kind::kMiB) {
        return std::to_string(bytes / file_kind::kMiB) + " MiB";
    }
    return std::to_string(bytes) + " bytes";
}

template <class Buffer>
bool ReadInto(const std::filesystem::path& path, const FileKind& kind, Buffer& bytes, std::string& error) {
    bytes.clear();
    const std::string quoted = "'" + path.string() + "'";
    // Non-blocking, so that opening a pipe with no writer or a device returns at once; the
    // descriptor is refused below before anything is read from it.
    const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        error = quoted + " cannot be read: " + std::strerror(errno);
        return false;
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) {
        error = quoted + " cannot be read: " + std::strerror(errno);
        return false;
    }
    if (S_ISDIR(status.st_mode)) {
        error = quoted + " is a folder, not a file";
        return false;
    }
    if (!S_ISREG(status.st_mode)) {
        error = quoted + " is not a regular file (a pipe or a device), so it is no " + kind.name;
        return false;
    }
    const auto tooLarge = [&] {
        error = quoted + " is larger than a " + std::string(kind.name) + " may be (" +
                Describe(kind.ceiling) + ")";
        return false;
    };
    if (static_cast<std::uintmax_t>(status.st_size) > kind.ceiling) {
        return tooLarge();
    }
    bytes.resize(static_cast<size_t>(status.st_size));
    size_t filled = 0;
    while (filled < bytes.size()) {
        const ssize_t got = ::read(file.get(), bytes.data() + filled, bytes.size() - filled);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got < 0) {
            error = quoted + " cannot be read: " + std::strerror(errno);
            bytes.clear();
            return false;
        }
        if (got == 0) {
            break;  // shrank meanwhile
        }
        filled += static_cast<size_t>(got);
    }
    // The file may have grown since it was measured: read on, within the ceiling.
    char more[4096];
    // Entered only when the measured size was filled: a file that shrank from 100 bytes to 60
    // skips this and is cut to 60 below. An empty file enters with 0 == 0 and normally meets its
    // end at once.
    while (filled == bytes.size()) {
        const ssize_t got = ::read(file.get(), more, sizeof more);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            break;
        }
        // Checked before the insert, so the buffer never outgrows the ceiling: with 1 MiB allowed,
        // 1048000 bytes held and 1000 more read make 1049000, above 1048576, and the load is
        // refused.
        if (filled + static_cast<size_t>(got) > kind.ceiling) {
            bytes.clear();
            return tooLarge();
        }
        bytes.insert(bytes.end(), more, more + got);
        filled = bytes.size();
    }
    bytes.resize(filled);
    return true;
}

}  // namespace

bool ReadWholeFile(const std::filesystem::path& path, const FileKind& kind, std::string& bytes,
                   std::string& error) {
    return ReadInto(path, kind, bytes, error);
}

bool ReadWholeFile(const std::filesystem::path& path, const FileKind& kind, std::vector<uint8_t>& bytes,
                   std::string& error) {
    return ReadInto(path, kind, bytes, error);
}

}  // namespace tollip
