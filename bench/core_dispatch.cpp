// Frame dispatch: one World frame over 10,000 behaviours that override Update, against a plain
// loop of the same virtual calls over the same objects. The ratio benchmark times both in each
// iteration, so the figure compares like with like on whatever machine runs it.

#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/core/World.h"

namespace {

using tollip::Behaviour;
using tollip::GameObject;
using tollip::World;

constexpr int kBehaviours = 10000;
constexpr float kFrame = 1.0f / 60.0f;

class Spinner : public Behaviour {
  public:
    float angle = 0.0f;
    void Update() override { angle += 1.0f; }
};

struct Population {
    World world;
    std::vector<Behaviour*> behaviours;

    Population() {
        world.CreateEmptyScene("Bench");
        behaviours.reserve(kBehaviours);
        for (int i = 0; i < kBehaviours; ++i) {
            behaviours.push_back(GameObject::Create("Spinner")->AddComponent<Spinner>());
        }
        world.Step(kFrame);  // past the first frame's Start pass
    }
    void PlainLoop() const {
        for (Behaviour* behaviour : behaviours) {
            behaviour->Update();
        }
    }
};

void BM_WorldFrame(benchmark::State& state) {
    Population population;
    for (auto _ : state) {
        population.world.Step(kFrame);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_WorldFrame)->Unit(benchmark::kMicrosecond);

void BM_PlainVirtualLoop(benchmark::State& state) {
    Population population;
    for (auto _ : state) {
        population.PlainLoop();
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kBehaviours);
}
BENCHMARK(BM_PlainVirtualLoop)->Unit(benchmark::kMicrosecond);

// Both in each iteration; the counter "ratio" is world frame time over plain loop time.
void BM_DispatchRatio(benchmark::State& state) {
    Population population;
    using Clock = std::chrono::steady_clock;
    Clock::duration world{};
    Clock::duration plain{};
    for (auto _ : state) {
        const auto start = Clock::now();
        population.world.Step(kFrame);
        benchmark::ClobberMemory();
        const auto middle = Clock::now();
        population.PlainLoop();
        benchmark::ClobberMemory();
        const auto end = Clock::now();
        world += middle - start;
        plain += end - middle;
    }
    state.counters["ratio"] =
        static_cast<double>(world.count()) / static_cast<double>(std::max<long long>(1, plain.count()));
}
BENCHMARK(BM_DispatchRatio)->Unit(benchmark::kMicrosecond);

}  // namespace
