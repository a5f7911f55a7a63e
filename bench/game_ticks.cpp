// Tick and frame costs of the running game, headless:
// - an idle tick on the main menu (target under 20 us) and the rate of headless ticks without
//   rendering (target at least 20,000 a second);
// - a tick of an office in-game state with each built task open (target under 50 us each);
// - a tick of kissing stage play on stage 4, four watchers, while Orla kisses (target under 50 us);
// - a composed frame of the main menu at 1080x1920 (target: inside the composition figure).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iterator>

#include "app/Runtime.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_MiniGame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateIngame.h"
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
    // Ticks to let pass before opening, so a watcher's first look is over before the timing.
    int waitTicks = 0;
};
const TaskRow kTasks[] = {
    {0, "cs_ingame_task_clickrepeat"},
    {0, "cs_ingame_task_texting"},
    {2, "ice_ingame_task_texting"},
    {3, "vday2014_ingame_task_clickrepeat"},
    {3, "vday2014_ingame_task_texting"},
    {4, "cinema2_ingame_task_texting"},
    {0, "cs_ingame_task_placingrepeat"},
    {0, "cs_ingame_task_coloring"},
    {1, "vday2015_ingame_task_matchaction", 140},
    {1, "vday2015_ingame_task_decorationsteporder", 140},
    {1, "vday2015_ingame_task_maze", 140},
    {2, "ice_ingame_task_decorationsteporder"},
    {3, "vday2014_ingame_task_placing"},
    {4, "cinema2_ingame_task_matchaction"},
    {0, "cs_ingame_task_leftrightonce"},
    {0, "cs_ingame_task_catching"},
    {3, "vday2014_ingame_task_leftright"},
    {2, "ice_ingame_task_racingdodging"},
    {2, "ice_ingame_task_arroworderrepeat"},
    {4, "cinema2_ingame_task_leftrightonce"},
    {1, "vday2015_ingame_task_racing", 140},
    {2, "ice_ingame_task_clickmanymoving"},
    {2, "ice_ingame_task_clickhold"},
    {2, "ice_ingame_task_lips"},
    {3, "vday2014_ingame_task_clickmanymoving"},
    {3, "vday2014_ingame_task_lips"},
    {4, "cinema2_ingame_task_clickhold", 140},
    {1, "vday2015_ingame_task_facebook", 140},
    {1, "vday2015_ingame_task_clicktrace", 140},
    {0, "cs_ingame_task_harassing"},
    {1, "vday2015_ingame_task_clickrepeat", 140},
    {3, "vday2014_ingame_task_clickrepeatbar"},
    {4, "cinema2_ingame_task_clickrepeat"},
    {4, "cinema2_ingame_task_clicktime"},
    {4, "cinema2_ingame_task_difference"},
};

// Each round starts a fresh game, opens the task and times 50 ticks of play with it open, before
// the watcher arrives (Lev's warning lasts under 60 ticks, the walking supervisors take longer).
void BM_IngameTickWithATaskOpen(benchmark::State& state) {
    const TaskRow& row = kTasks[state.range(0)];
    state.SetLabel(row.button);
    app::Runtime rt(app::RuntimeConfig{});
    rt.ticks(100);
    for (auto _ : state) {
        TarrowbyAndroid_MiniGameFactory::start(row.slot);
        rt.ticks(2);
        tapNamed(rt, "buttonStart");
        rt.ticks(row.waitTicks);
        tapNamed(rt, row.button);
        auto t0 = std::chrono::steady_clock::now();
        rt.ticks(50);
        auto t1 = std::chrono::steady_clock::now();
        // A task closed by a catch mid-round would have timed the result screen instead.
        if (!rt.locate("tasks_buttonClose")) {
            std::fprintf(stderr, "bench_game_ticks: %s closed before the round ended\n",
                         row.button);
            std::exit(1);
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / 50);
    }
}
BENCHMARK(BM_IngameTickWithATaskOpen)
    ->DenseRange(0, static_cast<int>(std::size(kTasks)) - 1)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Iterations(30);

// Each round enters stage 4 from the stage map, runs its countdown, then holds a finger down and
// times 100 ticks of play: the kiss counting, the four watchers stepping, the machine running.
void BM_KissingStageTick(benchmark::State& state) {
    using Stage = TarrowbyAndroid_Kissing_StateIngame;
    app::Runtime rt(app::RuntimeConfig{});
    rt.ticks(100);
    TarrowbyAndroid_Data::trophy_value = {4, 4, 4, 4, 2};
    for (auto _ : state) {
        TarrowbyAndroid_MiniGameFactory::start(5);
        rt.ticks(2);
        tapNamed(rt, "buttonStart");
        tapNamed(rt, "hit4");
        auto* game = TarrowbyAndroid_Kissing_MiniGame::current();
        auto* play = game ? dynamic_cast<Stage*>(game->state_ingame) : nullptr;
        if (!play || play->stage_current != 4 || play->stage_data[4].supervisor_data.size() != 4) {
            std::fprintf(stderr, "bench_game_ticks: stage 4 with four watchers did not start\n");
            std::exit(1);
        }
        rt.ticks(100);  // the countdown
        rt.down(320, 600);
        auto t0 = std::chrono::steady_clock::now();
        rt.ticks(100);
        auto t1 = std::chrono::steady_clock::now();
        rt.up(320, 600);
        if (play->state != StateBase::STATE_ACTIVE || play->stage_step == 0) {
            std::fprintf(stderr, "bench_game_ticks: stage 4 was not in play while timed\n");
            std::exit(1);
        }
        state.SetIterationTime(std::chrono::duration<double>(t1 - t0).count() / 100);
        rt.keyBack();  // to the stage map
        rt.ticks(2);
    }
}
BENCHMARK(BM_KissingStageTick)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(30);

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
