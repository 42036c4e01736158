/*
 * Feeds broken build, scene and prefab files to the scene loader and checks the messages that come
 * back. LoadError writes the files to a temporary content folder, makes it current, opens a scene
 * source on it, gives the source to a fresh TestWorld and loads build index 0. A table holds one
 * expected message per row; the tests after it cover several errors in one file, a link out of the
 * folder, and malformed or wrongly typed text. Messages are matched as substrings, so extra errors
 * do not fail a test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/World.h"
#include "tests/engine/assets/LoaderTypes.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {
namespace {

// Loads scenes/Main.json of the files as build index 0 and returns the loader's message.
std::string LoadError(TestWorld& test, const Files& files) {
    const TempContent content(files);
    content.Use();
    std::vector<tollip::LoadError> errors;
    auto source = ContentSceneSource::Open(errors);
    // A null source means the open itself failed. The collected errors then serve as the message,
    // and the two checks on the world below are skipped.
    if (source == nullptr) {
        return JoinErrors(errors);
    }
    test.world().SetSceneSource(std::move(source));
    std::string error;
    EXPECT_FALSE(test.world().LoadSceneNow(0, &error));
    EXPECT_EQ(test.world().AllObjects().size(), 0u) << "a failed load leaves nothing behind";
    return error;
}

// One row of the table below. The keys of its files are paths under the content folder. A row
// without a build.json still gets scenes/Main.json as build index 0.
struct ErrorCase {
    // Becomes the last part of the test's name, so GoogleTest needs it to be unique in the table
    // and made of letters, digits and underscores alone.
    const char* name;
    Files files;
    // May be just the start of a message: MalformedPrefab stops at "malformed JSON" and leaves the
    // parser's detail open. The object part can name a parent or be absent:
    // PrefabPathLeavesContent expects 'Level', since the failing instance has no name of its own,
    // and PrefabMissing, at the top level, expects no object.
    const char* expected;  // file:line: object 'path': what
};

// Scenes are written one line per row so that line numbers can be read off the text.
const ErrorCase kErrorCases[] = {
    {"MalformedJson",
     {{"scenes/Main.json", "{\n \"objects\": [\n  { \"name\": \"A\" }\n  { \"name\": \"B\" }\n ]\n}"}},
     "scenes/Main.json:4: malformed JSON: syntax error"},
    {"NumberTooLarge",
     {{"scenes/Main.json", "{ \"objects\": [\n { \"name\": \"A\",\n   \"active\": 1e999 } ] }"}},
     "scenes/Main.json:3: malformed JSON: number overflow"},
    {"UnknownType",
     {{"scenes/Main.json",
       "{ \"objects\": [\n { \"name\": \"Level\", \"children\": [\n  { \"name\": \"Door\",\n"
       "    \"components\": [ { \"type\": \"SingelDoor\" } ] } ] } ] }"}},
     "scenes/Main.json:4: object 'Level/Door': unknown type 'SingelDoor'"},
    {"UnknownField",
     {{"scenes/Main.json",
       "{ \"objects\": [\n { \"name\": \"Door\", \"components\": [ { \"type\": \"TestDoor\",\n"
       "   \"sped\": 2 } ] } ] }"}},
     "scenes/Main.json:3: object 'Door': unknown field 'sped' on TestDoor"},
    {"WrongValueType",
     {{"scenes/Main.json",
       "{ \"objects\": [\n { \"name\": \"Door\", \"components\": [ { \"type\": \"TestDoor\",\n"
       "   \"speed\": \"fast\" } ] } ] }"}},
     "scenes/Main.json:3: object 'Door': field 'speed' of TestDoor: expected a number, found \"fast\""},
    {"OutOfRangeNumber",
     {{"scenes/Main.json",
       "{ \"objects\": [ { \"name\": \"Door\",\n \"components\": [ { \"type\": \"TestDoor\", "
       "\"count\": 1e300 } ] } ] }"}},
     "scenes/Main.json:2: object 'Door': field 'count' of TestDoor: the number 1e+300 is out of range"},
    {"UnknownRecordField",
     {{"scenes/Main.json",
       "{ \"objects\": [ { \"name\": \"Door\",\n \"components\": [ { \"type\": \"TestDoor\", "
       "\"hinge\": { \"angel\": 4 } } ] } ] }"}},
     "scenes/Main.json:2: object 'Door': field 'hinge' of TestDoor: unknown field 'angel' on TestHinge"},
    {"UnresolvedReference",
     {{"scenes/Main.json",
       "{ \"objects\": [\n { \"name\": \"Level\", \"children\": [ { \"name\": \"Door\",\n"
       "   \"components\": [ { \"type\": \"TestDoor\",\n     \"frame\": \"@Level/Frame\" } ] } ] } ] }"}},
     "scenes/Main.json:4: object 'Level/Door': field 'frame': unresolved reference '@Level/Frame'"},
    {"ReferenceToMissingComponent",
     {{"scenes/Main.json",
       "{ \"objects\": [ { \"name\": \"Door\", \"components\": [ { \"type\": \"TestDoor\",\n"
       "   \"partner\": \"@Door:TestLamp\" } ] } ] }"}},
     "scenes/Main.json:2: object 'Door': field 'partner': unresolved reference '@Door:TestLamp': the object "
     "has no TestLamp"},
    {"UnknownMethod",
     {{"scenes/Main.json",
       "{ \"objects\": [ { \"name\": \"Door\", \"components\": [ { \"type\": \"TestDoor\",\n"
       "   \"onOpen\": [\n     { \"target\": \"@Door\", \"method\": \"Open\" },\n"
       "     { \"target\": \"@Door\", \"method\": \"Fly\" } ] } ] } ] }"}},
     "scenes/Main.json:4: object 'Door': field 'onOpen': unknown method 'Fly'"},
    // A number past an enumeration's values used to index past the table it selects from.
    {"EnumNumberNamingNoValue",
     {{"scenes/Main.json",
       "{ \"objects\": [ { \"name\": \"Box\",\n \"components\": [ { \"type\": \"MeshRenderer\", "
       "\"mesh\": 100000000 } ] } ] }"}},
     "scenes/Main.json:2: object 'Box': field 'mesh' of MeshRenderer: 100000000 is no value of PrimitiveType "
     "(Cube 0, Sphere 1, Cylinder 2, Capsule 3, Plane 4, Quad 5)"},
    {"EnumNumberPastAnInt",
     {{"scenes/Main.json",
       "{ \"objects\": [ { \"name\": \"Door\",\n \"components\": [ { \"type\": \"TestDoor\", "
       "\"mode\": 4294967297 } ] } ] }"}},
     "scenes/Main.json:2: object 'Door': field 'mode' of TestDoor: 4294967297 is no value of the "
     "enumeration"},
    {"EnumArgumentNamingNoValue",
     {{"scenes/Main.json",
       "{ \"objects\": [ { \"name\": \"Door\", \"components\": [ { \"type\": \"TestDoor\",\n"
       "   \"onOpen\": [\n     { \"target\": \"@Door\", \"method\": \"SetMode\", \"arg\": 1 },\n"
       "     { \"target\": \"@Door\", \"method\": \"SetMode\", \"arg\": 7 } ] } ] } ] }"}},
     "scenes/Main.json:4: object 'Door': field 'onOpen': method 'SetMode': 7 is no value of TestMode (Idle "
     "0, Open 1)"},
    {"MissingPrefabField",
     {{"scenes/Main.json",
       "{ \"objects\": [ { \"name\": \"Gun\", \"components\": [ { \"type\": \"TestDoor\",\n"
       "   \"spawn\": \"prefabs/Bullet.json\" } ] } ] }"}},
     "scenes/Main.json:2: object 'Gun': field 'spawn' of TestDoor: no such file 'prefabs/Bullet.json'"},
    {"UnknownTag",
     {{"scenes/Main.json", "{ \"objects\": [\n { \"name\": \"Door\", \"tag\": \"Dor\" } ] }"}},
     "scenes/Main.json:2: object 'Door': unknown tag 'Dor'"},
    {"UnknownLayer",
     {{"scenes/Main.json", "{ \"objects\": [\n { \"name\": \"Door\", \"layer\": \"Ground\" } ] }"}},
     "scenes/Main.json:2: object 'Door': unknown layer \"Ground\""},
    {"UnknownObjectKey",
     {{"scenes/Main.json", "{ \"objects\": [\n { \"name\": \"Door\", \"childs\": [] } ] }"}},
     "scenes/Main.json:2: object 'Door': unknown key 'childs'"},
    {"PrefabPathLeavesContent",
     {{"scenes/Main.json",
       "{ \"objects\": [ { \"name\": \"Level\", \"children\": [\n"
       "   { \"prefab\": \"prefabs/../../secret.json\" } ] } ] }"}},
     "scenes/Main.json:2: object 'Level': path 'prefabs/../../secret.json' leaves the content folder"},
    {"PrefabPathAbsolute",
     {{"scenes/Main.json", "{ \"objects\": [\n { \"prefab\": \"/etc/passwd\" } ] }"}},
     "scenes/Main.json:2: path '/etc/passwd' is absolute"},
    {"PrefabMissing",
     {{"scenes/Main.json", "{ \"objects\": [\n { \"prefab\": \"prefabs/Nope.json\" } ] }"}},
     "scenes/Main.json:2: no such file 'prefabs/Nope.json'"},
    {"ErrorInsidePrefab",
     {{"scenes/Main.json",
       "{ \"objects\": [ { \"name\": \"Level\", \"children\": [\n"
       "   { \"prefab\": \"prefabs/Door.json\", \"name\": \"Door_7\" } ] } ] }"},
      {"prefabs/Door.json",
       "{ \"name\": \"Door\",\n  \"components\": [ { \"type\": \"TestDoor\", \"frame\": \"@Frame\" } ] }"}},
     "prefabs/Door.json:2: object 'Level/Door_7': field 'frame': unresolved reference '@Frame'"},
    {"MalformedPrefab",
     {{"scenes/Main.json", "{ \"objects\": [\n { \"prefab\": \"prefabs/Door.json\" } ] }"},
      {"prefabs/Door.json", "{ \"name\": \"Door\",\n  \"components\": [ }"}},
     "prefabs/Door.json:2: malformed JSON"},
    {"PrefabContainsItself",
     {{"scenes/Main.json", "{ \"objects\": [ { \"prefab\": \"prefabs/Loop.json\" } ] }"},
      {"prefabs/Loop.json",
       "{ \"name\": \"Loop\",\n  \"children\": [ { \"prefab\": \"prefabs/Loop.json\" } ] }"}},
     "prefabs/Loop.json:2: object 'Loop': prefab 'prefabs/Loop.json' contains an instance of itself"},
    {"OverrideOfMissingObject",
     {{"scenes/Main.json",
       "{ \"objects\": [ { \"prefab\": \"prefabs/Door.json\",\n"
       "   \"overrides\": { \"Handle:TestDoor\": { \"speed\": 1 } } } ] }"},
      {"prefabs/Door.json", "{ \"name\": \"Door\" }"}},
     "scenes/Main.json:2: object 'Door': override 'Handle:TestDoor': prefab 'prefabs/Door.json' has no "
     "object 'Handle'"},
    {"SceneOutsideContentInBuildList",
     {{"build.json", "{ \"scenes\": [\n \"../Main.json\" ] }"}},
     "build.json:2: path '../Main.json' leaves the content folder"},
    {"SceneFileMissing",
     {{"build.json", "{ \"scenes\": [ \"scenes/Gone.json\" ] }"}},
     "scenes/Gone.json: no such file 'scenes/Gone.json'"},
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of ErrorCase. Without it a failing row would be printed as the raw bytes of the struct.
void PrintTo(const ErrorCase& row, std::ostream* out) {
    *out << row.name;
}

// Ties the parameter type to the suite and needs no setup. The plain TESTs below share its name
// but do not derive from it.
class LoaderErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(LoaderErrors, NameTheFileTheLineAndTheObject) {
    TestWorld test;
    // For a fault inside a prefab the file and line are the prefab's, but the object path is the
    // scene's: ErrorInsidePrefab expects prefabs/Door.json:2 together with 'Level/Door_7', the
    // name given to the instance.
    const std::string error = LoadError(test, GetParam().files);
    EXPECT_NE(error.find(GetParam().expected), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(Cases, LoaderErrors, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Object A fails on its type and B on a reference. Both messages must come from a single load, so
// the loader may not stop at A's error and has to go on to B's reference.
TEST(LoaderErrors, EveryErrorOfAFileIsReported) {
    TestWorld test;
    const std::string error = LoadError(
        test,
        {{"scenes/Main.json",
          "{ \"objects\": [\n { \"name\": \"A\", \"components\": [ { \"type\": \"Nope\" } ] },\n"
          " { \"name\": \"B\", \"components\": [ { \"type\": \"TestDoor\", \"frame\": \"@X\" } ] } ] }"}});
    EXPECT_NE(error.find("scenes/Main.json:2: object 'A': unknown type 'Nope'"), std::string::npos) << error;
    EXPECT_NE(error.find("scenes/Main.json:3: object 'B': field 'frame': unresolved reference '@X'"),
              std::string::npos)
        << error;
    EXPECT_TRUE(test.HasLog("scenes/Main.json:2: object 'A': unknown type 'Nope'")) << "and logged";
}

// The path 'prefabs/Link.json' is relative and has no '..', so a check of its text alone would
// accept it, unlike the paths in the table. The loader has to look at where the link really leads.
TEST(LoaderErrors, SymbolicLinksOutOfTheContentFolderAreRefused) {
    TestWorld test;
    // Never made current with Use(); it just provides a real file outside the content folder. That
    // file is a well-formed prefab, so a loader that followed the link would find no fault in its
    // JSON to report instead.
    const TempContent outside(Files{{"secret.json", R"({ "name": "Secret" })"}});
    const TempContent content(
        Files{{"scenes/Main.json", "{ \"objects\": [\n { \"prefab\": \"prefabs/Link.json\" } ] }"}});
    std::filesystem::create_directories(content.root() / "prefabs");
    std::filesystem::create_symlink(outside.root() / "secret.json", content.root() / "prefabs/Link.json");
    content.Use();
    std::vector<tollip::LoadError> errors;
    test.world().SetSceneSource(ContentSceneSource::Open(errors));
    std::string error;
    EXPECT_FALSE(test.world().LoadSceneNow(0, &error));
    EXPECT_NE(error.find("scenes/Main.json:2: path 'prefabs/Link.json' leads outside the content folder"),
              std::string::npos)
        << error;
}

// Texts no loader should choke on; each must fail with a message naming the scene file.
std::string Nested(int levels) {
    // Makes each object the sole child of the one around it: Nested(1) gives { "objects": [{
    // "children": [] }] }. The brackets always match, so Nested(200) is well-formed JSON, 402
    // brackets and braces deep, and cannot be refused over its syntax.
    std::string text = "{ \"objects\": [";
    for (int i = 0; i < levels; ++i) {
        text += "{ \"children\": [";
    }
    for (int i = 0; i < levels; ++i) {
        text += "] }";
    }
    return text + "] }";
}

// Checks that the load fails, leaves no object and names the scene file. Some texts hold several
// faults at once, so which of them is reported is left open.
TEST(LoaderErrors, HostileFilesFailCleanly) {
    const std::string hostile[] = {
        "",
        "[",
        "nul",
        "\xff\xfe\x00garbage",
        std::string(100000, '['),
        Nested(200),
        "{ \"objects\": 5 }",
        "{ \"objects\": [5, \"x\", null, []] }",
        "[ { \"name\": \"A\" } ]",
        "{ \"objects\": [ { \"name\": 7, \"active\": \"yes\", \"layer\": 99, \"tag\": [] } ] }",
        "{ \"objects\": [ { \"components\": \"TestDoor\", \"children\": {} } ] }",
        "{ \"objects\": [ { \"components\": [ 1, { \"type\": 5 }, { \"type\": \"TestDoor\", \"enabled\": 3 } "
        "] } ] }",
        "{ \"objects\": [ { \"components\": [ { \"type\": \"Behaviour\" }, { \"type\": \"TestHinge\" } ] } ] "
        "}",
        "{ \"objects\": [ { \"transform\": { \"position\": [1, \"a\", 3], \"rotation\": 4, \"skew\": [] } } "
        "] }",
        "{ \"objects\": [ { \"components\": [ { \"type\": \"TestDoor\", \"count\": -1e400, \"targets\": "
        "[\"@\", 3],"
        " \"frame\": \"\", \"partner\": \"@:\", \"onOpen\": [ 1, { \"target\": 3, \"method\": [] } ] } ] } ] "
        "}",
        "{ \"objects\": [ { \"prefab\": 5 }, { \"prefab\": \"\" }, { \"prefab\": \"scenes\" }, "
        "{ \"prefab\": \"scenes/Main.json\" } ] }",
        "{ \"objects\": [ { \"prefab\": \"prefabs/A.json\", \"overrides\": { \":\": 1, \"::\": {}, "
        "\":Nope\": {} } } ] }",
    };
    for (const std::string& text : hostile) {
        // A new world for each text lets LoadError's check for zero objects hold, since that
        // counts the whole world. prefabs/A.json is present and valid, so the last text can fail
        // on its override keys and not on a missing prefab.
        TestWorld test;
        const std::string error =
            LoadError(test, {{"scenes/Main.json", text}, {"prefabs/A.json", "{ \"name\": \"A\" }"}});
        // The text is cut to 80 characters for printing, as one of them is 100000 brackets long.
        EXPECT_NE(error.find("scenes/Main.json"), std::string::npos) << text.substr(0, 80) << "\n" << error;
    }
}

}  // namespace
}  // namespace tollip::testing
