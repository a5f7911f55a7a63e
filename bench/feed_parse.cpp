// One house-advert feed answer of 10 records, parsed and applied within the tick that delivers
// it: the lists filled, every picture's request started (target under 1 ms for that tick).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/Runtime.h"
#include "game/TarrowbyAndroid_Data.h"

// The feed server's script is found next to this file, so the source folder's macro is unused.
#ifndef TARROWBY_SOURCE_DIR
#define TARROWBY_SOURCE_DIR ""
#endif
#include "../tests/platform/net/FeedServer.h"

namespace {

namespace fs = std::filesystem;

const std::string kIconPath =
    "/a/spl_ad?group=2&app=com.plumfield.tarrowby.android&platform=android&limit=10";

// The tick that delivers the answers; records 0 serves every feed as 404, the baseline.
void feedTick(benchmark::State& state, int recordCount) {
    const fs::path dir = fs::temp_directory_path() / "tarrowby-feed-bench";
    fs::create_directories(dir);
    nlohmann::json records = nlohmann::json::array();
    for (int i = 0; i < recordCount; ++i)
        records.push_back({{"i", "http://127.0.0.1:9/icon-" + std::to_string(i) + ".png"},
                           {"u", i % 2 ? "https://plumfield.example/game" : "com.plumfield.game"},
                           {"title", "Candy game number " + std::to_string(i)}});
    nlohmann::json routes = nlohmann::json::object();
    if (recordCount > 0)
        routes[kIconPath] = {{"content_type", "application/json"}, {"body", records.dump()}};
    std::ofstream(dir / "routes.json") << routes.dump();
    const fs::path script =
        fs::path(__FILE__).parent_path().parent_path() / "tests/platform/net/feed_server.py";
    FeedServer server({"--routes", (dir / "routes.json").string()}, script.string());
    if (!server.ok()) {
        state.SkipWithError("the feed server did not start");
        return;
    }

    for (auto _ : state) {
        state.PauseTiming();
        app::RuntimeConfig cfg;
        cfg.houseAds = server.url("");
        auto rt = std::make_unique<app::Runtime>(cfg);
        rt->tick();    // the requests go out
        rt->settle();  // the answers are in, waiting for the next tick
        state.ResumeTiming();
        rt->tick();
        state.PauseTiming();
        const auto& icons = TarrowbyAndroid_Data::houseadverts_icon_image;
        const std::size_t want = static_cast<std::size_t>(recordCount);
        if (recordCount > 0 && (!icons || icons->size() != want))
            state.SkipWithError("the icon list was not filled");
        rt.reset();
        state.ResumeTiming();
    }
    fs::remove_all(dir);
}
void BM_IconFeedTick(benchmark::State& state) {
    feedTick(state, 10);
}
void BM_NoFeedTick(benchmark::State& state) {
    feedTick(state, 0);
}
BENCHMARK(BM_IconFeedTick)->Unit(benchmark::kMicrosecond)->Iterations(30);
BENCHMARK(BM_NoFeedTick)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace

BENCHMARK_MAIN();
