/*
 * Checks how the enemies hunt, kill and meet their own end: a creature that closes in on the
 * player, a boss steered by a navigation agent, and two bosses released by a countdown. Tests
 * place the player by hand, trigger an enemy through its public call, and step the clock to either
 * side of each expected change. Touches, trap entries and falls into the dead volume are passed
 * directly to the handlers. Besides positions and flags, the chase's loop sound and the log serve
 * as evidence, so the fixture prepares a loop source before any enemy is made.
 */
#include <string>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Graphic.h"
#include "game/enemies/Bosses.h"
#include "game/enemies/Chasers.h"
#include "game/enemies/TimedBosses.h"
#include "tests/game/world/WorldFixture.h"

namespace tollip::game {
namespace {

using testing::WorldTest;

// Adds to the world fixture a loop source that can be listened to, a player who stays where they
// are put, and a builder for a boss on its own navigation floor.
class EnemiesTest : public WorldTest {
  protected:
    void SetUp() override {
        // Comes first, because the lines after it fill in the sound object that the built scene
        // provides.
        Build();
        // A loop source, so that the chase's loop cue can be heard starting and stopping.
        sound->loop_source = Ref<AudioSource>(GameObject::Create("loop")->AddComponent<AudioSource>());
        sound->loop_source->SetLoop(true);
        // Borrows the click sound so that the chase cue has a clip to play.
        sound->boss_chase = sound->click;
    }

    void PutPlayer(const Vec3& at) {
        // Without gravity the player can hang in mid-air, as at (0, 6, 12), and with the velocity
        // cleared below does not drift from the spot. Gravity stays off for the rest of the test.
        Rb().SetUseGravity(false);
        Body().transform().SetPosition(at);
        Rb().SetVelocity(Vec3(0.0f));
    }
    bool PlayerDead() const { return Controller().statePlayer == PlayerController::StatePlayer::Die; }
    bool LoopPlaying() const { return sound->loop_source->isPlaying(); }
    // A catch, a chase and a boss's fall are the game going as it should: nothing in the log says
    // otherwise (the soak fails on any error line).
    void ExpectNoErrorLogged() const {
        for (const LogLine& line : test.logLines()) {
            EXPECT_NE(line.level, LogLevel::kError) << line.text;
        }
    }

    static GameObject* Tagged(const std::string& name, const std::string& tag) {
        // The qualification is needed: this two-argument version hides the inherited one, so a
        // plain one-argument call would not compile.
        GameObject* object = WorldTest::Tagged(tag);
        object->SetName(name);
        return object;
    }
    // A floor 40 x 40 under a navigation surface, its top at the height of `at` (above the test's
    // own floor, so there is room to fall), a boss standing on it at `at`.
    Boss* MakeBoss(const Vec3& at, bool jump) {
        GameObject* ground = GameObject::Create("NavArea");
        ground->AddComponent<NavMeshSurface>();
        GameObject* floor = GameObject::Create("NavFloor", &ground->transform());
        // The box is 1 high, so its centre sits half a unit below the boss's feet; for a boss at
        // height 5 the centre is at 4.5 and the top at 5.
        floor->transform().SetPosition({0, at.y - 0.5f, 0});
        floor->AddComponent<BoxCollider>()->SetSize({40, 1, 40});
        GameObject* object = GameObject::Create("Boss");
        object->SetTag("Boss");
        object->transform().SetPosition(at);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetFreezeRotation(true);
        object->AddComponent<CapsuleCollider>()->SetCenter({0, 1.05f, 0});
        auto* boss = object->AddComponent<Boss>();
        boss->agent = Ref<NavMeshAgent>(object->AddComponent<NavMeshAgent>());
        boss->jump = jump;
        // Four units ahead along z: a boss at (0, 5, -8) gets (0, 5, -4).
        boss->posChase = at + Vec3(0, 0, 4);
        Frames(1);  // its first frame
        return boss;
    }
};

TEST_F(EnemiesTest, TheCreatureClosesInOnTheGroundPlaneAndLandsOnThePlayerWhenWithinAStep) {
    struct Case {
        const char* name;
        Vec3 player;
        Vec3 expected;  // after one frame of chasing from (0, 1, 0)
    };
    // The distance covered in one frame at 60 frames a second, which is what a single Frames(1)
    // should add.
    const float step = Enemy::kChaseSpeed / 60.0f;
    // The heights differ on purpose, since y must not affect the result. In the last row the
    // target is about 0.22 away on the ground plane, less than a step, so the creature must land
    // on it and not overshoot.
    const std::vector<Case> cases = {
        {"far, on a ledge above", {0, 4, 10}, {0, 1, step}},
        {"far, below", {-10, -3, 0}, {-step, 1, 0}},
        {"closer than a step", {0.1f, 2.5f, 0.2f}, {0.1f, 1, 0.2f}},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        GameObject* object = GameObject::Create("Creature");
        object->transform().SetPosition({0, 1, 0});
        auto* enemy = object->AddComponent<Enemy>();
        GameObject* target = GameObject::Create("Target");
        target->transform().SetPosition(row.player);
        enemy->player = Ref<Transform>(&target->transform());
        // A frame passes with the target already set, to show that having a target is not enough
        // to start the chase.
        Frames(1);
        EXPECT_EQ(object->transform().position(), Vec3(0, 1, 0)) << "idle until set on the player";
        enemy->ChasePlayer();
        Frames(1);
        const Vec3 at = object->transform().position();
        EXPECT_NEAR(at.x, row.expected.x, 1e-4f);
        EXPECT_EQ(at.y, 1.0f);
        EXPECT_NEAR(at.z, row.expected.z, 1e-4f);
        // Put away so that the creature of one row does not go on chasing during the next.
        object->SetActive(false);
    }
}

TEST_F(EnemiesTest, TheCreatureKillsOnEveryTouchAndWalksItsRouteOutOfTheRoom) {
    GameObject* object = GameObject::Create("Creature");
    object->AddComponent<CapsuleCollider>();
    auto* enemy = object->AddComponent<Enemy>();
    enemy->player = Ref<Transform>(&Body().transform());
    enemy->path = {{0, 0, 4}, {4, 0, 4}};
    enemy->ChasePlayer();
    // No frame has run since the chase began, so the creature is still at its starting point when
    // its route is measured below.
    enemy->OnCollisionEnter(ContactWith(Body()));
    EXPECT_FALSE(enemy->chasing());
    enemy->OnCollisionEnter(ContactWith(Body()));  // no longer chasing, still deadly
    EXPECT_TRUE(PlayerDead());
    // The player's state can only show that they are dead, not how often they were killed, so the
    // kills are counted from the log.
    int kills = 0;
    for (const LogLine& line : test.logLines()) {
        kills += line.text == "kill Player" ? 1 : 0;
    }
    EXPECT_EQ(kills, 2);
    GameObject* crate = Tagged("Crate", "Untagged");
    enemy->OnCollisionEnter(ContactWith(*crate));
    EXPECT_EQ(kills, 2) << "other bodies are ignored";
    ExpectNoErrorLogged();

    // The route has two legs of 4 units, so half of it is done at the corner (0, 0, 4). The looks
    // at 2.5 s and 5.1 s fit a walk of 5 s in all, after which the creature hides itself.
    enemy->Escape();
    test.Seconds(2.5f);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_NEAR(object->transform().position().z, 4.0f, 0.1f) << "halfway along, at the turn";
    test.Seconds(2.6f);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_NEAR(object->transform().position().x, 4.0f, 1e-3f);
}

TEST_F(EnemiesTest, ABossChasesAtOnceOrAfterItsTwoSecondJump) {
    for (const bool jump : {false, true}) {
        SCOPED_TRACE(jump ? "with the jump" : "without it");
        // Twenty units ahead of the boss along z, so it is still on its way to the player when its
        // progress is measured.
        PutPlayer({0, 6, 12});
        Boss* boss = MakeBoss({0, 5, -8}, jump);
        EXPECT_FALSE(boss->agent->enabled()) << "waits, not steered";
        boss->ChasePlayer();
        EXPECT_TRUE(test.HasLog("anim walk"));
        EXPECT_TRUE(LoopPlaying());
        // Walk animation and loop sound start with the call in both rows; only the chasing flag
        // waits for the jump to end.
        EXPECT_EQ(boss->chasing(), !jump);
        test.Seconds(1.0f);
        if (jump) {
            EXPECT_GT(boss->transform().position().y, 10.0f) << "in the air";
        }
        // Brings the clock to 1.9 s, just before the landing; the next step takes it to 2.1 s,
        // just after.
        test.Seconds(0.9f);
        EXPECT_EQ(boss->chasing(), !jump);
        test.Seconds(0.2f);
        EXPECT_TRUE(boss->chasing());
        EXPECT_TRUE(boss->agent->enabled());
        // Measured from here and not from the start, because the jump itself also carries the
        // boss. A quarter of the distance at full speed is enough to pass, which leaves room for
        // the agent to gather speed.
        const float before = boss->transform().position().z;
        test.Seconds(1.0f);
        EXPECT_GT(boss->transform().position().z, before + 0.5f * Boss::kChaseSpeed * 0.5f)
            << "follows the player";
        // The next row builds a boss and a floor with the same names, so both are removed and a
        // frame is run to let the destruction take effect.
        Object::Destroy(&boss->gameObject());
        Object::Destroy(GameObject::Find("NavArea"));
        Frames(1);
    }
}

TEST_F(EnemiesTest, ABossOnTheTrapKeepsItsFlagButFallsBreaksGlassOnTheWayAndDiesInTheDeadVolume) {
    PutPlayer({0, 6, 12});
    Boss* boss = MakeBoss({0, 5, -8}, false);
    boss->ChasePlayer();
    test.Seconds(0.5f);

    GameObject* glass = Tagged("Glass", "Glasses");
    glass->AddComponent<GlassPane>();
    // Glass is only an obstacle: the touch removes the pane and the chase goes on.
    boss->OnCollisionEnter(ContactWith(*glass));
    EXPECT_FALSE(glass->activeSelf()) << "smashed";
    EXPECT_TRUE(boss->chasing());

    GameObject* trap = Tagged("Trap", "TriggerBoss");
    boss->OnCollisionEnter(ContactWith(*trap));
    // After the trap the chasing flag no longer means that the boss is being steered. The disabled
    // agent, the gravity and the silent loop are what show that it has stopped following.
    EXPECT_TRUE(boss->chasing()) << "the flag stays";
    EXPECT_FALSE(boss->agent->enabled());
    EXPECT_TRUE(boss->GetComponent<Rigidbody>()->useGravity());
    EXPECT_FALSE(LoopPlaying());
    // With the agent off and gravity on, only this collider still holds the boss up.
    GameObject::Find("NavFloor")->GetComponent<Collider>()->SetEnabled(false);  // the trap's floor gave way
    const float at = boss->transform().position().y;
    // Right above the spot where the boss started, so a boss that was still hunting would have a
    // reason to turn back.
    PutPlayer({0, 6, -8});  // walking past it no longer draws it
    test.Seconds(0.5f);
    EXPECT_LT(boss->transform().position().y, at - 0.5f) << "falls through where the trap was";

    GameObject* pit = GameObject::Create("Pit");
    auto* dead = pit->AddComponent<Dead>();
    // The contact is handed over directly, so the boss need not fall all the way to a real pit.
    // This is the step that finally clears the chasing flag.
    dead->OnCollisionEnter(ContactWith(boss->gameObject()));
    EXPECT_FALSE(boss->chasing());
    EXPECT_TRUE(test.HasLog("boss die"));
    EXPECT_FALSE(PlayerDead());
    ExpectNoErrorLogged();
}

TEST_F(EnemiesTest, ATrapDoorGivesWayUnderABossOnly) {
    GameObject* object = GameObject::Create("TrapDoor");
    auto* floor = object->AddComponent<BoxCollider>();
    auto* trap = object->AddComponent<TrapDoor>();
    trap->floor = Ref<Collider>(floor);
    trap->OnCollisionEnter(ContactWith(Body()));
    EXPECT_TRUE(floor->enabled()) << "carries the player";
    GameObject* boss = Tagged("Boss", "Boss");
    // The boss arrives through the trigger handler, while the player above came through the
    // collision handler.
    trap->OnTriggerEnter(*boss->GetComponent<Collider>());
    EXPECT_FALSE(floor->enabled());
    EXPECT_TRUE(trap->open());
}

TEST_F(EnemiesTest, CountdownsShowMinutesAndSecondsWithinTheHour) {
    // Minutes wrap at sixty and no hours are shown: 3605 s is 60 minutes and 5 seconds, so 00:05,
    // and 3725 s is 62 minutes and 5 seconds, so 02:05.
    const std::vector<std::pair<int, const char*>> cases = {
        {7, "00:07"}, {75, "01:15"}, {600, "10:00"}, {3605, "00:05"}, {3725, "02:05"}};
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(CountdownText(seconds), text) << seconds;
    }
}

TEST_F(EnemiesTest, TheCagedBossCountsSevenPunchesOnSixAndThreeBreaksOutAtTenAndWalksAtTwelve) {
    PutPlayer({0, 1, 30});
    GameObject* object = GameObject::Create("Wubbo");
    auto* anim = object->AddComponent<Animator>();
    for (const char* clip : {"punch", "shoot", "move"}) {
        // At 0.3 s a clip is over well before the next punch is due, three counts later.
        anim->clips.push_back(Clip(clip, 0.3f));
    }
    auto* boss = object->AddComponent<WubboBoss>();
    // The count starts 3 s after the trigger, so 3 + 7 gives the break-out at 10 s, and the walk
    // follows 2 s later at 12 s.
    boss->second = 7;
    boss->move_speed = 2.0f;
    boss->punch_anim = anim->clips[0];
    boss->shoot_anim = anim->clips[1];
    boss->move_anim = anim->clips[2];
    auto* text = GameObject::Create("txt_second")->AddComponent<Text>();
    boss->txt_second = Ref<Text>(text);
    Frames(1);

    boss->OnPlayerTriggerMission();
    // A restart or a second countdown running alongside would upset the list of shown texts and
    // the two times checked at the end.
    boss->OnPlayerTriggerMission();  // a second entry changes nothing
    std::vector<std::string> shown;
    std::vector<std::string> punchedOn;
    // Negative means not seen yet, so each of the two times keeps the first frame on which its
    // condition held.
    float walkingAt = -1.0f;
    float brokenAt = -1.0f;
    std::string lastState;
    float lastStateTime = 0.0f;
    for (int frame = 1; frame <= 60 * 13; ++frame) {
        Frames(1);
        const float t = frame / 60.0f;
        // Takes down a text only when it differs from the last one, so a number that stays up for
        // sixty frames is listed once.
        if (text->gameObject().activeSelf() && !text->text.empty() &&
            (shown.empty() || shown.back() != text->text)) {
            shown.push_back(text->text);
        }
        if (brokenAt < 0 && !text->gameObject().activeSelf()) {
            brokenAt = t;
        }
        const std::string& state = anim->currentState();
        // A punch begins either when the state is entered or when its time jumps back, which
        // catches a restart of the same clip without another state in between.
        if (state == "punch" && (lastState != "punch" || anim->stateTime() < lastStateTime)) {
            punchedOn.push_back(text->text);
        }
        lastState = state;
        lastStateTime = anim->stateTime();
        if (walkingAt < 0 && boss->attacking()) {
            walkingAt = t;
        }
    }
    // The list ends at 00:01: the text is hidden when the count runs out, so 00:00 is not shown.
    EXPECT_EQ(shown,
              (std::vector<std::string>{"00:07", "00:06", "00:05", "00:04", "00:03", "00:02", "00:01"}));
    EXPECT_EQ(punchedOn, (std::vector<std::string>{"00:06", "00:03"}));
    EXPECT_NEAR(brokenAt, 10.0f, 0.05f);
    EXPECT_NEAR(walkingAt, 12.0f, 0.05f);
    EXPECT_FALSE(LoopPlaying()) << "the loop stops as the cage breaks";
    // About one second of walking at 2 a second has passed by the end of the loop, so some 2 units
    // are expected.
    EXPECT_GT(object->transform().position().z, 1.5f) << "walking at the player";
}

TEST_F(EnemiesTest, TheEggBossPursuesANearPlayerAtOnceAndAfterItsRouteOnlyWithinTwenty) {
    struct Case {
        const char* name;
        float atBreakOut;  // the player's distance when the boss comes out
        float afterRoute;  // ... and when it ends its route
        bool pursuesAtOnce;
        bool sinks;
    };
    // The rows sit on either side of both limits: under 10 the boss attacks at once, at exactly 10
    // it takes its route, at 20 it still attacks, and beyond that it sinks. The first row's second
    // distance is not read, because that boss skips the route.
    const std::vector<Case> cases = {
        {"9.9 m: at once", 9.9f, 0, true, false},
        {"10 m: the route, then 20 m: attacked", 10.0f, 20.0f, false, false},
        {"10 m: the route, then 20.5 m: it sinks", 10.0f, 20.5f, false, true},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        PutPlayer({0, 1, row.atBreakOut});
        GameObject* object = GameObject::Create("EggBoss");
        object->SetActive(false);  // as loaded: its fields are set before it wakes
        object->transform().SetPosition({0, 1, 0});
        GameObject* model = GameObject::Create("Model", &object->transform());
        auto* anim = model->AddComponent<Animator>();
        anim->clips.push_back(Clip("move", 1.0f));
        // Off to begin with, so that finding it enabled later shows that the boss switched it on
        // when it came out.
        anim->SetEnabled(false);
        auto* boss = object->AddComponent<BirdEggBoss>();
        boss->second = 2;
        boss->move_speed = 4.0f;
        boss->anim = Ref<Animator>(anim);
        boss->move_anim = anim->clips[0];
        GameObject* canvas = GameObject::Create("Canvas");
        boss->canvas = Ref<GameObject>(canvas);
        boss->txt_second = Ref<Text>(GameObject::Create("txt", &canvas->transform())->AddComponent<Text>());
        GameObject* waypoint = GameObject::Create("Waypoint");
        waypoint->transform().SetPosition({0, 1, -2});  // half a second's walk away from the player
        boss->path = {Ref<Transform>(&waypoint->transform())};
        object->SetActive(true);
        Frames(1);
        EXPECT_FALSE(canvas->activeSelf()) << "hidden until the countdown";

        boss->OnPlayerTriggerMission();
        // Three seconds of waiting have passed, so the first number is up. With a count of 2 the
        // cage breaks at 5 s and the boss comes out at 7 s.
        test.Seconds(3.1f);
        EXPECT_TRUE(canvas->activeSelf());
        EXPECT_EQ(boss->txt_second->text, "00:02");
        test.Seconds(2.0f);  // broken out
        EXPECT_FALSE(boss->txt_second->gameObject().activeSelf());
        EXPECT_TRUE(LoopPlaying()) << "the loop goes on";
        // Just before it comes out, the player takes their place.
        test.Seconds(1.85f);
        // The clock stands at 6.95 s, so the distance is the right one when the boss makes its
        // choice at 7 s.
        PutPlayer({0, 1, row.atBreakOut});
        test.Seconds(0.1f);
        EXPECT_TRUE(anim->enabled());
        EXPECT_EQ(anim->transform().localPosition(), Vec3(0, 1.45f, 0));
        EXPECT_EQ(boss->attacking(), row.pursuesAtOnce);
        EXPECT_EQ(boss->walkingRoute(), !row.pursuesAtOnce);
        if (!row.pursuesAtOnce) {
            // Measured from the waypoint at z = -2, where the route ends: 20 puts the player at z
            // = 18. It must be done before the route is over, half a second after the boss came
            // out.
            PutPlayer({0, 1, -2 + row.afterRoute});
            test.Seconds(0.6f);
            EXPECT_FALSE(boss->walkingRoute());
            EXPECT_EQ(boss->attacking(), !row.sinks);
            if (row.sinks) {
                EXPECT_FALSE(LoopPlaying());
                // Sinking began about 0.15 s before this, so at 4 a second the boss is well below
                // -2 by the next check.
                test.Seconds(1.0f);
                EXPECT_LT(object->transform().position().y, -2.0f);
                test.Seconds(2.1f);
                EXPECT_FALSE(object->activeSelf()) << "gone three seconds after it began to sink";
            }
        }
        // Keeps a boss that is still attacking from reaching the player during the next row.
        object->SetActive(false);
    }
}

TEST_F(EnemiesTest, TheEggBossWalkingIntoItsTrapWhileAttackingStopsAndSinks) {
    // Within 10 units, so the boss attacks as soon as it is out and needs no route.
    PutPlayer({0, 1, 5});
    GameObject* object = GameObject::Create("EggBoss");
    object->transform().SetPosition({0, 1, 0});
    auto* boss = object->AddComponent<BirdEggBoss>();
    boss->move_speed = 2.0f;
    boss->canvas = Ref<GameObject>(GameObject::Create("Canvas"));
    boss->txt_second = Ref<Text>(GameObject::Create("txt")->AddComponent<Text>());
    // It carries the same tag as the other object below, so only the reference in dead_trigger can
    // tell the two apart.
    GameObject* trap = Tagged("Trap", "Untagged");
    boss->dead_trigger = Ref<GameObject>(trap);
    GameObject* other = Tagged("Other", "Untagged");
    boss->OnPlayerTriggerMission();
    test.Seconds(5.1f);  // no countdown: out three seconds after the trigger, walking two later
    ASSERT_TRUE(boss->attacking());
    boss->OnTriggerEnter(*other->GetComponent<Collider>());
    EXPECT_TRUE(boss->attacking());
    boss->OnTriggerEnter(*trap->GetComponent<Collider>());
    EXPECT_FALSE(boss->attacking());
    EXPECT_FALSE(LoopPlaying());
    const float x = object->transform().position().x;
    // One second at a speed of 2 takes the boss from height 1 to -1. The further 2.1 s go past the
    // three seconds after which it is put away.
    test.Seconds(1.0f);
    EXPECT_NEAR(object->transform().position().y, 1.0f - 2.0f, 0.1f) << "sinks at its speed";
    EXPECT_EQ(object->transform().position().x, x);
    EXPECT_FALSE(PlayerDead());
    test.Seconds(2.1f);
    EXPECT_FALSE(object->activeSelf());
}

TEST_F(EnemiesTest, TheWalkAtThePlayerKeepsItsHeightAndKillsWithinAMetreOnTheGroundPlane) {
    // Three units ahead but 6 higher, so a distance that included height would stay above a metre
    // and the kill would not happen.
    PutPlayer({0, 6, 3});  // on a ledge above
    GameObject* object = GameObject::Create("Wubbo");
    auto* boss = object->AddComponent<WubboBoss>();
    boss->move_speed = 3.0f;
    boss->txt_second = Ref<Text>(GameObject::Create("txt")->AddComponent<Text>());
    boss->OnPlayerTriggerMission();
    test.Seconds(5.0f);
    ASSERT_TRUE(boss->attacking());
    // Half a second at 3 a second leaves 1.5 units to go, still outside the killing distance.
    test.Seconds(0.5f);
    EXPECT_EQ(object->transform().position().y, 0.0f);
    EXPECT_FALSE(PlayerDead());
    test.Seconds(0.4f);  // 2.7 m walked: within a metre of the ledge's foot, five metres below
    EXPECT_TRUE(PlayerDead());
    EXPECT_FALSE(boss->attacking()) << "stands still after the kill";
}

}  // namespace
}  // namespace tollip::game
