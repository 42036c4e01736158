/*
 * Lends out clones of an object template and takes them back for reuse. A clone moves between two
 * lists of its pool: Get takes it from the ready queue to the lent list, and Return moves it back.
 * The registry shared by the pools maps a clone's instance id to the key of the pool that made it,
 * which is how ObjectPool::Return finds the right pool from the clone alone. Pools are filled in
 * Start or when added by TryAddPoolByScript, and tweens are stopped when the ObjectPool is
 * destroyed.
 */
#include "game/core/ObjectPool.h"

#include <cassert>

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/meta/TypeRegistry.h"
#include "engine/tween/Tweens.h"

namespace tollip::game {
namespace {

// Keys start at 1, which leaves 0 to mark a pool that has never been filled.
uint64_t NextPoolKey() {
    static uint64_t next = 0;
    return ++next;
}

void KillTweensOf(const Ref<GameObject>& clone) {
    if (clone) {
        tollip::KillTweens(&clone->transform());
    }
}
}  // namespace

void Pool::InitaPool(Transform& container, CloneRegistry& dicClones) {
    // A refilled pool keeps its key, so registry entries written earlier still name it.
    if (key_ == 0) {
        key_ = NextPoolKey();
    }
    actives.clear();
    deactives.clear();
    for (int i = 0; i < count; ++i) {
        MakeClone(container, dicClones);
    }
}

void Pool::MakeClone(Transform& container, CloneRegistry& dicClones) {
    if (!go) {
        return;
    }
    GameObject* clone = Object::Instantiate(go.get(), &container);
    if (clone == nullptr) {
        return;
    }
    clone->SetActive(false);  // handed out inactive: the caller activates it
    clone->transform().SetLocalScale(Vec3(1.0f));
    // The suffix is the current size of both lists: with two clones out and one ready, the next
    // gets 3. Names can repeat once destroyed clones have been dropped, so the registry goes by
    // instance id.
    clone->SetName(go->name() + std::to_string(actives.size() + deactives.size()));
    deactives.emplace_back(clone);
    dicClones[clone->GetInstanceId()] = key_;
}

GameObject* Pool::Get(Transform& container, CloneRegistry& dicClones) {
    // Clones destroyed by someone else are dropped rather than handed out.
    std::erase_if(deactives, [](const Ref<GameObject>& clone) { return !clone; });
    if (deactives.empty()) {
        MakeClone(container, dicClones);
    }
    // Still empty when there is no template or the instantiation failed.
    if (deactives.empty()) {
        return nullptr;
    }
    // Copied before the pop, which destroys the queue's own reference. Taking from the front while
    // Return adds at the back reuses the clone that has been ready longest.
    const Ref<GameObject> clone = deactives.front();
    deactives.pop_front();
    actives.push_back(clone);
    return clone.get();
}

void Pool::Return(GameObject& go) {
    go.SetActive(false);
    const auto out = std::find(actives.begin(), actives.end(), &go);
    if (out == actives.end()) {
        return;
    }
    actives.erase(out);
    // A clone lent twice at once would be handed to two callers.
    assert(std::find(deactives.begin(), deactives.end(), &go) == deactives.end());
    deactives.emplace_back(&go);
}

void Pool::CleanUp() {
    std::for_each(actives.begin(), actives.end(), KillTweensOf);
    std::for_each(deactives.begin(), deactives.end(), KillTweensOf);
}

void ObjectPool::Awake() {
    instance = Ref<ObjectPool>(this);
}

void ObjectPool::Start() {
    // Stores a copy, so the clones go to the kept pool and not to the member; Stored leads from
    // one to the other.
    pools.push_back(bullet);
    for (Pool& pool : pools) {
        pool.InitaPool(transform(), dicClones);
    }
}

void ObjectPool::OnDestroy() {
    for (Pool& pool : pools) {
        pool.CleanUp();
    }
}

Pool& ObjectPool::TryAddPoolByScript(Pool p) {
    for (Pool& existing : pools) {
        // Pools without a template never match, so each of them is added on its own.
        if (existing.go && existing.go == p.go) {
            Log::Warning("existed pool: " + p.go->name(), p.go.get());
            // The pool passed in is dropped, its name and count with it; the existing pool is not
            // refilled.
            return existing;
        }
    }
    pools.push_back(std::move(p));
    Pool& added = pools.back();
    added.InitaPool(transform(), dicClones);
    return added;
}

GameObject* ObjectPool::Get(Pool& p) {
    return Stored(p).Get(transform(), dicClones);
}

Pool& ObjectPool::Stored(Pool& p) {
    // `bullet` and pools built by callers are copies of what Start and TryAddPoolByScript keep;
    // handing out from a copy would make clones no pool takes back.
    for (Pool& pool : pools) {
        // Address before template: a kept pool passed by reference is found even if it has no
        // template.
        if (&pool == &p) {
            return pool;
        }
    }
    for (Pool& pool : pools) {
        if (pool.go && pool.go == p.go) {
            return pool;
        }
    }
    return p;
}

void ObjectPool::Return(GameObject& clone) {
    clone.SetActive(false);
    // Done before the lookup, so even an object no pool made has its tweens stopped.
    tollip::KillTweens(&clone.transform());
    const auto known = dicClones.find(clone.GetInstanceId());
    if (known == dicClones.end()) {
        return;
    }
    for (Pool& pool : pools) {
        if (pool.key() == known->second) {
            pool.Return(clone);
            return;
        }
    }
}

void RegisterObjectPool() {
    // Only the authored fields are described; the clone lists and the key are built at run time.
    TypeRegistry::RegisterStruct<Pool>("Pool", [](auto& type) {
        type.Field("name", &Pool::name);
        type.Field("go", &Pool::go);
        type.Field("count", &Pool::count);
    });
    TypeRegistry::Register<ObjectPool>("ObjectPool", [](auto& type) {
        type.Field("bullet", &ObjectPool::bullet);
        type.Field("pools", &ObjectPool::pools);
    });
    TypeRegistry::Register<GetAllChildObj>("GetAllChildObj", [](auto&) {});
}

}  // namespace tollip::game
