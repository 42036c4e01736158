// The tween engine's per-frame cost: 10,000 position tweens advanced by the tween manager,
// against a hand-written loop that eases the same 10,000 transforms (and, for reference, plain
// vectors) with the same ease in the same run. The ratio of the medians is printed at the end,
// with the number of heap allocations the manager made per frame once running (expected: 0).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "game/GameTypes.h"

namespace {

// Zero before any constructor runs and never reset, so only the difference between two readings
// means anything.
long gAllocations = 0;

}  // namespace

// Every allocation in the process passes here, so the benchmark can show the frame loop makes none.
// These stay out of line: inlined, the compiler sees malloc's memory reach operator delete, or
// operator new's reach free(), and warns of a mismatch that is not one.
[[gnu::noinline]] void* operator new(std::size_t size) {
    ++gAllocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
    std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace tollip {
namespace {

constexpr int kTweenCount = 10000;
constexpr float kFrame = 1.0f / 60.0f;
// Long enough that no tween finishes during a run: every frame is a steady-state frame.
constexpr float kDuration = 100000.0f;
// Shared by the hand loops and the tweens, so the ratio compares the same easing work.
constexpr Ease kEase = Ease::OutQuad;

// The starting state of one benchmark run. The three vectors are parallel: index i is the same
// mover in each. The transform pointers are borrowed, so they are used only while the Setup lives.
struct Setup {
    std::unique_ptr<World> world;
    std::vector<Transform*> transforms;
    std::vector<Vec3> from;
    std::vector<Vec3> to;

    Setup() : world(std::make_unique<World>()) {
        world->CreateEmptyScene("Bench");
        // Reseeding in each Setup gives every benchmark the same movers.
        Random::InitState(7);
        for (int i = 0; i < kTweenCount; ++i) {
            GameObject* object = GameObject::Create("Mover");
            const Vec3 start(Random::Range(-50.0f, 50.0f), Random::Range(-50.0f, 50.0f),
                             Random::Range(-50.0f, 50.0f));
            object->transform().SetPosition(start);
            transforms.push_back(&object->transform());
            from.push_back(start);
            // The fixed 5 on z keeps every end point away from its start, whatever the random x
            // and y offsets are.
            to.push_back(start + Vec3(Random::Range(-10.0f, 10.0f), Random::Range(-10.0f, 10.0f), 5.0f));
        }
    }
};

// The cheapest baseline: it reads and writes plain arrays and touches no Transform.
void BM_HandLoopVectors(benchmark::State& state) {
    Setup setup;
    std::vector<Vec3> out(kTweenCount);
    float elapsed = 0.0f;
    for (auto _ : state) {
        elapsed += kFrame;
        for (int i = 0; i < kTweenCount; ++i) {
            // Progress is the same for all movers in a frame: after 60 frames elapsed is about 1
            // s, so it is 1 / 100000 = 0.00001.
            const float eased = EvaluateEase(kEase, elapsed / kDuration);
            out[i] = setup.from[i] + (setup.to[i] - setup.from[i]) * eased;
        }
        // Together these two calls make the compiler treat the results as read. Without them it
        // could drop the loop.
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweenCount);
}
BENCHMARK(BM_HandLoopVectors)->Unit(benchmark::kMicrosecond);

// The baseline for the target ratio: the same formula, but stored through SetPosition, so the cost
// of a transform write is in the time.
void BM_HandLoopTransforms(benchmark::State& state) {
    Setup setup;
    float elapsed = 0.0f;
    for (auto _ : state) {
        elapsed += kFrame;
        for (int i = 0; i < kTweenCount; ++i) {
            const float eased = EvaluateEase(kEase, elapsed / kDuration);
            setup.transforms[i]->SetPosition(setup.from[i] + (setup.to[i] - setup.from[i]) * eased);
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * kTweenCount);
}
BENCHMARK(BM_HandLoopTransforms)->Unit(benchmark::kMicrosecond);

void BM_TweenManager(benchmark::State& state) {
    Setup setup;
    TweenManager* manager = setup.world->GetSystem<TweenManager>();
    for (int i = 0; i < kTweenCount; ++i) {
        TweenMove(*setup.transforms[i], setup.to[i], kDuration).SetEase(kEase);
    }
    int frame = 1;
    manager->Advance(kFrame, kFrame, frame++);  // the start of every tween: reads where it begins
    // Read after the first Advance, so creating and starting the tweens is not counted.
    const long allocationsBefore = gAllocations;
    for (auto _ : state) {
        manager->Advance(kFrame, kFrame, frame++);
        benchmark::ClobberMemory();
    }
    // Taken before the counters are filled, since adding entries to that map allocates too.
    const long allocations = gAllocations - allocationsBefore;
    // Divided as doubles so that rare allocations still show: 5 in 1000 frames gives 0.005.
    state.counters["allocs_per_frame"] =
        static_cast<double>(allocations) / static_cast<double>(state.iterations());
    state.counters["live"] = manager->liveCount();
    state.SetItemsProcessed(state.iterations() * kTweenCount);
    // A finished tween would make later frames cheaper and flatter the result. At 60 frames a
    // second the duration is about 6,000,000 frames.
    if (manager->liveCount() != kTweenCount) {
        state.SkipWithError("tweens ended during the run");
    }
}
BENCHMARK(BM_TweenManager)->Unit(benchmark::kMicrosecond);

// Keeps the median (or the only) time per iteration of each benchmark, to print the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string name = run.run_name.function_name;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            // The first plain run is stored, and a median replaces it for good. With repetitions
            // of 410, 400 and 405, 410 is kept until the median row brings 405.
            if (median || (run.run_type == Run::RT_Iteration && medians_.count(name) == 0)) {
                if (median || !hasMedian_[name]) {
                    medians_[name] = run.GetAdjustedRealTime();
                    hasMedian_[name] = hasMedian_[name] || median;
                }
            }
            // These rows hold the spread of the counter, not a number of allocations, so they must
            // not enter the maximum.
            const bool spread = run.aggregate_name == "stddev" || run.aggregate_name == "cv";
            if (name == "BM_TweenManager" && !spread) {
                const auto counter = run.counters.find("allocs_per_frame");
                if (counter != run.counters.end()) {
                    maxAllocations_ = std::max(maxAllocations_, counter->second.value);
                }
            }
        }
        // The base class still prints the usual table.
        ConsoleReporter::ReportRuns(runs);
    }

    void PrintSummary() const {
        const auto find = [this](const char* name) {
            const auto it = medians_.find(name);
            return it != medians_.end() ? it->second : 0.0;
        };
        const double tween = find("BM_TweenManager");
        const double transforms = find("BM_HandLoopTransforms");
        const double vectors = find("BM_HandLoopVectors");
        // A benchmark left out by a filter reads as 0, so this skips the summary and also prevents
        // a division by zero.
        if (tween <= 0.0 || transforms <= 0.0 || vectors <= 0.0) {
            return;
        }
        // Times are microseconds per frame, as set at registration: 400 us is 400 * 1000 / 10000 =
        // 40 ns per tween.
        std::printf("\nper-tween cost: %.2f ns (hand loop on transforms %.2f ns, on plain vectors %.2f ns)\n",
                    tween * 1000.0 / kTweenCount, transforms * 1000.0 / kTweenCount,
                    vectors * 1000.0 / kTweenCount);
        std::printf("ratio to the hand loop on the same transforms: %.2fx (target <= 4x)\n",
                    tween / transforms);
        std::printf("ratio to the hand loop on plain vectors:       %.2fx\n", tween / vectors);
        std::printf("heap allocations per frame once running:       %.0f\n", maxAllocations_);
    }

  private:
    std::map<std::string, double> medians_;
    std::map<std::string, bool> hasMedian_;
    double maxAllocations_ = 0.0;
};

}  // namespace
}  // namespace tollip

int main(int argc, char** argv) {
    tollip::game::RegisterGameTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    tollip::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintSummary();
    benchmark::Shutdown();
    return 0;
}
