// The main of every benchmark that brings none of its own: the game's types are registered before
// any benchmark loads content.

#include <benchmark/benchmark.h>

#include "game/GameTypes.h"

int main(int argc, char** argv) {
    tollip::game::RegisterGameTypes();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
