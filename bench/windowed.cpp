// What a player meets in a real window (under Xvfb when there is no display), at 1080x1920:
// - the cold start of the whole game process to its first presented frame (`--frames 1`),
//   against the bare SDL program that opens a window and a renderer and presents one frame,
//   interleaved run by run so both see the same machine (target: game at most 1.5x);
// - every screen's first three frames on a walk through the menu, the introduction, the map and
//   each office game's title, board, tasks and game-over screen (target: none over 40 ms after
//   the splash), and the steady frame with a task open. The walk looks at each screen for
//   kLook ticks (1.6 s, a quick player) before the tap that leaves it;
// - the peak resident set over that walk, against the bare SDL window's (target: under 100 MB
//   more).
// Anything the walk means to tap and cannot find stops the benchmark with status 1.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/office/TarrowbyAndroid_MiniGameFactory.h"
#include "game/office/TarrowbyAndroid_OfficeBoard.h"
#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "platform/render/RasterPool.h"
#include "platform/render/Renderer.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

pid_t xvfb = 0;

// A display for the window: the one given, or an Xvfb of our own.
void ensureDisplay() {
    if (std::getenv("DISPLAY")) return;
    for (int n = 91; n < 99; ++n) {
        const std::string sock = "/tmp/.X11-unix/X" + std::to_string(n);
        if (fs::exists(sock)) continue;
        const std::string disp = ":" + std::to_string(n);
        std::vector<std::string> args = {"Xvfb",         disp,        "-screen", "0",
                                         "1200x2000x24", "-nolisten", "tcp"};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        if (posix_spawnp(&xvfb, "Xvfb", nullptr, nullptr, argv.data(), environ) != 0) break;
        for (int i = 0; i < 100 && !fs::exists(sock); ++i) usleep(50000);
        setenv("DISPLAY", disp.c_str(), 1);
        return;
    }
    std::fprintf(stderr, "bench_windowed: no display and no Xvfb\n");
    std::exit(1);
}

struct Run {
    double ms = 0;
    long maxRssKb = 0;
    int status = -1;
};

// Starts a program and times it from the spawn to the moment it says its first frame is
// presented (a line on its standard error), then waits for it to end.
Run spawnTimed(const std::vector<std::string>& args) {
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    Run r;
    int fds[2];
    if (pipe(fds) != 0) return r;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], 2);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    setenv("TARROWBY_REPORT_FIRST_FRAME", "1", 1);
    pid_t pid;
    auto t0 = Clock::now();
    const int spawned = posix_spawn(&pid, copy[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return r;
    }
    std::string seen;
    char buf[256];
    bool presented = false;
    while (!presented) {
        ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0) break;
        seen.append(buf, static_cast<std::size_t>(n));
        if (seen.find("first frame presented") != std::string::npos) {
            presented = true;
            r.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
    }
    while (read(fds[0], buf, sizeof buf) > 0) {
    }
    close(fds[0]);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (!presented) status = 1 << 8;  // measured nothing: counts as a failed run
    r.maxRssKb = usage.ru_maxrss;
    r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return r;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

double worst(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

// The bare window's peak resident set, measured before the walk: a child started from a big
// process reports that process's high-water mark as its own.
long bareRssKb = 0;

void coldStart(int rounds) {
    const std::string game = TARROWBY_BINARY_DIR "/tarrowby";
    const std::string bare = TARROWBY_BINARY_DIR "/bare_sdl_window";
    const std::string data = (fs::temp_directory_path() / "tarrowby-bench-cold").string();
    std::vector<double> g, b;
    for (int i = 0; i < rounds; ++i) {
        Run rb = spawnTimed({bare, "1080x1920"});
        Run rg = spawnTimed({game, "--size", "1080x1920", "--mute", "--frames", "1", "--data-dir",
                             data, "--house-ads", "http://127.0.0.1:9"});
        if (rb.status != 0 || rg.status != 0) {
            std::fprintf(stderr, "bench_windowed: a cold start failed (bare %d, game %d)\n",
                         rb.status, rg.status);
            std::exit(1);
        }
        b.push_back(rb.ms);
        g.push_back(rg.ms);
        bareRssKb = std::max(bareRssKb, rb.maxRssKb);
    }
    std::printf(
        "cold start to the first frame, %d runs: game median %.0f ms (worst %.0f), bare SDL "
        "median %.0f ms (worst %.0f): %.2fx\n",
        rounds, median(g), worst(g), median(b), worst(b), median(g) / median(b));
}

double rssMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1048576.0;
}

// How long the walk shows each screen before it taps on.
constexpr int kLook = 40;

struct Walk {
    app::Runtime& rt;
    std::vector<double> entryFrames;  // every first-three frame after the splash
    double worstEntry = 0;
    std::string worstName;
    std::string lastName = "splash";  // the screen the walk last entered
    double peakMb = 0;                // the resident set's high-water mark, frame by frame
    std::string peakName;

    double frame() {
        auto t0 = Clock::now();
        rt.tick();
        rt.present();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (const double mb = rssMb(); mb > peakMb) peakMb = mb, peakName = lastName;
        return ms;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The first three frames after whatever the last tap started.
    void entry(const std::string& name) {
        const plat::Renderer* r = rt.renderer();
        const auto rasters0 = r ? r->stats().frameRasters : 0,
                   uploads0 = r ? r->stats().uploads : 0;
        lastName = name;
        double a = frame(), b = frame(), c = frame();
        std::printf(
            "  %-44s %6.1f %6.1f %6.1f ms  %5.0f MB  %3llu rasterised in frame, %3llu uploaded\n",
            name.c_str(), a, b, c, rssMb(),
            static_cast<unsigned long long>(r ? r->stats().frameRasters - rasters0 : 0),
            static_cast<unsigned long long>(r ? r->stats().uploads - uploads0 : 0));
        for (double f : {a, b, c}) {
            entryFrames.push_back(f);
            if (f > worstEntry) worstEntry = f, worstName = name;
        }
    }
    void tap(const std::string& name) {
        auto p = rt.locate(name);
        if (!p) {
            std::fprintf(stderr, "bench_windowed: nothing named %s on the stage\n", name.c_str());
            std::exit(1);
        }
        rt.tap(p->x, p->y);
    }
};

void walkScreens() {
    app::RuntimeConfig cfg;
    cfg.headless = false;
    cfg.width = 1080;
    cfg.height = 1920;
    cfg.mute = true;
    cfg.deviceMode = false;
    cfg.houseAds = "http://127.0.0.1:9";
    cfg.dataDir = (fs::temp_directory_path() / "tarrowby-bench-walk").string();
    fs::remove_all(cfg.dataDir);
    app::Runtime rt(cfg);
    Walk w{rt, {}, 0, {}, "splash", 0, {}};
    std::printf("screen entries at 1080x1920, first three frames:\n");
    w.frames(76);  // the splash hands over to the main menu on the 76th tick
    w.entry("main menu");
    w.frames(kLook);
    w.tap("buttonStart");
    w.entry("introduction");
    w.frames(kLook);
    w.tap("buttonStart");
    TarrowbyAndroid_Data::achievement_map_lock = {2, 2, 2, 2, 2, 0, 0};
    w.entry("map");
    const char* const entries[] = {"map_game_candystore", "map_game_valentineday2015",
                                   "map_game_iceskating", "map_game_valentineday2014",
                                   "map_game_cinema2"};
    std::vector<double> steady;
    for (int slot = 0; slot < 5; ++slot) {
        const TarrowbyAndroid_OfficeTables& t =
            *TarrowbyAndroid_MiniGameFactory::officeTables(slot);
        w.frames(kLook);
        w.tap(entries[slot]);
        w.entry(std::string(t.className) + " title");
        w.frames(kLook);
        w.tap("buttonStart");
        w.entry(std::string(t.className) + " board");
        // Under a second on the board: the timed watchers' warning (60 ticks) must not end
        // before the last task has been opened and closed.
        w.frames(18);
        for (const auto& s : t.ingame.board) {
            w.tap(TarrowbyAndroid_OfficeBoard::buttonSymbol(t.ingame.prefix, s.taskClass));
            w.entry(s.taskClass);
            w.tap("tasks_buttonClose");
            w.frame();
        }
        // A task left open when the watcher arrives: caught, then the game-over screen.
        w.tap(TarrowbyAndroid_OfficeBoard::buttonSymbol(t.ingame.prefix,
                                                        t.ingame.board[0].taskClass));
        for (int i = 0; i < 20; ++i) steady.push_back(w.frame());
        int guard = 0;
        while (Main::game->state_ingame->state_gameover->state != StateBase::STATE_ACTIVE) {
            w.frame();
            if (++guard > 6000) {
                std::fprintf(stderr, "bench_windowed: %s never ended\n", t.className);
                std::exit(1);
            }
        }
        w.entry(std::string(t.className) + " game over");
        w.frames(kLook);
        w.tap("buttonHome");
        w.entry(t.gameOver.nextToEnding ? "ending" : "map again");
    }
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    if (plat::Renderer* r = rt.renderer())
        std::printf(
            "texture cache at the end: %.0f MB of %.0f MB, %zu entries; rasters ahead %.0f MB\n",
            r->cache().bytes() / 1048576.0, r->cache().budget() / 1048576.0, r->cache().size(),
            r->rasterPool() ? r->rasterPool()->pendingBytes() / 1048576.0 : 0.0);
    const double over = static_cast<double>(
        std::count_if(w.entryFrames.begin(), w.entryFrames.end(), [](double f) { return f > 40; }));
    std::printf(
        "entry frames after the splash: median %.1f ms, worst %.1f ms (%s), %.0f of %zu "
        "over 40 ms\n",
        median(w.entryFrames), w.worstEntry, w.worstName.c_str(), over, w.entryFrames.size());
    std::printf("steady frame with a task open: median %.1f ms, worst %.1f ms\n", median(steady),
                worst(steady));
    std::printf(
        "peak resident set over the walk: %.0f MB, bare SDL window %.0f MB: %.0f MB more (the "
        "highest seen after a frame %.0f MB, on %s)\n",
        self.ru_maxrss / 1024.0, bareRssKb / 1024.0, (self.ru_maxrss - bareRssKb) / 1024.0,
        w.peakMb, w.peakName.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 15;
    if (argc > 1) rounds = std::max(1, std::atoi(argv[1]));
    ensureDisplay();
    coldStart(rounds);
    walkScreens();
    if (xvfb > 0) {
        kill(xvfb, SIGTERM);
        waitpid(xvfb, nullptr, 0);
    }
    return 0;
}
