/*
 * Checks what content files turn into: objects with fields and references, prefab instances with
 * overrides, resources instantiated at run time, snippets and the layer table. TempContent writes
 * the files and Use() makes the folder current; the scene source, Assets and Layers() then read
 * from it, so Use() has to come first. LoadMain follows that order for scenes, while the resource
 * and layer tests call Use() themselves. Some failing inputs are mixed in to show that a refused
 * file or instance leaves the earlier state alone.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/Layers.h"
#include "engine/assets/SceneFiles.h"
#include "engine/core/World.h"
#include "tests/engine/assets/LoaderTypes.h"
#include "tests/support/TempContent.h"
#include "tests/support/TestWorld.h"

namespace tollip::testing {
namespace {

// Loads scenes/Main.json of `content` as build index 0; the error text when it fails.
std::string LoadMain(TestWorld& test, const TempContent& content) {
    content.Use();
    std::vector<LoadError> errors;
    auto source = ContentSceneSource::Open(errors);
    if (source == nullptr) {
        return JoinErrors(errors);
    }
    test.world().SetSceneSource(std::move(source));
    std::string error;
    // The result is dropped because the text already tells: callers compare it with "" through
    // ASSERT_EQ, which stops the test and prints the loader's message.
    test.world().LoadSceneNow(0, &error);
    return error;
}

// Door_1 refers to its own child and to Door_2, and both come later in the text, so these
// references can be resolved only once those objects exist. Awake has to wait for that too, which
// frameKnownInAwake records.
TEST(SceneFile, BuildsObjectsAndResolvesReferencesBeforeAwake) {
    TestWorld test;
    const TempContent content({{"layers.json", kTestLayers}, {"scenes/Main.json", R"(
// Comments are allowed anywhere.
{
  "objects": [
    { "name": "Level", "children": [
      { "name": "Door_1", "tag": "Door", "layer": "whatIsGround",
        "transform": { "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2] },
        "components": [ { "type": "TestDoor", "speed": 2.5, "count": 3, "label": "front", "mode": "Open",
                          "offset": [0, 1, 0], "tint": "#FF000080",
                          "frame": "@Level/Door_1/Frame", "partner": "@Level/Door_2:TestDoor",
                          "targets": ["@Level", null, "@Level/Door_2"],
                          "hinge": { "angle": 45, "pin": "@Level/Door_1/Frame" },
                          "onOpen": [ { "target": "@Level/Door_2", "method": "Open" },
                                      { "target": "@Level/Door_2:TestDoor", "method": "SetSpeed", "arg": 7 },
                                      { "target": "@Level/Door_2", "method": "Pair", "arg": "@Level/Door_1" } ] } ],
        "children": [ { "name": "Frame", "active": false } ] },
      { "name": "Door_2", "components": [ { "type": "TestDoor", "enabled": false }, { "type": "TestLamp", "intensity": 0.5 } ] }
    ] }
  ]
})"}});
    ASSERT_EQ(LoadMain(test, content), "");

    GameObject* door = GameObject::Find("Level/Door_1");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->tag(), "Door");
    EXPECT_EQ(door->layer(), 8);
    EXPECT_NEAR(door->transform().localPosition().y, 2.0f, 1e-5f);
    EXPECT_NEAR(door->transform().localEulerAngles().y, 90.0f, 1e-3f);
    EXPECT_NEAR(door->transform().localScale().z, 2.0f, 1e-5f);

    auto* first = door->GetComponent<TestDoor>();
    auto* second = GameObject::Find("Level/Door_2")->GetComponent<TestDoor>();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->frameKnownInAwake);
    EXPECT_FLOAT_EQ(first->speed, 2.5f);
    EXPECT_EQ(first->count, 3);
    EXPECT_EQ(first->label, "front");
    EXPECT_EQ(first->mode, TestMode::kOpen);
    EXPECT_FLOAT_EQ(first->offset.y, 1.0f);
    // The last hex pair of "#FF000080" is alpha: 80 is 128, and 128 / 255 is about 0.502.
    EXPECT_NEAR(first->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(first->frame.get(), &door->transform().Find("Frame")->gameObject());
    EXPECT_FALSE(first->frame->activeSelf());
    EXPECT_EQ(first->partner.get(), second);
    ASSERT_EQ(first->targets.size(), 3u);
    EXPECT_EQ(first->targets[0].get(), GameObject::Find("Level"));
    // A null in a list keeps its place, so the list still has three entries.
    EXPECT_EQ(first->targets[1].get(), nullptr);
    EXPECT_FLOAT_EQ(first->hinge.angle, 45.0f);
    EXPECT_EQ(first->hinge.pin.get(), first->frame.get());
    EXPECT_FALSE(second->enabled());
    EXPECT_FLOAT_EQ(GameObject::Find("Level/Door_2")->GetComponent<TestLamp>()->intensity, 0.5f);

    // Runs the three entries: Open raises opened from 0 to 1, SetSpeed passes 7, and Pair gets
    // "@Level/Door_1", an object path, as that object's TestDoor. Two targets name just the
    // object, and the method is still found on its TestDoor. Door_2's component is disabled and
    // receives the calls all the same.
    first->onOpen.Invoke();
    EXPECT_EQ(second->opened, 1);
    EXPECT_FLOAT_EQ(second->speed, 7.0f);
    EXPECT_EQ(second->partner.get(), first);
}

// Inside a prefab file, paths start at the instance's root: "@Frame" is a child of that instance,
// and "@:TestDoor", with nothing before the colon, is a component on the root itself. References
// written in the scene's overrides start at the scene instead. Door_A changes just the name and
// Door_B much more, so comparing them shows that instances do not share values.
TEST(SceneFile, PrefabInstancesOverrideFieldsAndResolveInsideThemselves) {
    TestWorld test;
    const TempContent content(
        {{"prefabs/Door.json", R"({
  "name": "Door",
  "components": [ { "type": "TestDoor", "speed": 1, "frame": "@Frame", "partner": "@:TestDoor",
                    "targets": ["@Frame", "@Frame", "@Frame"] } ],
  "children": [ { "name": "Frame", "children": [ { "prefab": "prefabs/Handle.json" } ] } ]
})"},
         {"prefabs/Handle.json", R"({ "name": "Handle", "components": [ { "type": "TestLamp" } ] })"},
         {"scenes/Main.json", R"({
  "objects": [
    { "name": "Level", "children": [
      { "prefab": "prefabs/Door.json", "name": "Door_A" },
      { "prefab": "prefabs/Door.json", "name": "Door_B", "active": false,
        "transform": { "position": [4, 0, 0] },
        "overrides": {
          ":TestDoor": { "speed": 5, "frame": "@Level/Door_A", "targets": [null, null, null, null, null, null],
                         "spawn": "prefabs/Handle.json" },
          "Frame": { "name": "Jamb" },
          "Jamb/Handle:TestLamp": { "intensity": 0.25 }
        },
        "components": [ { "type": "TestLamp" } ],
        "children": [ { "name": "Extra" } ] }
    ] }
  ]
})"}});
    ASSERT_EQ(LoadMain(test, content), "");

    GameObject* a = test.world().Find("Level/Door_A", true);
    GameObject* b = test.world().Find("Level/Door_B", true);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto* doorA = a->GetComponent<TestDoor>();
    auto* doorB = b->GetComponent<TestDoor>();
    EXPECT_EQ(doorA->frame.get(), &a->transform().Find("Frame")->gameObject());
    EXPECT_EQ(doorA->partner.get(), doorA);
    EXPECT_FLOAT_EQ(doorA->speed, 1.0f);
    // The prefab sets no intensity, so this is TestLamp's default of 1; the 0.25 meant for Door_B
    // must not reach Door_A's handle.
    EXPECT_EQ(a->transform().Find("Frame/Handle")->gameObject().GetComponent<TestLamp>()->intensity, 1.0f);

    EXPECT_FALSE(b->activeSelf());
    EXPECT_FLOAT_EQ(b->transform().localPosition().x, 4.0f);
    EXPECT_FLOAT_EQ(doorB->speed, 5.0f);
    EXPECT_EQ(doorB->frame.get(), a);  // the override's reference, resolved in the scene
    EXPECT_EQ(doorB->partner.get(), doorB);
    // The prefab lists three targets and the override six. The override's length wins, and the
    // three "@Frame" references must not be written into the first slots afterwards.
    EXPECT_EQ(doorB->targets.size(), 6u);
    for (const Ref<GameObject>& target : doorB->targets) {
        EXPECT_EQ(target.get(), nullptr);  // the prefab's references were replaced, not applied
    }
    // One override renames Frame to Jamb and the next addresses the handle as "Jamb/Handle", so
    // the rename has to be applied before that path is looked up.
    ASSERT_NE(b->transform().Find("Jamb/Handle"), nullptr);
    EXPECT_FLOAT_EQ(b->transform().Find("Jamb/Handle")->gameObject().GetComponent<TestLamp>()->intensity,
                    0.25f);
    // Components and children given on the instance are added to the prefab's own and do not
    // replace them.
    EXPECT_NE(b->GetComponent<TestLamp>(), nullptr);
    EXPECT_NE(b->transform().Find("Extra"), nullptr);

    ASSERT_NE(doorB->spawn, nullptr);
    EXPECT_EQ(doorA->spawn, nullptr);
    GameObject* spawned = Assets::Instantiate(*doorB->spawn, &b->transform());
    ASSERT_NE(spawned, nullptr);
    EXPECT_EQ(spawned->name(), "Handle");
}

TEST(SceneFile, ResourcesInstantiateUnderAParentAndWakeAfterReferences) {
    TestWorld test;
    const TempContent content(
        {{"resources/Popup/TestPopup.json", R"({
  "name": "TestPopup", "components": [ { "type": "TestDoor", "frame": "@Panel" } ],
  "children": [ { "name": "Panel" } ]
})"},
         {"resources/Popup/Broken.json",
          R"({ "name": "Broken", "components": [ { "type": "TestDoor", "frame": "@Nowhere" } ] })"}});
    content.Use();
    GameObject* canvas = GameObject::Create("Canvas");

    // A resource name is the path under resources without the extension: "Popup/TestPopup" is read
    // from resources/Popup/TestPopup.json.
    const std::shared_ptr<const Prefab> popup = Assets::LoadPrefab("Popup/TestPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Assets::LoadPrefab("Popup/TestPopup"), popup);  // read once
    GameObject* first = Assets::Instantiate(*popup, &canvas->transform());
    GameObject* second = Assets::Instantiate(*popup, &canvas->transform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(canvas->transform().childCount(), 2);
    EXPECT_TRUE(first->activeInHierarchy());
    EXPECT_TRUE(first->GetComponent<TestDoor>()->frameKnownInAwake);
    // Both instances come from one prefab, yet the second must point at its own Panel and not at
    // the first one's.
    EXPECT_EQ(second->GetComponent<TestDoor>()->frame.get(),
              &second->transform().Find("Panel")->gameObject());

    std::string error;
    EXPECT_EQ(Assets::LoadPrefab("Popup/Missing", &error), nullptr);
    EXPECT_NE(error.find("resources/Popup/Missing.json"), std::string::npos) << error;
    // The file parses, so loading it succeeds. The bad reference shows up when an instance is
    // built, since "@Nowhere" is looked up then.
    const std::shared_ptr<const Prefab> broken = Assets::LoadPrefab("Popup/Broken");
    ASSERT_NE(broken, nullptr);
    const size_t objectsBefore = test.world().AllObjects().size();
    EXPECT_EQ(Assets::Instantiate(*broken, &canvas->transform(), &error), nullptr);
    EXPECT_NE(error.find("resources/Popup/Broken.json:1: object 'Canvas/Broken'"), std::string::npos)
        << error;
    EXPECT_EQ(test.world().AllObjects().size(), objectsBefore);  // nothing left behind
    EXPECT_TRUE(test.HasLog("unresolved reference '@Nowhere'"));
}

TEST(SceneFile, SnippetsBuildInTheTestWorld) {
    TestWorld test;
    // A snippet is a bare list of objects. A's reference leads into the second root, so the roots
    // have to be built together before references are resolved.
    const std::vector<GameObject*> roots = test.LoadObjects(R"([
      { "name": "A", "components": [ { "type": "TestDoor", "frame": "@B/Child" } ] },
      { "name": "B", "children": [ { "name": "Child" } ] }
    ])");
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->GetComponent<TestDoor>()->frame.get(),
              &roots[1]->transform().GetChild(0)->gameObject());
    std::string error;
    EXPECT_EQ(test.LoadObject(R"({ "name": "C", "components": [ { "type": "Nope" } ] })", &error), nullptr);
    EXPECT_NE(error.find("<snippet>:1: object 'C': unknown type 'Nope'"), std::string::npos) << error;
}

// Sets no temporary content, and depends on the build order: index 0 must be Splash and index 1
// Home.
TEST(SceneFile, RealScenesOfTheRepositoryLoad) {
    TestWorld test;
    EXPECT_TRUE(test.LoadScene(0));
    EXPECT_EQ(test.world().activeScene().name(), "Splash");
    EXPECT_TRUE(test.LoadScene(1));
    EXPECT_EQ(test.world().activeScene().name(), "Home");
}

TEST(Layers, NamesMasksTagsAndCollisionsComeFromTheLayersFile) {
    TestWorld test;
    const TempContent content(Files{{"layers.json", R"({
  "layers": { "8": "whatIsGround", "9": "Enemy" },
  "tags": ["Door"],
  "ignoreCollisions": [["Enemy", "UI"]],
  "fixedTimestep": 0.01
})"}});
    content.Use();
    EXPECT_FLOAT_EQ(Layers().fixedTimestep(), 0.01f);
    EXPECT_EQ(LayerMask::NameToLayer("whatIsGround"), 8);
    // UI at 5, like Default at 0 and the tag Player, is not in the file: these built-in names stay
    // beside those the file adds.
    EXPECT_EQ(LayerMask::NameToLayer("UI"), 5);
    EXPECT_EQ(LayerMask::NameToLayer("Nothing"), -1);
    EXPECT_EQ(LayerMask::LayerToName(9), "Enemy");
    // An unknown name adds no bit instead of failing the call: Default gives 1, whatIsGround 256
    // and Nothing 0, so the mask is 257.
    EXPECT_EQ(LayerMask::GetMask({"Default", "whatIsGround", "Nothing"}), (1u << 0) | (1u << 8));
    EXPECT_TRUE(Layers().HasTag("Door"));
    EXPECT_TRUE(Layers().HasTag("Player"));
    // The file lists the pair once, as Enemy and UI, and it must hold in both orders. Enemy and
    // whatIsGround are not listed, so they still collide.
    EXPECT_FALSE(Layers().LayersCollide(9, 5));
    EXPECT_FALSE(Layers().LayersCollide(5, 9));
    EXPECT_TRUE(Layers().LayersCollide(9, 8));

    struct BadFile {
        const char* text;
        const char* expected;
    };
    // 32 is the first number past the layer range, and 0.5 is above the longest step of 0.1. The
    // expected texts are substrings, so some leave out the file and line.
    const BadFile cases[] = {
        {R"({ "layers": { "32": "Far" } })", "layers.json:1: layer number '32' is not in 0..31"},
        {R"({ "layers": { "8": "UI" } })", "layer name 'UI' is already layer 5"},
        {"{\n \"ignoreCollisions\": [[\"UI\", \"Nope\"]] }", "layers.json:2: unknown layer 'Nope'"},
        {R"({ "tagz": [] })", "unknown key 'tagz'"},
        {R"({ "fixedTimestep": 0.5 })", "\"fixedTimestep\" is seconds of one physics step, 0.001 to 0.1"},
        {R"({ "fixedTimestep": "fast" })", "\"fixedTimestep\" is seconds"},
        {"{ \"tags\": [1] ", "malformed JSON"},
    };
    for (const BadFile& bad : cases) {
        const TempContent broken(Files{{"layers.json", bad.text}});
        std::string error;
        EXPECT_FALSE(Assets::SetContentRoot(broken.root(), &error)) << bad.text;
        EXPECT_NE(error.find(bad.expected), std::string::npos) << error;
    }
    // Of the files here, just the first one defines Enemy, so finding it at 9 shows that none of
    // the refused files replaced or cleared the table.
    EXPECT_EQ(LayerMask::NameToLayer("Enemy"), 9);  // a broken file leaves the table as it was
}

}  // namespace
}  // namespace tollip::testing
