// A whole office game played headless by the test player: from the title's Start to the
// congratulations, seven tasks banked around the watcher (target under 0.25 s of CPU each).
// A game the player cannot win fails the run, as it would measure nothing.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>

#include "app/Runtime.h"
#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "player/Driver.h"
#include "player/Look.h"
#include "player/OfficePlayer.h"
#include "player/Progress.h"

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "bench_whole_office_game: %s\n", why.c_str());
    std::exit(1);
}

void BM_WholeOfficeGame(benchmark::State& state, const player::OfficeGame* game) {
    double gameCpu = 0, gameTicks = 0;
    long games = 0;
    for (auto _ : state) {
        state.PauseTiming();
        app::RuntimeConfig cfg;
        cfg.dataDir = player::freshDataDir("bench-whole");
        player::saveMapLock(cfg.dataDir, {2, 2, 2, 2, 2, 0, 0});
        app::Runtime rt(cfg);
        player::RuntimeDriver d(rt);
        // Every entry open, as after an earlier session; then the menu, the map, the entry.
        rt.ticks(76);
        d.tapNamed("buttonStart");
        d.frames(2);
        d.tapNamed("buttonStart");
        d.frames(14);
        player::OfficePlayer play(d, *game);
        if (!player::isShown(d, game->mapIcon)) fail(std::string("no open entry ") + game->mapIcon);
        d.tapNamed(game->mapIcon);
        d.frames(2);
        state.ResumeTiming();
        const double start = cpuSeconds();
        const auto ticksBefore = d.ticks();
        d.tapNamed("buttonStart");
        d.frames(2);
        const int banked = play.bankTasks(7);
        gameCpu += cpuSeconds() - start;
        gameTicks += static_cast<double>(d.ticks() - ticksBefore);
        ++games;
        state.PauseTiming();
        if (banked != 7 || play.onBoard() || !player::isShown(d, "stars") ||
            player::shown(d, "stars")->frame != 4)
            fail(std::string("the player did not win ") + game->tables().className);
        std::filesystem::remove_all(cfg.dataDir);
        state.ResumeTiming();
    }
    state.counters["cpu_s_per_game"] = gameCpu / static_cast<double>(games);
    state.counters["ticks_per_game"] = gameTicks / static_cast<double>(games);
}

}  // namespace

int main(int argc, char** argv) {
    for (const auto& g : player::officeGames()) {
        if (!player::missingTasks(g).empty())
            fail(std::string("the player cannot play every task of ") + g.tables().className);
        benchmark::RegisterBenchmark(
            (std::string("WholeOfficeGame/") + g.tables().className).c_str(), BM_WholeOfficeGame,
            &g)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->Iterations(3);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
