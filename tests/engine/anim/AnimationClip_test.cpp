/*
 * Exercises the clip reader in two ways: ParseJson on text held in memory, and LoadFromFile on a
 * real file under a temporary content root. A refused clip comes back as a null ClipRef with the
 * reason in the error string, so the failure cases look at both. The content root is set through a
 * static call and outlives a test, so the loading test points it at its own folder and puts the
 * repository content back before deleting that folder.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/Assets.h"

namespace tollip {
namespace {

TEST(AnimationClipTest, ParsesCurvesAndEventsFromAClipFile) {
    const char* text = R"({
        // the door leaf swings and the frame reports it
        "length": 1.5,
        "loop": true,
        "curves": [
            { "path": "Leaf", "property": "rotation.y", "keys": [[0, 0], [1.5, 90]] },
            { "property": "active", "keys": [[0, 1]] }
        ],
        "events": [ { "time": 1.0, "method": "Late" }, { "time": 0.5, "method": "Early", "arg": 3 } ]
    })";
    std::string error;
    const ClipRef clip = AnimationClip::ParseJson(text, "door_open.json", "door_open", error);
    ASSERT_NE(clip, nullptr) << error;
    EXPECT_EQ(clip->name(), "door_open");
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_TRUE(clip->loop());
    ASSERT_EQ(clip->curves().size(), 2u);
    EXPECT_EQ(clip->curves()[0].path, "Leaf");
    EXPECT_EQ(clip->curves()[0].property, ClipProperty::kRotationY);
    // The keys run from 0 at 0 s to 90 at 1.5 s, so 0.75 s is halfway and gives 45.
    EXPECT_NEAR(clip->curves()[0].curve.Evaluate(0.75f), 45.0f, 1e-4f);
    EXPECT_EQ(clip->curves()[1].path, "");
    ASSERT_EQ(clip->events().size(), 2u);
    EXPECT_EQ(clip->events()[0].method, "Early");  // in time order
    // std::get throws if the variant holds another type, so this also proves that 3 was kept as an
    // integer.
    EXPECT_EQ(std::get<int>(clip->events()[0].argument), 3);
}

TEST(AnimationClipTest, ErrorsNameTheFileTheLineAndTheCurve) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const Case cases[] = {
        {"{\n  \"length\": 1,\n  \"loop\": tru\n}", "bad.json:3"},
        {"{\n  \"loop\": true\n}", "\"length\""},
        {"{\n  \"length\": 1,\n  \"curves\": [\n    { \"property\": \"position.x\", \"keys\": [[0, 0]] },\n"
         "    { \"path\": \"Arm\", \"property\": \"wobble\", \"keys\": [[0, 0]] }\n  ]\n}",
         "bad.json:5: clip 'bad', curve 1 ('Arm'): unknown property 'wobble'"},
        {"{\n  \"length\": 1,\n  \"curves\": [ { \"path\": \"Arm\", \"property\": \"scale.x\", \"keys\": "
         "[[0]] } ]\n}",
         "bad.json:3"},
        {"{\n  \"length\": 1,\n  \"events\": [\n    { \"time\": 2, \"method\": \"Late\" }\n  ]\n}",
         "bad.json:4: clip 'bad', event 0 ('Late'): time"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(AnimationClip::ParseJson(c.text, "bad.json", "bad", error), nullptr) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(AnimationClipTest, LoadsOnceFromUnderTheContentRoot) {
    // The process id keeps test processes running at the same time out of each other's folder.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("tollip_clip_test_" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "clips");
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(root / "clips" / "blink.json") << R"({ "length": 0.25, "curves": [] })";
    ASSERT_TRUE(Assets::SetContentRoot(root));

    std::string error;
    const ClipRef first = AnimationClip::LoadFromFile("clips/blink.json", &error);
    ASSERT_NE(first, nullptr) << error;
    EXPECT_EQ(first->name(), "blink");
    EXPECT_EQ(AnimationClip::LoadFromFile("clips/blink.json"), first);  // shared, not read again

    EXPECT_EQ(AnimationClip::LoadFromFile("clips/missing.json", &error), nullptr);
    EXPECT_NE(error.find("missing.json"), std::string::npos) << error;

    // Restored first, so that later tests in this process do not resolve paths against a deleted
    // folder.
    EXPECT_TRUE(Assets::SetContentRoot(TOLLIP_SOURCE_DIR "/content"));
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace tollip
