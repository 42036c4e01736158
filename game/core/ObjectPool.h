#pragma once
// Object pools: clones of an object template made up front, handed out on request (more are made
// when a pool runs dry) and taken back instead of being destroyed.
//
//   Pool& sparks = ObjectPool::instance->TryAddPoolByScript({"sparks", Ref<GameObject>(spark), 8});
//   GameObject* spark = ObjectPool::instance->Get(sparks);   // handed out inactive
//   spark->SetActive(true);
//   ...
//   ObjectPool::instance->Return(spark);
//
// Clones live under the ObjectPool's object and are named after their template with the number of
// clones the pool had when each was made ("spark0", "spark1", ...).

#include <cstdint>
#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/meta/FieldCodec.h"

namespace tollip::game {

// Clone identity (the engine's instance id) to the identity of the pool that made it.
using CloneRegistry = std::unordered_map<uint64_t, uint64_t>;

struct Pool {
    Pool() = default;
    Pool(std::string poolName, Ref<GameObject> poolTemplate, int upFront)
        : name(std::move(poolName)), go(std::move(poolTemplate)), count(upFront) {}

    std::string name;
    Ref<GameObject> go;  // the object template
    int count = 0;       // clones made up front
    std::vector<Ref<GameObject>> actives;
    std::deque<Ref<GameObject>> deactives;

    // Empties both lists, then makes `count` clones under `container`.
    void InitaPool(Transform& container, CloneRegistry& dicClones);
    // A ready clone, inactive; one is made first when none is ready. Null without a template.
    GameObject* Get(Transform& container, CloneRegistry& dicClones);
    // Deactivates a clone this pool handed out and makes it ready again. A clone that is not out
    // is only deactivated, so returning twice never hands one object out twice.
    void Return(GameObject& go);
    // Stops the tweens of every clone, handed out or ready.
    void CleanUp();

    // The pool's identity, as the clone registry records it.
    uint64_t key() const { return key_; }

  private:
    void MakeClone(Transform& container, CloneRegistry& dicClones);
    uint64_t key_ = 0;
};

class ObjectPool : public Behaviour {
  public:
    static inline Ref<ObjectPool> instance;

    Pool bullet;
    // Kept in a deque: callers hold references to pools while more are added.
    std::deque<Pool> pools;

    void Awake() override;
    // Adds `bullet` to the pools, then fills every pool.
    void Start() override;
    void OnDestroy() override;

    // The pool already made for this template (with a warning), or `p`, added and filled.
    Pool& TryAddPoolByScript(Pool p);
    // A clone from the kept pool `p` stands for (`bullet` stands for its kept copy).
    GameObject* Get(Pool& p);
    // Deactivates the clone and stops its tweens, then gives it back to the pool that made it;
    // an object no pool made is only deactivated.
    void Return(GameObject& clone);

  private:
    // The kept pool `p` stands for: itself, or the kept pool with the same template.
    Pool& Stored(Pool& p);

    CloneRegistry dicClones;
};

// A behaviour of the framework layer with no members.
class GetAllChildObj : public Behaviour {};

}  // namespace tollip::game

namespace tollip {

// Authored like a list.
template <class T>
struct FieldCodec<std::deque<T>> {
    static std::string TypeName() { return FieldCodec<std::vector<T>>::TypeName(); }
    static bool Read(const nlohmann::json& value, std::deque<T>& out, LoadContext& ctx, std::string& error) {
        return detail::ReadSequence(value, out, ctx, error);
    }
};

}  // namespace tollip
