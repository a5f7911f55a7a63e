// The game under hostile advert servers and a held database lock, in real time (one tick every
// 40 ms, as the desktop loop paces them):
// - each hostile answer (feeds nested 100,000 deep, 35,000 records, GIFs whose image blocks lie
//   about their size, the largest pictures allowed, redirect loops and a server that never
//   answers): the worst 25-tick step of game-thread work (target: under 1 s, so the game never
//   falls below real time) and the peak resident memory (target: under 400 MB);
// - another program holding the database's write lock while the game saves every tick: the
//   worst tick (target: under 40 ms), and every save written once the lock is let go.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "../tests/platform/net/FeedServer.h"
#include "../tests/platform/store/TempDir.h"
#include "app/Runtime.h"
#include "game/TarrowbyAndroid_Data.h"
#include "platform/net/HttpClient.h"
#include "platform/store/Database.h"

namespace {

using Clock = std::chrono::steady_clock;
using nlohmann::json;

// These paths serve as route keys behind each scenario's prefix, query string included. Their
// limits of 10 and 3 match the record counts of the picture scenarios, which is where the 13
// expected picture requests come from.
const std::string kIconPath =
    "/a/spl_ad?group=2&app=com.plumfield.tarrowby.android&platform=android&limit=10";
const std::string kFullPath =
    "/a/spl_ad?group=4&app=com.plumfield.tarrowby.android&platform=android&limit=3";
const std::string kXmlPath = "/a/ad/11/";

// The field must include its colon, since it is matched at the start of a line and cut off before
// the number is read. std::stol skips the padding and stops at the unit, so "VmHWM:  204800 kB"
// gives 200. The result is -1 when no line matches.
long statusMiB(const char* field) {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field, 0) == 0)
            return std::stol(line.substr(std::string(field).size())) / 1024;
    return -1;
}

// On Linux, writing 5 here lowers the peak resident size to the current one, so a scenario doesn't
// inherit the peak of the one before it. The temporary stream closes at the end of the statement,
// which sends the write out.
void resetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

std::string records(int n, const std::string& picture) {
    json a = json::array();
    for (int k = 0; k < n; ++k) a.push_back({{"i", picture}, {"u", "a.b"}});
    return a.dump();
}

// The lengths are passed explicitly because the data holds zero bytes, at which a plain C string
// would end. The image block claims 900 million pixels on a 1 x 1 screen, yet only about 2 KB of
// data follows.
std::string lyingGif() {
    std::string g("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff", 19);
    g += std::string("\x2c\x00\x00\x00\x00\x30\x75\x30\x75\x00\x02", 11);  // 30000 x 30000
    // Each data block is a length byte of 255 and that many zeros. The zero byte added after the
    // loop is an empty block, which ends the image data.
    for (int k = 0; k < 8; ++k) g += '\xff' + std::string(255, '\0');
    return g + std::string("\x00\x3b", 2);
}

// A picture server, and a feed server whose scenarios each sit under their own path prefix
// and point at the picture server.
class HostileServer {
  public:
    HostileServer() {
        // A single flat colour compresses to a small PNG but decodes to 4096 x 4096 x 4 bytes, or
        // 64 MiB, so the cost falls on the game and not on the transfer.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4096, 4096, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 255, 95, 162, 255));
        IMG_SavePNG(s, dir_.file("huge.png").c_str());
        SDL_FreeSurface(s);
        std::ofstream(dir_.file("lying.gif"), std::ios::binary) << lyingGif();
        json pictures = json::object();
        pictures["/huge.png"] = {{"content_type", "image/png"}, {"body_file", "huge.png"}};
        pictures["/lying.gif"] = {{"content_type", "image/gif"}, {"body_file", "lying.gif"}};
        pictures["/loop"] = {{"status", 302}, {"headers", {{"Location", "/loop"}}}, {"body", ""}};
        pictures["/never"] = {{"content_type", "image/png"}, {"body", "x"}, {"delay", 60}};
        std::ofstream(dir_.file("pictures.json")) << pictures.dump();
        // The picture server has to be running before the feeds are written, because their records
        // carry its URLs.
        pictures_ = std::make_unique<FeedServer>(
            std::vector<std::string>{"--routes", dir_.file("pictures.json")}, kScript);
        // Returning here leaves feeds_ null, which ok() reports as a failure.
        if (!pictures_->ok()) return;

        // Every bracket is closed, so the text is well formed and a parser can't reject it early
        // for a missing end. The XML below is balanced in the same way.
        const std::string deep = std::string(100000, '[') + std::string(100000, ']');
        std::string deepXml = "<ads>";
        for (int k = 0; k < 100000; ++k) deepXml += "<a>";
        for (int k = 0; k < 100000; ++k) deepXml += "</a>";
        deepXml += "</ads>";
        json routes = json::object();
        // Adds the three feeds of one scenario under "/name", the prefix that host() gives the
        // game as its advert address. One server can therefore hold every scenario at once.
        auto scenario = [&](const std::string& name, const std::string& xml,
                            const std::string& icons, const std::string& full) {
            routes["/" + name + kXmlPath] = {{"content_type", "text/xml"}, {"body", xml}};
            routes["/" + name + kIconPath] = {{"content_type", "application/json"},
                                              {"body", icons}};
            routes["/" + name + kFullPath] = {{"content_type", "application/json"}, {"body", full}};
        };
        auto pic = [&](const char* path) { return pictures_->url(path); };
        // The icon feed hides the nesting inside a record's field, while the full-screen feed is
        // nothing but nesting. Neither names a picture, so this scenario expects no picture
        // requests.
        scenario("deep", deepXml, "[{\"i\": " + deep + ", \"u\": \"com.a.b\"}]", deep);
        scenario("many", "<ads/>", records(35000, pic("/m.png")), records(35000, pic("/m.png")));
        scenario("gif", "<ads/>", records(10, pic("/lying.gif")), records(3, pic("/lying.gif")));
        scenario("largest", "<ads/>", records(10, pic("/huge.png")), records(3, pic("/huge.png")));
        scenario("loops", "<ads/>", records(10, pic("/loop")), records(3, pic("/never")));
        std::ofstream(dir_.file("feeds.json")) << routes.dump();
        feeds_ = std::make_unique<FeedServer>(
            std::vector<std::string>{"--routes", dir_.file("feeds.json")}, kScript);
    }

    bool ok() const { return feeds_ && feeds_->ok(); }
    // Call this only after ok() has returned true, since it dereferences feeds_.
    std::string host(const std::string& scenario) const { return feeds_->url("/" + scenario); }

  private:
    static constexpr const char* kScript = TARROWBY_SOURCE_DIR "/tests/platform/net/feed_server.py";
    // Declared before the servers so that it is destroyed after them, and the folder outlives the
    // processes that were given files in it.
    TempDir dir_;
    std::unique_ptr<FeedServer> pictures_;
    std::unique_ptr<FeedServer> feeds_;
};

// Built on first use and shared by the scenarios. HostileAnswer calls it ahead of its timing loop,
// so making the files and starting the servers isn't measured.
HostileServer& server() {
    static HostileServer s;
    return s;
}

// Ticks in real time for the given number of ticks; the game-thread work of each tick is kept.
std::vector<double> paced(app::Runtime& rt, int ticks) {
    std::vector<double> ms;
    auto next = Clock::now();
    for (int i = 0; i < ticks; ++i) {
        std::this_thread::sleep_until(next);
        next += std::chrono::milliseconds(40);
        auto t0 = Clock::now();
        rt.tick();
        ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    return ms;
}

void HostileAnswer(benchmark::State& state, const std::string& scenario, int pictures) {
    HostileServer& s = server();
    if (!s.ok()) {
        state.SkipWithError("the feed servers did not start");
        return;
    }
    for (auto _ : state) {
        resetPeak();
        app::RuntimeConfig cfg;
        cfg.houseAds = s.host(scenario);
        std::vector<double> ms;
        int requests = 0;
        {
            app::Runtime rt(cfg);
            // 250 ticks at 40 ms make about ten seconds of play.
            ms = paced(rt, 250);
            json d = rt.dump();
            for (auto& c : d["calls"]) requests += c["service"] == "http";
        }
        // Three feeds plus the expected pictures, so 16 requests for a scenario with 13 pictures.
        // A run that fetched less would report good times without having met the hostile data.
        if (requests < 3 + pictures) {
            state.SkipWithError("the feeds or their pictures were never requested");
            return;
        }
        double worstStep = 0;
        // Slides a 25-tick window, one second of real time, over every start from 0 to 225. A sum
        // above 1000 ms means the game thread needed more time than it had. Adding 25 to i, and
        // not subtracting it from the size, avoids unsigned wrap-around on a short list.
        for (std::size_t i = 0; i + 25 <= ms.size(); ++i) {
            double sum = 0;
            for (std::size_t k = i; k < i + 25; ++k) sum += ms[k];
            worstStep = std::max(worstStep, sum);
        }
        state.counters["worst_25_tick_step_ms"] = worstStep;
        state.counters["worst_tick_ms"] = *std::max_element(ms.begin(), ms.end());
        state.counters["peak_rss_mb"] = static_cast<double>(statusMiB("VmHWM:"));
        state.counters["requests"] = requests;
    }
}

void HeldLock(benchmark::State& state) {
    for (auto _ : state) {
        app::Runtime rt(app::RuntimeConfig{});
        rt.ticks(2);
        plat::Database& db = *rt.platform().database;
        sqlite3* other = nullptr;
        // BEGIN IMMEDIATE takes the write lock at once, whereas a plain BEGIN would wait for its
        // first write and hold nothing back.
        if (sqlite3_open(db.path().c_str(), &other) != SQLITE_OK ||
            sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
            state.SkipWithError("could not hold the lock");
            return;
        }
        const std::uint64_t before = db.writesCommitted();
        std::vector<double> ms;
        auto next = Clock::now();
        for (int i = 0; i < 250; ++i) {
            std::this_thread::sleep_until(next);
            next += std::chrono::milliseconds(40);
            auto t0 = Clock::now();
            // The save is inside the timed span, so a save that waited for the lock would show up
            // in the tick's time.
            TarrowbyAndroid_Data::achievement_save();
            rt.tick();
            ms.push_back(std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
        }
        // Read before the COMMIT, because once the lock is released the waiting saves may be
        // written at any moment.
        const bool heldBack = db.writesCommitted() == before;
        sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        // The flush comes before the count is compared, so waiting saves get time to land. The
        // total must rise by exactly 250, one write for each tick, so merged saves would fail the
        // check as well as lost ones.
        if (!heldBack || !db.flush(10000) || db.writesCommitted() != before + 250) {
            state.SkipWithError("the lock did not hold the saves back, or they were lost");
            return;
        }
        state.counters["worst_tick_ms"] = *std::max_element(ms.begin(), ms.end());
        std::sort(ms.begin(), ms.end());
        // With 250 sorted samples this is index 125, the upper of the two middle values.
        state.counters["median_tick_ms"] = ms[ms.size() / 2];
    }
}

}  // namespace

// The last argument is the least number of picture requests the run must make. One iteration is
// enough, as each takes about ten seconds.
BENCHMARK_CAPTURE(HostileAnswer, deep_documents, std::string("deep"), 0)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HostileAnswer, records_35000, std::string("many"), 13)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HostileAnswer, lying_gif_blocks, std::string("gif"), 13)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HostileAnswer, largest_pictures, std::string("largest"), 13)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(HostileAnswer, redirect_loops_and_silence, std::string("loops"), 13)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(HeldLock)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK_MAIN();
