// The real game from its first scene: the splash waits, the loader counts up and hands over to
// the home scene, a fresh install answers the consent question, the menu's shop opens and closes,
// and the play button switches to play view.
// Run through the executable and its automation interface, as a player's taps would go.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

constexpr const char* kSplashToPlay = R"(# splash: the loading panel stays hidden for the first three seconds
frames 2
expect active SceneData/LoadingCanvas/content 0
wait 2.5
expect active SplashCanvas 1
expect active btnStart 0
# the load hands over; the loader survives with its panel hidden
wait 1.0
expect log "Sync >= 0.9f"
frames 5
expect active SplashCanvas 0
expect active SceneData/LoadingCanvas/content 0
expect text txtLoading "Loading 100%"
# a fresh install is asked for consent first; the question stays over the menu until answered
expect active btn_yes 1
expect pref rate_gdpr missing
tap btnStart
frames 2
expect active Level 0
tap btn_yes
wait 1.5
expect active btn_yes 0
expect pref rate_gdpr 1
expect pref rate_gdpr_value 1
# menu view
expect active btnStart 1
expect active cam 1
expect active Level 0
tap btnShop
frames 2
expect active PopupCanvas/shop/main 1
tap btnStart
frames 2
expect active Level 0
tap btnCloseShop
frames 2
expect active PopupCanvas/shop/main 0
# play view
tap btnStart
frames 2
expect active Level 1
expect active cam 0
expect active canvas 0
)";

TEST(LaunchScenario, SplashLoadsHomeAndThePlayButtonSwitchesToPlayView) {
    const std::filesystem::path directory =
        std::filesystem::temp_directory_path() / ("tollip_launch_" + std::to_string(getpid()));
    std::filesystem::create_directories(directory);
    const std::filesystem::path script = directory / "launch.script";
    std::ofstream(script) << kSplashToPlay;

    const std::string command = std::string(TOLLIP_BINARY_DIR) + "/tollip --headless --content " +
                                TOLLIP_SOURCE_DIR + "/content --data-dir " + directory.string() +
                                " --script " + script.string() +
                                // pinned like every other run, so no answer depends on the machine
                                " --clock \"2024-03-10 09:00:00\" --tz 0 --lang English --seed 1 2>&1";
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer{};
    size_t read = 0;
    while ((read = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) {
        output.append(buffer.data(), read);
    }
    const int status = pclose(pipe);
    std::filesystem::remove_all(directory);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
}

}  // namespace
