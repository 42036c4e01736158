// Content an attacker or a broken tool writes: every reader must refuse it with the file and
// line, never abort, overflow its stack or take time out of proportion to the file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ContentCheck.h"
#include "engine/assets/Layers.h"
#include "engine/assets/SceneFiles.h"
#include "engine/platform/BuildSettings.h"
#include "engine/render/Material.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {
namespace {

namespace fs = std::filesystem;

// The brackets balance, so depth is the only thing wrong with the syntax. A reader that recursed
// once per level would need 200,000 stack frames.
const std::string kDeep = "{\"length\": " + std::string(200000, '[') + std::string(200000, ']') + "}";

// Gives each test its own temporary content folder, and afterwards undoes the two pieces of state
// that outlive a test: the content root and the loaded materials.
class HostileContentTest : public ::testing::Test {
  protected:
    // Runs before the members are destroyed, so the root moves away while content_ still exists.
    void TearDown() override {
        Assets::SetContentRoot(TestWorld::RepositoryContent());
        Material::ForgetLoaded();
    }
    void Write(const std::string& relative, const std::string& text) const { content_.Write(relative, text); }

    TempContent content_;
    // Bound from content_, which must therefore stay declared above it: members are initialised in
    // declaration order.
    const fs::path& root_ = content_.root();
};

TEST_F(HostileContentTest, MaterialsClipsAndBuildSettingsRefuseHostileJsonWithTheLine) {
    // Two sizes of number test two stages. 1e400 does not fit a double, so the JSON parser itself
    // refuses it; 1e39 parses as a double but exceeds the largest float, about 3.4e38, so the
    // reader has to refuse it when converting. The build settings text of open braces is never
    // closed, yet the error must be about depth and not about the early end.
    const struct {
        const char* reader;
        std::string text;
        const char* expected;
    } cases[] = {
        {"material", "{\n  \"color\": [1e400, 0, 0]\n}", ":2: malformed JSON: number overflow"},
        {"material", "{\n  \"color\": [1e39, 0, 0]\n}",
         ":2: 'color': at position 0: the number 1e+39 is out of range"},
        {"material", std::string(200000, '[') + std::string(200000, ']'),
         ":1: malformed JSON: values nest deeper"},
        {"material", "{\"colors\": {\n\"_Tint\": \"red\"}}", ":2: 'colors._Tint': expected a colour"},
        {"clip", "{\"length\": 1,\n \"loop\": \"yes\"}", ":2: \"loop\" must be true or false"},
        {"clip", "{\"length\": 1e400}", ":1: malformed JSON: number overflow"},
        {"clip", "{\"length\": 1e39}", "\"length\" must be a number of seconds"},
        {"clip", kDeep, ":1: malformed JSON: values nest deeper"},
        {"clip",
         "{\"length\": 1, \"curves\": [\n{\"property\": \"active\", \"keys\": [{\"time\": 0, \"value\": 1, "
         "\"step\": \"yes\"}]}]}",
         ":2: clip 'c', curve 0 ('' active): key 0: \"step\" must be true or false"},
        {"clip", "{\"length\": 1, \"curves\": [{\"property\": \"active\", \"path\": 7, \"keys\": []}]}",
         "\"path\" must be a string"},
        {"clip", "{\"length\": 1, \"events\": [\n\n{\"time\": 1e39, \"method\": \"M\"}]}",
         ":3: clip 'c', event 0: needs a \"time\" and a \"method\""},
        {"build settings", "{\n\"package_id\": 1e400}",
         "build_settings.json:2: malformed JSON: number overflow"},
        {"build settings", "{\"package_id\": " + std::string(200000, '{'),
         "build_settings.json:1: malformed JSON: values nest deeper"},
        {"build settings", "{\n\"package_id\": 42}",
         "build_settings.json:2: setting 'package_id' is not a string"},
    };
    ASSERT_TRUE(Assets::SetContentRoot(root_));
    for (const auto& c : cases) {
        // Some texts are 400,000 characters long, so the trace shows only the first 80.
        SCOPED_TRACE(std::string(c.reader) + ": " + c.text.substr(0, 80));
        std::string error;
        if (std::string(c.reader) == "material") {
            // Every material case uses the name 'm', so anything kept from an earlier case has to
            // go before the new file is loaded.
            Material::ForgetLoaded();
            Write("materials/m.json", c.text);
            EXPECT_EQ(Material::Load("m", error), nullptr);
        } else if (std::string(c.reader) == "clip") {
            // Clips are parsed straight from the text; the path only labels the errors and need
            // not exist.
            EXPECT_EQ(AnimationClip::ParseJson(c.text, "clips/c.json", "c", error), nullptr);
        } else {
            Write("build_settings.json", c.text);
            ASSERT_TRUE(Assets::SetContentRoot(root_));  // reads the file afresh
            EXPECT_FALSE(BuildSettings::Get("package_id", &error).has_value());
        }
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

// 40,000 bad entries once cost 38 s: every error walked the whole document for its line.
TEST_F(HostileContentTest, LayersAndTheBuildListStopAtTwoHundredErrorsEachWithItsLine) {
    std::string layers = "{\"tags\": [\n";
    std::string build = "{\"scenes\": [\n";
    for (int i = 0; i < 40000; ++i) {
        layers += std::string(i > 0 ? "," : "") + "7\n";
        build += std::string(i > 0 ? "," : "") + "\"../outside.json\"\n";
    }
    layers += "]}";
    build += "]}";

    std::vector<LoadError> errors;
    LayerTable table;
    EXPECT_FALSE(LayerTable::Parse("layers.json", layers, table, errors));
    ASSERT_EQ(errors.size(), kMaximumLoadErrors + 1);
    EXPECT_EQ(errors[0].ToString(), "layers.json:2: a tag is a non-empty string");
    EXPECT_EQ(errors[199].line, 201);
    EXPECT_EQ(errors[200].message, "too many errors; giving up on the rest");

    Write("build.json", build);
    ASSERT_TRUE(Assets::SetContentRoot(root_));
    // The same vector is used again, so the layer errors must go or the count below would include
    // them.
    errors.clear();
    // A build list with errors yields no source at all, not one holding the entries that were
    // good.
    EXPECT_EQ(ContentSceneSource::Open(errors), nullptr);
    ASSERT_EQ(errors.size(), kMaximumLoadErrors + 1);
    EXPECT_EQ(errors[0].line, 2);
    EXPECT_NE(errors[0].message.find("leaves the content folder"), std::string::npos) << errors[0].message;
    EXPECT_EQ(errors[199].line, 201);
}

// Content the game cannot start must not pass the check.
TEST_F(HostileContentTest, TheCheckRefusesABuildListOrSettingsTheGameCannotStartWith) {
    // The sound case below passes with these eight settings, so they are enough for the check.
    // Their values are placeholders; the cases test that a setting is present and is a string.
    const std::string goodSettings =
        "{\"app_open_ad_unit_id\": \"a\", \"mediation_app_key\": \"k\", \"mediation_network_name\": \"n\",\n"
        "\"package_id\": \"p\", \"store_page_address\": \"s\", \"store_key\": \"t\",\n"
        "\"iap_remove_ads_id\": \"r\", \"iap_buy_item_id\": \"b\"}";
    const std::string twoScenes = "{\"scenes\": [\"scenes/A.json\", \"scenes/B.json\"]}";
    const struct {
        const char* name;
        std::string build;
        std::string settings;
        const char* expected;  // null: the content is sound
    } cases[] = {
        {"sound", twoScenes, goodSettings, nullptr},
        {"empty build list", "{\"scenes\": []}", goodSettings, "build.json:1: the build list names 0 scenes"},
        {"only the splash", "{\"scenes\": [\"scenes/A.json\"]}", goodSettings,
         "build.json:1: the build list names 1 scenes"},
        {"no settings", twoScenes, "", "build_settings.json: "},
        {"malformed settings", twoScenes, "{\"package_id\": }", "build_settings.json:1: malformed JSON"},
        {"a number for a setting", twoScenes,
         "{\"app_open_ad_unit_id\": \"a\", \"mediation_app_key\": \"k\", \"mediation_network_name\": \"n\",\n"
         "\"package_id\": 5, \"store_page_address\": \"s\"}",
         "build_settings.json:2: setting 'package_id' is not a string"},
        {"a missing setting", twoScenes, "{\"package_id\": \"p\"}",
         "build_settings.json:1: no setting 'store_page_address'"},
    };
    // Both scenes exist and are valid, so naming them in a build list adds no error of its own.
    Write("scenes/A.json", "{\"objects\": []}");
    Write("scenes/B.json", "{\"objects\": []}");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Write("build.json", c.build);
        // The folder is shared by all rows, so without this the row with no settings would find
        // the file of the row before. Removing a file that is not there is no error, which covers
        // the first round.
        fs::remove(root_ / "build_settings.json");
        // Empty text stands for no file at all, not for an empty file.
        if (!c.settings.empty()) {
            Write("build_settings.json", c.settings);
        }
        TestWorld test;
        // Set again in every round, after the files are written, so that the settings are read
        // afresh.
        ASSERT_TRUE(Assets::SetContentRoot(root_));
        const ContentReport report = CheckContent(test.world());
        const std::string text = JoinErrors(report.errors);
        // The sound row must give no errors whatever, while a faulty row only has to include its
        // message. The null test also has to come first, because find must not be given a null
        // pointer.
        if (c.expected == nullptr) {
            EXPECT_TRUE(report.errors.empty()) << text;
        } else {
            EXPECT_NE(text.find(c.expected), std::string::npos) << text;
        }
    }
}

}  // namespace
}  // namespace tollip::testing
