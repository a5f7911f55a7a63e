// Tick and frame costs of the running game, headless:
// - an idle tick on the main menu (target under 20 us) and the rate of headless ticks without
//   rendering (target at least 20,000 a second);
// - a tick of an office in-game state with each built task open (target under 50 us each);
// - a composed frame of the main menu at 1080x1920 (target: inside the composition figure).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "app/Runtime.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/office/TarrowbyAndroid_MiniGameFactory.h"

namespace {

void BM_IdleTick(benchmark::State& state) {
    app::Runtime rt(app::RuntimeConfig{});
    rt.ticks(100);  // past the splash, onto the main menu
    for (auto _ : state) rt.tick();
    state.counters["ticks_per_second"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_IdleTick)->Unit(benchmark::kMicrosecond);

void tapNamed(app::Runtime& rt, const char* name) {
    auto p = rt.locate(name);
    // Timing a board with no task open would measure nothing worth quoting.
    if (!p) {
        std::fprintf(stderr, "bench_game_ticks: nothing named %s on the stage\n", name);
        std::exit(1);
    }
    rt.tap(p->x, p->y);
    rt.ticks(2);
}

// The board button of every built task, with its map slot (0 Candy Store .. 4 Cinema 2).
struct TaskRow {
    int slot;
    const char* button;
};
const TaskRow kTasks[] = {
    {0, "cs_ingame_task_clickrepeat"},       {0, "cs_ingame_task_texting"},
    {2, "ice_ingame_task_texting"},          {3, "vday2014_ingame_task_clickrepeat"},
    {3, "vday2014_ingame_task_texting"},     {4, "cinema2_ingame_task_texting"},
    {0, "cs_ingame_task_leftrightonce"},     {0, "cs_ingame_task_catching"},
    {3, "vday2014_ingame_task_leftright"},   {2, "ice_ingame_task_racingdodging"},
    {2, "ice_ingame_task_arroworderrepeat"}, {4, "cinema2_ingame_task_leftrightonce"},
    {1, "vday2015_ingame_task_racing"},
};

// Each round starts a fresh game, opens the task and times 100 ticks of play with it open, well
// before the watcher arrives.
void BM_IngameTickWithATaskOpen(benchmark::State& state) {
    const TaskRow& row = kTasks[state.range(0)];
    state.SetLabel(row.button);
    app::Runtime rt(app::RuntimeConfig{});
    rt.ticks(100);
    for (auto _ : state) {
        TarrowbyAndroid_MiniGameFactory::start(row.slot);
        rt.ticks(2);
        tapNamed(rt, "buttonStart");
        tapNamed(rt, row.button);
        auto t0 = std::chrono::steady_clock::now();
        rt.ticks(100);
        auto t1 = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / 100);
    }
}
BENCHMARK(BM_IngameTickWithATaskOpen)
    ->DenseRange(0, static_cast<int>(std::size(kTasks)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(30);

void BM_MainMenuFrame1080x1920(benchmark::State& state) {
    app::RuntimeConfig cfg;
    cfg.width = 1080;
    cfg.height = 1920;
    app::Runtime rt(cfg);
    rt.ticks(100);
    // One whole loop of the menu's animations first, as the splash's warming would have done:
    // every frame after this comes from the cache.
    for (int i = 0; i < 130; ++i) {
        rt.tick();
        rt.renderFrame();
    }
    for (auto _ : state) {
        rt.tick();
        rt.renderFrame();
    }
}
BENCHMARK(BM_MainMenuFrame1080x1920)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
