/*
 * Checks how ObjectPool hands out, takes back and adds clones of a template. The fixture sets up
 * one pool of three bullets and runs a frame to fill it; the tests then call Get and Return and
 * read the clones' numbered names to see which were reused and which are new.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"
#include "game/core/ObjectPool.h"
#include "tests/support/TestWorld.h"

namespace tollip::game {
namespace {

class ObjectPoolTest : public ::testing::Test {
  protected:
    void SetUp() override {
        bullet = GameObject::Create("bullet");
        // An odd scale on the template, so that a clone at scale 1 proves Get or the filling
        // resets it.
        bullet->transform().SetLocalScale(Vec3(3.0f));
        GameObject* owner = GameObject::Create("ObjectPool");
        // Kept inactive while the component is added, so the pool does not start up before its
        // bullet entry has been set.
        owner->SetActive(false);
        pool = owner->AddComponent<ObjectPool>();
        pool->bullet = Pool{"bullet", Ref<GameObject>(bullet), 3};
        owner->SetActive(true);
        test.Frames(1);  // its first frame fills the pools
    }
    std::vector<std::string> Names(const std::vector<GameObject*>& objects) const {
        std::vector<std::string> names;
        for (const GameObject* object : objects) {
            names.push_back(object->name());
        }
        return names;
    }

    testing::TestWorld test;
    GameObject* bullet = nullptr;
    ObjectPool* pool = nullptr;
};

TEST_F(ObjectPoolTest, ClonesAreNumberedAndARunDryPoolMakesMore) {
    std::vector<GameObject*> out;
    // One more than the pool holds: the fourth clone is made on demand and carries on the
    // numbering as bullet3.
    for (int i = 0; i < 4; ++i) {
        out.push_back(pool->Get(pool->bullet));
    }
    EXPECT_EQ(Names(out), (std::vector<std::string>{"bullet0", "bullet1", "bullet2", "bullet3"}));
    for (const GameObject* clone : out) {
        EXPECT_FALSE(clone->activeSelf()) << clone->name();  // the caller activates it
        EXPECT_EQ(clone->transform().parent(), &pool->transform());
        EXPECT_FLOAT_EQ(clone->transform().localScale().x, 1.0f);
    }
}

TEST_F(ObjectPoolTest, ReturnedClonesComeBackOnceAndStrangersAreOnlyDeactivated) {
    GameObject* first = pool->Get(pool->bullet);
    first->SetActive(true);
    // Leaves a tween running, since a returned clone that kept it would go on moving while it
    // waits in the pool.
    TweenMove(first->transform(), {0, 5, 0}, 1.0f);
    pool->Return(*first);
    pool->Return(*first);  // twice: must not be handed out twice
    EXPECT_FALSE(first->activeSelf());
    EXPECT_EQ(CountTweens(&first->transform()), 0);

    std::vector<GameObject*> next;
    for (int i = 0; i < 3; ++i) {
        next.push_back(pool->Get(pool->bullet));
    }
    // Clones wait in a queue: bullet1 and bullet2 were still there and the returned bullet0 joined
    // at the back. Had the double return queued it twice, the next Get would give bullet0 again,
    // not bullet3.
    EXPECT_EQ(Names(next), (std::vector<std::string>{"bullet1", "bullet2", "bullet0"}));
    EXPECT_EQ(pool->Get(pool->bullet)->name(), "bullet3");

    GameObject* stranger = GameObject::Create("stranger");
    pool->Return(*stranger);
    EXPECT_FALSE(stranger->activeSelf());
    EXPECT_NE(pool->Get(pool->bullet), stranger);
}

TEST_F(ObjectPoolTest, SecondPoolForTheSameTemplateIsTheFirstWithAWarning) {
    Pool& again = pool->TryAddPoolByScript(Pool{"other", Ref<GameObject>(bullet), 5});
    EXPECT_TRUE(test.HasLog("existed pool: bullet"));
    // The template decides, not the name: the existing entry comes back with its own count of 3,
    // and no clones are added for the 5 asked for.
    EXPECT_EQ(again.count, 3);
    EXPECT_EQ(pool->transform().childCount(), 3);

    GameObject* spark = GameObject::Create("spark");
    Pool& sparks = pool->TryAddPoolByScript(Pool{"sparks", Ref<GameObject>(spark), 2});
    EXPECT_EQ(pool->Get(sparks)->name(), "spark0");
    // Three bullets and two sparks, made at once without waiting for a frame. The spark already
    // taken still counts, as clones stay children of the pool.
    EXPECT_EQ(pool->transform().childCount(), 5);
}

}  // namespace
}  // namespace tollip::game
