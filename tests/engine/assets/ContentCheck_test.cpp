#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "tests/engine/assets/LoaderTypes.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {
namespace {

const char* const kBrokenContentFaults[] = {
    "scenes/Broken.json:4: object 'Level/Door': unknown type 'NoSuchType'",
    "scenes/Broken.json:5: object 'Level/Lamp': unknown field 'intensty' on TestLamp",
    "scenes/Broken.json:6: object 'Level/Gate': field 'speed' of TestDoor: expected a number",
    "scenes/Broken.json:7: object 'Level/Gate': field 'frame': unresolved reference '@Level/Missing'",
    "scenes/Broken.json:8: object 'Level/Gate': field 'onOpen': unknown method 'Fly'",
    "prefabs/Malformed.json:4: malformed JSON",
    "build.json:1: the build list names 1 scenes",
    "build_settings.json: ",
};

TEST(ContentCheck, ReportsEveryFaultWithoutWakingAnything) {
    TestWorld test;
    ASSERT_TRUE(Assets::SetContentRoot(TestWorld::Fixture("broken_content")));
    const ContentReport report = CheckContent(test.world());
    EXPECT_EQ(report.scenes, 1);
    EXPECT_EQ(report.prefabs, 1);
    const std::string text = JoinErrors(report.errors);
    for (const char* fault : kBrokenContentFaults) {
        EXPECT_NE(text.find(fault), std::string::npos) << fault << "\n" << text;
    }
    EXPECT_EQ(report.errors.size(), std::size(kBrokenContentFaults)) << text;
    EXPECT_TRUE(test.world().AllObjects().empty());
}

TEST(ContentCheck, TheRepositoryContentIsClean) {
    TestWorld test;
    const ContentReport report = CheckContent(test.world());
    EXPECT_GE(report.scenes, 2);
    EXPECT_EQ(JoinErrors(report.errors), "");
}

TEST(ContentCheck, TheToolExitsNonZeroOnFaults) {
    const std::string tool = std::string(TOLLIP_BINARY_DIR) + "/check_content";
    if (!std::filesystem::exists(tool)) {
        GTEST_SKIP() << "check_content is not built";
    }
    const std::string output = ::testing::TempDir() + "check_content.txt";
    const int clean =
        std::system((tool + " " + TestWorld::RepositoryContent() + " > " + output + " 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(clean), 0);
    const int broken =
        std::system((tool + " " + TestWorld::Fixture("broken_content") + " > " + output + " 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(broken), 1);
    std::stringstream text;
    text << std::ifstream(output).rdbuf();
    // The tool links the game's types only, so the test's types are unknown there.
    EXPECT_NE(text.str().find("scenes/Broken.json:4: object 'Level/Door': unknown type 'NoSuchType'"),
              std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("prefabs/Malformed.json:4: malformed JSON"), std::string::npos) << text.str();
    EXPECT_NE(text.str().find("localization.csv:3: the English text of 'wave' has U+1F44B"),
              std::string::npos)
        << text.str();
}

}  // namespace
}  // namespace tollip::testing
