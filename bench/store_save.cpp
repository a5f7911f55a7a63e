// Cost of one save of a store shaped like the game's progress store, into a database file on
// disk:
// - StoreSaveProgress: the whole durable write on the calling thread (what the writer thread
//   does for each save), median, 90th percentile and worst;
// - StoreSaveProgressBesideTheGame: what the game thread sees of a save, which hands the write
//   to the writer thread: median and worst over 10,000 saves (target: worst under 1 ms), every
//   one of them committed before the figure counts.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/Database.h"
#include "platform/store/Store.h"

namespace {

using nlohmann::json;

json ints(int n, int seed) {
    json a = json::array();
    for (int i = 0; i < n; ++i) a.push_back((seed * 31 + i * 7) % 1000);
    return a;
}

plat::Store::Values progressValues(int round) {
    json states = json::array();
    for (int i = 0; i < 20; ++i) states.push_back(json::array({ints(7, i + round), ints(7, i)}));
    return {
        {"value", ints(20, round)},    {"counter", ints(20, round + 1)}, {"states", states},
        {"map_stars", ints(7, round)}, {"map_lock", ints(7, 3)},
    };
}

std::string benchFolder() {
    // The figure is meant for a real disk: TARROWBY_BENCH_DIR picks one where /tmp is tmpfs.
    const char* dir = std::getenv("TARROWBY_BENCH_DIR");
    auto base = dir ? std::filesystem::path(dir) : std::filesystem::temp_directory_path();
    return (base / ("tarrowby-bench-" + std::to_string(getpid()))).string();
}

void StoreSaveProgress(benchmark::State& state) {
    const std::string folder = benchFolder();
    {
        plat::Database db(folder + "/game.db");
        if (!db.ok()) {
            state.SkipWithError(db.lastError().c_str());
            return;
        }
        plat::Store progress(db, "progress");
        // Other stores share the file in the game; they make the table realistic.
        plat::Store(db, "settings").save({{"sound", true}, {"music", true}});
        plat::Store(db, "achievements").save({{"done", ints(30, 1)}});

        std::vector<plat::Store::Values> rounds;
        for (int r = 0; r < 16; ++r) rounds.push_back(progressValues(r));
        std::vector<double> micros;
        size_t r = 0;
        for (auto _ : state) {
            auto start = std::chrono::steady_clock::now();
            bool saved = progress.save(rounds[r++ % rounds.size()]);
            auto end = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(saved);
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        }
        std::sort(micros.begin(), micros.end());
        if (!micros.empty()) {
            state.counters["median_us"] = micros[micros.size() / 2];
            state.counters["p90_us"] = micros[micros.size() * 9 / 10];
            state.counters["max_us"] = micros.back();
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void StoreSaveProgressBesideTheGame(benchmark::State& state) {
    const std::string folder = benchFolder();
    constexpr int kSaves = 10000;
    {
        plat::Database db(folder + "/game.db");
        if (!db.ok()) {
            state.SkipWithError(db.lastError().c_str());
            return;
        }
        plat::Store progress(db, "progress");
        plat::Store(db, "settings").save({{"sound", true}, {"music", true}});
        std::vector<plat::Store::Values> rounds;
        for (int r = 0; r < 16; ++r) rounds.push_back(progressValues(r));
        std::vector<double> micros;
        micros.reserve(kSaves);
        for (auto _ : state) {
            for (int i = 0; i < kSaves; ++i) {
                // The caller builds its values either way; as in the figure above, the save
                // is what happens from the call on.
                plat::Store::Values values = rounds[i % rounds.size()];
                auto start = std::chrono::steady_clock::now();
                progress.saveLater(std::move(values));
                auto end = std::chrono::steady_clock::now();
                micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
                // A few saves a tick at most in play: one every 100 us is far busier.
                while (std::chrono::steady_clock::now() - start < std::chrono::microseconds(100)) {
                }
            }
            if (!db.flush(60000) || db.writesCommitted() != static_cast<std::uint64_t>(kSaves)) {
                state.SkipWithError("the writer did not commit every save");
                return;
            }
        }
        std::sort(micros.begin(), micros.end());
        state.counters["saves"] = static_cast<double>(micros.size());
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p99_us"] = micros[micros.size() * 99 / 100];
        state.counters["max_us"] = micros.back();
    }
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace

BENCHMARK(StoreSaveProgress)->Unit(benchmark::kMicrosecond)->MinTime(1.0);
BENCHMARK(StoreSaveProgressBesideTheGame)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
