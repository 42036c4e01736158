/*
 * Reads real files from a fresh temporary folder and checks that a whole file comes back byte for
 * byte, while missing, special and oversized paths are refused. A refusal must name the path and
 * the reason and leave no bytes behind.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/FileRead.h"

namespace tollip {
namespace {

namespace fs = std::filesystem;

class FileReadTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "tollip-read-XXXXXX").string();
        // mkdtemp replaces the X's in place, so the string must be writable and afterwards holds
        // the real path.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        // The overload with an error code does not throw, so a failed cleanup cannot fail a test.
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    fs::path dir_;
};

TEST_F(FileReadTest, ReadsAFileWholeAndRefusesWhatIsNoFileOrTooLarge) {
    // The explicit length of 14 keeps the zero byte and the "tail" behind it. The stream is a
    // temporary, closed at the end of the statement and so flushed before the read.
    std::ofstream(dir_ / "small.json", std::ios::binary) << std::string("{\"a\": 1}\n\0tail", 14);
    std::string bytes;
    std::string error;
    ASSERT_TRUE(ReadWholeFile(dir_ / "small.json", file_kind::kContent, bytes, error)) << error;
    EXPECT_EQ(bytes, std::string("{\"a\": 1}\n\0tail", 14));

    // Sparse: a file past the ceiling costs no disk, and must cost no memory either.
    { std::ofstream(dir_ / "huge.wav"); }
    // One byte past the ceiling, the smallest size that must be refused.
    fs::resize_file(dir_ / "huge.wav", file_kind::kSound.ceiling + 1);
    ASSERT_EQ(mkfifo((dir_ / "pipe").c_str(), 0600), 0);

    const struct {
        fs::path path;
        FileKind kind;
        const char* expected;
    } cases[] = {
        {dir_ / "missing.json", file_kind::kContent, "cannot be read: No such file"},
        {dir_, file_kind::kScript, "is a folder, not a file"},
        {dir_ / "pipe", file_kind::kScript, "is not a regular file"},  // no writer: must not block
        {"/dev/zero", file_kind::kTable, "is not a regular file"},     // endless
        {dir_ / "huge.wav", file_kind::kSound, "is larger than a sound may be (64 MiB)"},
        {dir_ / "small.json", FileKind{"tiny file", 4}, "is larger than a tiny file may be (4 bytes)"},
    };
    for (const auto& c : cases) {
        // Stale content, so that the last check proves a refusal empties the buffer.
        bytes = "left over";
        error.clear();
        EXPECT_FALSE(ReadWholeFile(c.path, c.kind, bytes, error)) << c.path;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
        EXPECT_NE(error.find(c.path.string()), std::string::npos) << error;
        EXPECT_TRUE(bytes.empty());
    }
}

}  // namespace
}  // namespace tollip
