/*
 * Checks that annotations made at type registration decide which methods EventManager calls for a
 * key, and that enabling, disabling and destroying a component keeps those calls right. The types
 * are registered by static constants; each test that needs live objects then creates a TestWorld,
 * adds components and pushes keys. The last test covers singletons that survive a scene change.
 */
#include <gtest/gtest.h>

#include "game/core/EventBus.h"
#include "game/core/Singletons.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

class Listener : public EventBehaviour {
  public:
    int loads = 0;
    // Starts at -1 so that a call with scene 0 could be told from no call.
    int lastScene = -1;
    void OnLoad(int scene) {
        loads += 1;
        lastScene = scene;
    }
};

// Runs during static initialisation, so the type is registered before a test adds it. One method
// carries two keys and is to be called for either.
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

// The same key twice on one method is deliberate: a single push must call Hear two times.
const bool kTwiceRegistered = TypeRegistry::Register<Twice, EventBehaviour>("TestBusTwice", [](auto& type) {
    type.Method("Hear", &Twice::Hear)
        .Annotate(EventAttribute(EventKey::Endgame))
        .Annotate(EventAttribute(EventKey::Endgame));
});

class Keeper : public SingletonDontDestroy<Keeper> {};
const bool kKeeperRegistered = TypeRegistry::Register<Keeper, EventBehaviour>("TestKeeper", [](auto&) {});

struct LevelMessage : EventMessage<LevelMessage> {};
struct PlainMessage : EventMessage<PlainMessage> {};
// The second registration runs only if the first returns true. PlainMessage gets no annotation, so
// its key shows the default, AssignPlayer.
const bool kMessagesRegistered =
    TypeRegistry::RegisterStruct<LevelMessage>(
        "TestLevelMessage", [](auto& type) { type.AnnotateClass(EventAttribute(EventKey::LoadLevel)); }) &&
    TypeRegistry::RegisterStruct<PlainMessage>("TestPlainMessage", [](auto&) {});

TEST(EventBus, MessageTakesItsKeyFromItsOwnClassAnnotation) {
    EXPECT_EQ(LevelMessage().message, EventKey::LoadLevel);
    EXPECT_EQ(PlainMessage().message, EventKey::AssignPlayer);
}

TEST(EventBus, ReenabledListenerIsRegisteredOnce) {
    testing::TestWorld test;
    auto* listener = GameObject::Create("Listener")->AddComponent<Listener>();
    // Going off and on again must not leave a second entry behind, or the push below would count
    // two loads.
    listener->SetEnabled(false);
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
    // Neither test listener is annotated with this key, so the count stays at two.
    EventManager::Instance().Push(EventKey::CheckpointEndgame, {});
    EXPECT_EQ(twice->calls, 2);
}

TEST(EventBus, DestroyedListenerIsNotCalled) {
    testing::TestWorld test;
    GameObject* object = GameObject::Create("Gone");
    object->AddComponent<Twice>();
    Object::Destroy(object);
    // The frame lets the destruction finish before the key is pushed.
    test.Frames(1);
    EventManager::Instance().Push(EventKey::Endgame, {});  // must not touch freed memory
    SUCCEED();
}

TEST(Singletons, SecondSurvivingCopyDestroysItself) {
    testing::TestWorld test;
    GameObject* first = GameObject::Create("First");
    first->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance.get(), first->GetComponent<Keeper>());
    EXPECT_EQ(first->scene(), &test.world().persistentScene());

    // The first copy has moved to the persistent scene, so it is still alive when the second is
    // made in a new one.
    test.world().CreateEmptyScene("Later");
    GameObject* second = GameObject::Create("Second");
    // The handle turns false once its object is destroyed, where the raw pointer would dangle.
    const Ref<GameObject> secondHandle(second);
    second->AddComponent<Keeper>();
    test.Frames(1);
    EXPECT_FALSE(secondHandle);
    EXPECT_EQ(Keeper::Instance.get(), first->GetComponent<Keeper>());
}

}  // namespace
}  // namespace tollip::game
