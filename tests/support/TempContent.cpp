/*
 * Creates a uniquely named folder under the system's temporary directory, fills it with the given
 * files and deletes it on destruction. Use is a separate step, so building one does not yet change
 * where assets are loaded from.
 */
#include "tests/support/TempContent.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>

#include <unistd.h>

#include "engine/assets/Assets.h"

namespace tollip::testing {

TempContent::TempContent(const std::map<std::string, std::string>& files) {
    static std::atomic<int> counter{0};
    // The process id separates test programs running side by side, the counter separates folders
    // within one of them.
    root_ = std::filesystem::temp_directory_path() /
            ("tollip-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(root_);
    std::filesystem::create_directories(root_);
    if (files.find("build.json") == files.end()) {
        Write("build.json", R"({ "scenes": ["scenes/Main.json"] })");
    }
    for (const auto& [path, text] : files) {
        Write(path, text);
    }
}

TempContent::~TempContent() {
    std::error_code ignored;
    // The overload with an error code does not throw on failure, which a destructor must not do.
    std::filesystem::remove_all(root_, ignored);
}

void TempContent::Write(const std::string& path, const std::string& text) const {
    const std::filesystem::path file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    // Binary mode writes the text byte for byte, and the temporary stream closes the file at the
    // end of the statement.
    std::ofstream(file, std::ios::binary) << text;
}

void TempContent::Use() const {
    std::string error;
    if (!Assets::SetContentRoot(root_, &error)) {
        ADD_FAILURE() << "content folder " << root_ << ": " << error;
    }
}

}  // namespace tollip::testing
