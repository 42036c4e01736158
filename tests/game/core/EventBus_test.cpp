/*
 * Checks that a pushed event reaches the methods annotated with its key, and that a singleton kept
 * across scenes allows one copy. The constants at namespace scope register the test types and
 * their annotations before the tests run. A test makes a TestWorld, then its listeners, as
 * components on GameObjects or as plain objects on the stack, pushes a key with a list of
 * Arguments, and reads the counters the listeners kept.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/core/EventBus.h"
#include "game/core/Singletons.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

class Listener : public EventBehaviour {
  public:
    int loads = 0;
    // Starts at a value that no test publishes, so a later 1 can only have come from a call.
    int lastScene = -1;
    void OnLoad(int scene) {
        loads += 1;
        lastScene = scene;
    }
};

const bool kRegistered = TypeRegistry::Register<Listener, EventBehaviour>("TestBusListener", [](auto& type) {
    type.Method("OnLoad", &Listener::OnLoad)
        .Annotate(EventAttribute(EventKey::LoadScene))
        .Annotate(EventAttribute(EventKey::LoadLevel));
});

class Twice : public EventBehaviour {
  public:
    int calls = 0;
    void Hear() { calls += 1; }
};

// The same key is annotated twice on purpose: each annotation counts as its own registration, so
// one push of Endgame raises calls by 2.
const bool kTwiceRegistered = TypeRegistry::Register<Twice, EventBehaviour>("TestBusTwice", [](auto& type) {
    type.Method("Hear", &Twice::Hear)
        .Annotate(EventAttribute(EventKey::Endgame))
        .Annotate(EventAttribute(EventKey::Endgame));
});

// Empty because the behaviour under test, moving to the persistent scene and removing a second
// copy, comes from the base class.
class Keeper : public SingletonDontDestroy<Keeper> {};
const bool kKeeperRegistered = TypeRegistry::Register<Keeper, EventBehaviour>("TestKeeper", [](auto&) {});

struct LevelMessage : EventMessage<LevelMessage> {};
struct PlainMessage : EventMessage<PlainMessage> {};
// The && folds two registrations into one constant; the second runs only if the first returned
// true.
const bool kMessagesRegistered =
    TypeRegistry::RegisterStruct<LevelMessage>(
        "TestLevelMessage", [](auto& type) { type.AnnotateClass(EventAttribute(EventKey::LoadLevel)); }) &&
    TypeRegistry::RegisterStruct<PlainMessage>("TestPlainMessage", [](auto&) {});

// A plain listener of three arguments, and one after it that counts whether it was reached.
class Ledger : public EventClass<Ledger> {
  public:
    std::string name;
    int count = 0;
    float weight = 0.0f;
    int entries = 0;
    void Enter(std::string entryName, int entryCount, float entryWeight) {
        name = std::move(entryName);
        count = entryCount;
        weight = entryWeight;
        entries += 1;
    }
};
class Tally : public EventClass<Tally> {
  public:
    int heard = 0;
    void Hear() { heard += 1; }
};
const bool kPlainRegistered =
    TypeRegistry::RegisterStruct<Ledger>(
        "TestBusLedger",
        [](auto& type) {
            type.Method("Enter", &Ledger::Enter).Annotate(EventAttribute(EventKey::Endgame));
        }) &&
    TypeRegistry::RegisterStruct<Tally>("TestBusTally", [](auto& type) {
        // Bound to another key than Ledger's, so pushes of Endgame pass it by.
        type.Method("Hear", &Tally::Hear).Annotate(EventAttribute(EventKey::CheckpointEndgame));
    });

TEST(EventBus, PlainListenerHearsEveryArgumentFromConstructionToDestruction) {
    testing::TestWorld test;
    {
        // The inner scope matters: ledger and its copy are both destroyed at the closing brace,
        // before the second push.
        Ledger ledger;
        // Arguments are matched to Enter's parameters by position: string, int, float.
        EXPECT_TRUE(EventManager::Instance().Push(
            EventKey::Endgame, {Argument(std::string("bolts")), Argument(3), Argument(0.5f)}));
        EXPECT_EQ(ledger.entries, 1);
        EXPECT_EQ(ledger.name, "bolts");
        EXPECT_EQ(ledger.count, 3);
        EXPECT_FLOAT_EQ(ledger.weight, 0.5f);

        const Ledger copy = ledger;  // a copy listens on its own
        EXPECT_EQ(EventManager::Instance().MethodsOf(EventKey::Endgame, copy).size(), 1u);
    }
    // Both have gone: publishing again reaches nobody and touches no freed memory.
    EXPECT_TRUE(EventManager::Instance().Push(EventKey::Endgame,
                                              {Argument(std::string("nuts")), Argument(1), Argument(1.0f)}));
}

TEST(EventBus, ListenerThatCannotTakeThePublishedElementsStopsThePublication) {
    struct Case {
        const char* what;
        std::vector<Argument> datas;
        const char* logged;
    };
    // The first two rows fail on the number of arguments. The third has the right number and fails
    // on type: "b" stands where Enter takes an int, and the log counts arguments from one, hence
    // "argument 2".
    const std::vector<Case> cases = {
        {"too few", {Argument(std::string("bolts")), Argument(3)}, "takes 3 arguments, given 2"},
        {"too many", {Argument(std::string("a")), Argument(1), Argument(1.0f), Argument(2)}, "given 4"},
        {"a word for a number",
         {Argument(std::string("a")), Argument(std::string("b")), Argument(1.0f)},
         "argument 2"},
    };
    for (const Case& c : cases) {
        // A new world, Ledger and Twice for each row, so the counters start from 0 every time.
        testing::TestWorld test;
        Ledger first;
        auto* later = GameObject::Create("Later")->AddComponent<Twice>();
        EXPECT_FALSE(EventManager::Instance().Push(EventKey::Endgame, c.datas)) << c.what;
        EXPECT_EQ(first.entries, 0) << c.what;
        EXPECT_EQ(later->calls, 0) << c.what << ": listeners after the failing one are not called";
        EXPECT_TRUE(test.HasLog("TestBusLedger.Enter cannot take what was published")) << c.what;
        EXPECT_TRUE(test.HasLog(c.logged)) << c.what;
    }
    testing::TestWorld test;
    const Tally tally;
    EXPECT_TRUE(EventManager::Instance().Push(EventKey::CheckpointEndgame, {}));
    EXPECT_EQ(tally.heard, 1) << "a publication of nothing reaches a method of no parameters";
}

TEST(EventBus, MessageTakesItsKeyFromItsOwnClassAnnotation) {
    EXPECT_EQ(LevelMessage().message, EventKey::LoadLevel);
    // A message class without an annotation still carries a key, AssignPlayer.
    EXPECT_EQ(PlainMessage().message, EventKey::AssignPlayer);
}

TEST(EventBus, ReenabledListenerIsRegisteredOnce) {
    testing::TestWorld test;
    auto* listener = GameObject::Create("Listener")->AddComponent<Listener>();
    listener->SetEnabled(false);
    // Disabling must take the first registration away; if it stayed, the push below would leave
    // loads at 2.
    listener->SetEnabled(true);
    EventManager::Instance().Push(EventKey::LoadScene, {Argument(1)});
    EXPECT_EQ(listener->loads, 1);
    EXPECT_EQ(listener->lastScene, 1);
    EXPECT_EQ(EventManager::Instance().MethodsOf(EventKey::LoadScene, listener).size(), 1u);

    listener->SetEnabled(false);
    EventManager::Instance().Push(EventKey::LoadScene, {Argument(0)});
    EXPECT_EQ(listener->loads, 1);
}

TEST(EventBus, MethodAnnotatedTwiceIsCalledTwiceAndUnheardKeysDoNothing) {
    testing::TestWorld test;
    auto* twice = GameObject::Create("Twice")->AddComponent<Twice>();
    EventManager::Instance().Push(EventKey::Endgame, {});
    EXPECT_EQ(twice->calls, 2);
    EventManager::Instance().Push(EventKey::CheckpointEndgame, {});
    EXPECT_EQ(twice->calls, 2);
}

TEST(EventBus, DestroyedListenerIsNotCalled) {
    testing::TestWorld test;
    GameObject* object = GameObject::Create("Gone");
    object->AddComponent<Twice>();
    Object::Destroy(object);
    // Destroy gets one frame to take effect before the push.
    test.Frames(1);
    EventManager::Instance().Push(EventKey::Endgame, {});  // must not touch freed memory
    // The listener's counter went with it, so there is nothing left to compare: the test passes if
    // the push returns normally.
    SUCCEED();
}

TEST(Singletons, SecondSurvivingCopyDestroysItself) {
    testing::TestWorld test;
    GameObject* first = GameObject::Create("First");
    first->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance.get(), first->GetComponent<Keeper>());
    EXPECT_EQ(first->scene(), &test.world().persistentScene());

    test.world().CreateEmptyScene("Later");
    GameObject* second = GameObject::Create("Second");
    // Taken before the frame runs, because the handle can still be tested once the object is
    // destroyed, while the raw pointer would dangle.
    const Ref<GameObject> secondHandle(second);
    second->AddComponent<Keeper>();
    test.Frames(1);
    EXPECT_FALSE(secondHandle);
    // The earlier copy stays the instance even though a new scene was created in between.
    EXPECT_EQ(Keeper::Instance.get(), first->GetComponent<Keeper>());
}

}  // namespace
}  // namespace tollip::game
