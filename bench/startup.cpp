// Whole-run figures of the executable: start-up to the first rendered frame (target under
// 300 ms) and peak memory at 1080x1920 (target under 150 MB), each from a fresh process.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/Runtime.h"

extern char** environ;

namespace {

// Runs the game and returns its peak resident size in MB.
double runGame(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    std::string exe = TARROWBY_BINARY_DIR "/tarrowby";
    argv.push_back(exe.data());
    std::vector<std::string> copy = args;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, exe.c_str(), nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    return usage.ru_maxrss / 1024.0;
}

// In this process the library is still cold, so the one iteration pays the whole start-up:
// loading the assets, opening the store, building every screen, the first tick and its render.
void BM_StartupToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        app::RuntimeConfig cfg;
        cfg.width = 1080;
        cfg.height = 1920;
        app::Runtime rt(cfg);
        rt.tick();
        rt.renderFrame();
    }
}
BENCHMARK(BM_StartupToFirstFrame)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_PeakMemoryThroughTheMenu(benchmark::State& state) {
    double rss = 0;
    for (auto _ : state)
        rss = runGame({"--headless", "--house-ads", "http://127.0.0.1:9", "--size", "1080x1920",
                       "--frames", "150", "--screenshot", "/tmp/tarrowby-bench-menu.png"});
    state.counters["peak_MB"] = rss;
}
BENCHMARK(BM_PeakMemoryThroughTheMenu)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
