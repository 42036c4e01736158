/*
 * Runs CheckContent over a fixture folder full of deliberate faults, over small folders written
 * for one case each, and over the repository's own content, and compares the errors it collects.
 * The content root decides what is checked, so a test with its own content selects it after making
 * its TestWorld and before calling CheckContent. The last test runs the built check_content tool
 * as a separate process and judges it by exit status and printed text.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <sys/wait.h>

#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/SceneFiles.h"
#include "tests/engine/assets/LoaderTypes.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {
namespace {

// Each entry is matched as a substring of the joined errors, and the number of entries must equal
// the number of errors, so a fault added to the fixture needs an entry here. The misspelt
// 'intensty' is itself the fault. The last entry has no line number and stops before the reason.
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
    // The scene and the prefab are counted although both contain faults.
    EXPECT_EQ(report.scenes, 1);
    EXPECT_EQ(report.prefabs, 1);
    const std::string text = JoinErrors(report.errors);
    for (const char* fault : kBrokenContentFaults) {
        EXPECT_NE(text.find(fault), std::string::npos) << fault << "\n" << text;
    }
    // Finding each fault is not enough: this catches errors that are reported twice or are not in
    // the list.
    EXPECT_EQ(report.errors.size(), std::size(kBrokenContentFaults)) << text;
    // Checking must leave no objects behind in the world it was given.
    EXPECT_TRUE(test.world().AllObjects().empty());
}

// Required fields are the checker's business: loading leaves them as authored. A mechanism prefab
// may leave them to its placements; a scene, and a resource used as it stands, may not.
TEST(ContentCheck, ReportsRequiredFieldsLeftUnsetWhereTheyAreUsed) {
    // Sets only the optional delay, so both required fields, door and onRelease, are left unset.
    // It holds no newline, so the line numbers expected below depend only on the text around it.
    const std::string latch = "{ \"type\": \"TestLatch\", \"delay\": 1 }";
    const std::string wired =
        "{ \"type\": \"TestLatch\", \"door\": \"@Gate\",\n"
        "  \"onRelease\": [ { \"target\": \"@Gate\", \"method\": \"Open\" } ] }";
    const std::string gate = "{ \"name\": \"Gate\", \"components\": [ { \"type\": \"TestDoor\" } ] }";
    struct Case {
        const char* name;
        Files files;
        std::string expected;
    };
    const Case cases[] = {
        {"unset in a scene",
         {{"scenes/Main.json",
           "{ \"objects\": [\n { \"name\": \"Latch\",\n  \"components\": [ " + latch + " ] } ] }"}},
         "scenes/Main.json:3: object 'Latch': required field 'door' of TestLatch is not set\n"
         "scenes/Main.json:3: object 'Latch': required field 'onRelease' of TestLatch is not set"},
        {"wired in a scene",
         {{"scenes/Main.json", "{ \"objects\": [ " + gate + ",\n { \"name\": \"Latch\", \"components\": [ " +
                                   wired + " ] } ] }"}},
         ""},
        {"unset in a mechanism prefab, left to its placements",
         {{"scenes/Main.json", "{ \"objects\": [] }"},
          {"prefabs/Latch.json", "{ \"name\": \"Latch\",\n  \"components\": [ " + latch + " ] }"}},
         ""},
        {"a placement that wires what its prefab leaves",
         {{"scenes/Main.json",
           "{ \"objects\": [ " + gate +
               ",\n { \"prefab\": \"prefabs/Latch.json\", \"overrides\": { \":TestLatch\": {"
               " \"door\": \"@Gate\", \"onRelease\": [ { \"target\": \"@Gate\", \"method\":"
               " \"Open\" } ] } } } ] }"},
          {"prefabs/Latch.json", "{ \"name\": \"Latch\",\n  \"components\": [ " + latch + " ] }"}},
         ""},
        {"a placement that leaves it unset",
         {{"scenes/Main.json",
           "{ \"objects\": [ { \"name\": \"Room\", \"children\": [\n"
           " { \"prefab\": \"prefabs/Latch.json\", \"name\": \"Latch_2\",\n"
           "   \"overrides\": { \":TestLatch\": { \"onRelease\": [ { \"target\": \"@Room\","
           " \"method\": \"SetActive\", \"arg\": false } ] } } } ] } ] }"},
          {"prefabs/Latch.json", "{ \"name\": \"Latch\",\n  \"components\": [ " + latch + " ] }"}},
         "prefabs/Latch.json:2: object 'Room/Latch_2': required field 'door' of TestLatch is not set"},
        {"unset in a resource",
         {{"scenes/Main.json", "{ \"objects\": [] }"},
          {"resources/Popup/Latch.json", "{ \"name\": \"Latch\",\n  \"components\": [ " + latch + " ] }"}},
         "resources/Popup/Latch.json:2: object 'Latch': required field 'door' of TestLatch is not set\n"
         "resources/Popup/Latch.json:2: object 'Latch': required field 'onRelease' of TestLatch is not set"},
    };
    for (const Case& c : cases) {
        // A new world and a new folder for each case, so that nothing carries over from the one
        // before.
        TestWorld test;
        const TempContent content(c.files);
        content.Use();
        const ContentReport report = CheckContent(test.world());
        std::string text;
        for (const LoadError& error : report.errors) {
            // Only messages about required fields are compared; whatever else the check says about
            // these minimal folders is left out.
            if (error.message.find("required field") != std::string::npos) {
                text += (text.empty() ? "" : "\n") + error.ToString();
            }
        }
        EXPECT_EQ(text, c.expected) << c.name;
        // The std::string makes this compare characters; two plain literals would compare
        // addresses. The scene that just failed the check is then loaded for real, to show that
        // the loader accepts it.
        if (c.name == std::string("unset in a scene")) {
            std::vector<LoadError> errors;
            // The world needs its scene source before LoadSceneNow can look up scene 0.
            test.world().SetSceneSource(ContentSceneSource::Open(errors));
            std::string error;
            EXPECT_TRUE(test.world().LoadSceneNow(0, &error)) << "loading does not check them: " << error;
        }
    }
}

TEST(ContentCheck, TheRepositoryContentIsClean) {
    TestWorld test;
    const ContentReport report = CheckContent(test.world());
    // A lower bound lets scenes be added freely, yet stops a check that found no scenes from
    // passing as faultless.
    EXPECT_GE(report.scenes, 2);
    // Comparing the joined text instead of a count prints the actual errors when this fails.
    EXPECT_EQ(JoinErrors(report.errors), "");
}

TEST(ContentCheck, TheToolExitsNonZeroOnFaults) {
    const std::string tool = std::string(TOLLIP_BINARY_DIR) + "/check_content";
    // The tool is a separate build target, so its absence skips the test instead of failing it.
    if (!std::filesystem::exists(tool)) {
        GTEST_SKIP() << "check_content is not built";
    }
    const std::string output = ::testing::TempDir() + "check_content.txt";
    // Both output streams go to the file. std::system returns a wait status, from which
    // WEXITSTATUS takes the exit code.
    const int clean =
        std::system((tool + " " + TestWorld::RepositoryContent() + " > " + output + " 2>&1").c_str());
    EXPECT_EQ(WEXITSTATUS(clean), 0);
    // Writes over the same file, so the text read below comes from this run alone.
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
    // This fault is absent from kBrokenContentFaults, whose count is exact, so the tool reports
    // more than CheckContent does in the test above.
    EXPECT_NE(text.str().find("localization.csv:3: the English text of 'wave' has U+1F44B"),
              std::string::npos)
        << text.str();
}

}  // namespace
}  // namespace tollip::testing
