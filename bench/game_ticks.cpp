// Tick costs of the running game, headless and without rendering: an idle tick on the main menu
// (target under 20 us) and the rate of headless ticks (target at least 20,000 a second).
#include <benchmark/benchmark.h>

#include "app/Runtime.h"

namespace {

void BM_IdleTick(benchmark::State& state) {
    app::RuntimeConfig cfg;
    app::Runtime rt(cfg);
    rt.ticks(100);  // past the splash, onto the main menu
    for (auto _ : state) rt.tick();
    state.counters["ticks_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
