// The first stretch of the level played by the real game: content/scripts/stretch.txt runs in the
// headless executable from a fresh install (an empty data folder) to the end of mission 2, dying
// once on the way. The script holds the expectations; this test holds the run's conditions.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

std::string RunCommand(const std::string& command, int& status) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        status = -1;
        return output;
    }
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), read);
    }
    status = pclose(pipe);
    return output;
}

TEST(StretchScenario, FreshInstallPlaysMissionsZeroToTwoDyingOnceAndResuming) {
    const std::filesystem::path data =
        std::filesystem::temp_directory_path() / ("tollip_stretch_" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    const std::string content = std::string(TOLLIP_SOURCE_DIR) + "/content";
    const std::string command = std::string(TOLLIP_BINARY_DIR) + "/tollip --headless --content " + content +
                                " --data-dir " + data.string() + " --script " + content +
                                "/scripts/stretch.txt --clock \"2024-03-10 09:00:00\" --tz 0 --lang English"
                                " --seed 1 2>&1";
    int status = 0;
    const std::string output = RunCommand(command, status);
    std::filesystem::remove_all(data);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    // The attempt that died and the one that resumed both entered mission 1.
    const auto entries = [&output](const std::string& line) {
        size_t count = 0;
        for (size_t at = output.find(line); at != std::string::npos; at = output.find(line, at + 1)) {
            ++count;
        }
        return count;
    };
    EXPECT_EQ(entries("in Mission_0"), 1u) << output;
    EXPECT_EQ(entries("in Mission_1"), 2u) << output;
    EXPECT_EQ(entries("in Mission_2"), 1u) << output;
}

}  // namespace
