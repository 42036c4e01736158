// Laying out a text of the play view every frame, in the UI's real font: the French instruction of
// mission 2 in the tutorial panel's 470 x 160 box. With best fit the layout shrinks it from 40 to
// the largest size that fits, trying each size on the way; the baseline lays the same text out once
// at that size. Also a short button label, which fits at once.

#include <benchmark/benchmark.h>

#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace {

using namespace tollip;

const Rect kPanel{0, 0, 470, 160};

void MakeInstruction(Text& text, bool bestFit, int fontSize) {
    text.text = "Prends le drone sur l'\xC3\xA9tag\xC3\xA8re : vise-le et appuie sur le bouton main.";
    text.fontSize = fontSize;
    text.bestFit = bestFit;
    text.minFontSize = 22;
}

int FittedSize() {
    Text text;
    MakeInstruction(text, true, 40);
    return LayoutText(text, kPanel, 1.0f).fontSize;
}

void BM_InstructionBestFit(benchmark::State& state) {
    Text text;
    MakeInstruction(text, true, 40);
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayoutText(text, kPanel, 1.0f));
    }
    state.counters["size"] = LayoutText(text, kPanel, 1.0f).fontSize;
}
BENCHMARK(BM_InstructionBestFit);

void BM_InstructionAtItsFittedSize(benchmark::State& state) {
    Text text;
    MakeInstruction(text, false, FittedSize());
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayoutText(text, kPanel, 1.0f));
    }
}
BENCHMARK(BM_InstructionAtItsFittedSize);

void BM_ButtonLabel(benchmark::State& state) {
    Text text;
    text.text = "Demi-tour";
    text.fontSize = 32;
    text.bestFit = true;
    text.minFontSize = 18;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LayoutText(text, Rect{0, 0, 154, 48}, 1.0f));
    }
}
BENCHMARK(BM_ButtonLabel);

}  // namespace
