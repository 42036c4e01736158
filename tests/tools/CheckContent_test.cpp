// check_content as a maintainer runs it: its answer depends on the folder it is given, never on
// the folder it is run from.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "tests/support/ProgramRun.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {
namespace {

// The first material a scene or prefab of `content` names, or empty.
std::string AMaterialInUse(const std::filesystem::path& content) {
    // Captures the first name of the list: `"materials": ["Steel", "Glass"]` gives Steel. An empty
    // first name does not match.
    const std::regex named(R"re("materials"\s*:\s*\[\s*"([^"]+)")re");
    for (const char* folder : {"scenes", "prefabs"}) {
        for (const auto& entry : std::filesystem::recursive_directory_iterator(content / folder)) {
            std::ifstream file(entry.path());
            std::stringstream text;
            text << file.rdbuf();
            std::smatch match;
            const std::string body = text.str();
            // The iterator also yields directories, which are passed over here. `match` points
            // into `body`, so the text needs a named string that outlives the search.
            if (entry.is_regular_file() && std::regex_search(body, match, named)) {
                return match[1];
            }
        }
    }
    return {};
}

TEST(CheckContentTool, AnswersForTheFolderItIsGivenFromAnyWorkingDirectory) {
    // The process id keeps test processes running side by side out of each other's folders.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("tollip_check_content_" + std::to_string(getpid()));
    const std::filesystem::path elsewhere = scratch / "elsewhere";  // no content/ of its own
    std::filesystem::create_directories(elsewhere);
    const std::filesystem::path broken = scratch / "broken";
    CopyRepositoryContent(broken);
    const std::string material = AMaterialInUse(broken);
    ASSERT_FALSE(material.empty());
    // remove() returns false for a file that is not there, so this also proves that the name found
    // leads to a material file.
    ASSERT_TRUE(std::filesystem::remove(broken / "materials" / (material + ".json")));

    const std::string tool = BuiltProgram("check_content");
    const std::filesystem::path repository = TestWorld::RepositoryContent();
    std::string cleanReport;
    // The first directory lies directly above the repository's content folder and the second has
    // none, so a lookup relative to the working directory would show as differing answers.
    for (const std::filesystem::path& workingDirectory : {repository.parent_path(), elsewhere}) {
        const ProgramRun clean = RunProgram(tool + " " + repository.string(), workingDirectory);
        EXPECT_EQ(clean.exitCode, 0) << workingDirectory << "\n" << clean.output;
        if (cleanReport.empty()) {
            cleanReport = clean.output;
        }
        EXPECT_EQ(clean.output, cleanReport) << "the same answer from " << workingDirectory;

        // The material is still present in the repository's folder, so checking that one by
        // mistake would give exit code 0 here.
        const ProgramRun missing = RunProgram(tool + " " + broken.string(), workingDirectory);
        EXPECT_EQ(missing.exitCode, 1) << workingDirectory << "\n" << missing.output;
        EXPECT_NE(missing.output.find((broken / "materials" / (material + ".json")).string()),
                  std::string::npos)
            << workingDirectory << "\n"
            << missing.output;
    }
    std::filesystem::remove_all(scratch);
}

}  // namespace
}  // namespace tollip::testing
