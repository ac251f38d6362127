// One frame of 10,000 running tweens (target: under 1.5 ms).
#include "platform/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// Both benchmarks drive 10,000 floats through getter and setter lambdas, first as separate tweens,
// then paired in sequences. An untimed update comes first, so the timed loop measures only steady
// stepping.
void BM_TenThousandTweensOneFrame(benchmark::State& state) {
    platform::Tweens tweens;
    std::vector<float> values(10000, 0.0f);
    // The lambdas hold references into the vector, so it gets its full size beforehand and must
    // not be resized while the tweens run.
    for (float& v : values)
        tweens.To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, 1e6f);
    tweens.Update(0.016f, 0.016f);  // all started
    for (auto _ : state) {
        tweens.Update(0.016f, 0.016f);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_TenThousandTweensOneFrame)->Unit(benchmark::kMicrosecond);

void BM_TenThousandTweensInSequencesOneFrame(benchmark::State& state) {
    platform::Tweens tweens;
    std::vector<float> values(10000, 0.0f);
    // Steps by two, giving 5,000 sequences of two tweens; the value count must stay even because i
    // + 1 is read.
    for (std::size_t i = 0; i < values.size(); i += 2) {
        float& a = values[i];
        float& b = values[i + 1];
        platform::Sequence s = tweens.NewSequence();
        s.Append(tweens.To([&a] { return a; }, [&a](float x) { a = x; }, 1.0f, 1e6f));
        s.Join(tweens.To([&b] { return b; }, [&b](float x) { b = x; }, 1.0f, 1e6f));
    }
    tweens.Update(0.016f, 0.016f);
    for (auto _ : state) {
        tweens.Update(0.016f, 0.016f);
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_TenThousandTweensInSequencesOneFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
