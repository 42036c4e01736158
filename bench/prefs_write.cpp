// A durable preference write: median and 99th percentile of single SetInt calls on a file store,
// power-cut safe (synchronous=FULL, what the game uses) against crash safe (synchronous=NORMAL)
// and the in-memory store, all in the same run and on the same disk (the system temp folder
// unless TOLLIP_BENCH_DIR names another).

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/prefs/PrefsStore.h"

namespace {

namespace fs = std::filesystem;

fs::path BenchDir() {
    const char* chosen = std::getenv("TOLLIP_BENCH_DIR");
    std::string pattern =
        ((chosen != nullptr && chosen[0] != '\0') ? fs::path(chosen) : fs::temp_directory_path()) /
        "tollip-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    return pattern;
}

void Report(benchmark::State& state, std::vector<double>& micros) {
    if (micros.empty()) {
        return;
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[std::min(micros.size() - 1, micros.size() * 99 / 100)];
}

void MeasureWrites(benchmark::State& state, tollip::PrefsStore& store) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    int32_t value = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        // A handful of keys rewritten, as the game does with its counters and flags.
        store.SetInt(value % 2 == 0 ? "coin" : "cur_mission", value);
        const auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        ++value;
    }
    Report(state, micros);
}

void BM_PrefsWrite(benchmark::State& state, tollip::PrefsDurability durability) {
    const fs::path dir = BenchDir();
    if (dir.empty()) {
        state.SkipWithError("no temp folder");
        return;
    }
    {
        auto store = tollip::PrefsStore::OpenFile(dir / "prefs.sqlite", durability);
        if (!store->onDisk()) {
            state.SkipWithError("store did not open");
        } else {
            MeasureWrites(state, *store);
        }
    }
    fs::remove_all(dir);
}

void BM_PrefsWriteInMemory(benchmark::State& state) {
    auto store = tollip::PrefsStore::OpenInMemory();
    MeasureWrites(state, *store);
}

void BM_PrefsRead(benchmark::State& state) {
    auto store = tollip::PrefsStore::OpenInMemory();
    for (int i = 0; i < 200; ++i) {
        store->SetInt("toy_player_amount" + std::to_string(i), i);
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(store->GetInt("toy_player_amount117", 0));
    }
}

}  // namespace

BENCHMARK_CAPTURE(BM_PrefsWrite, power_cut_safe_FULL, tollip::PrefsDurability::kPowerCutSafe)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PrefsWrite, crash_safe_NORMAL, tollip::PrefsDurability::kCrashSafe)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrefsWriteInMemory);
BENCHMARK(BM_PrefsRead);
