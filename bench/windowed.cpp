// What a player meets in a real window (under Xvfb when there is no display), with sound on
// (SDL's silent dummy driver unless SDL_AUDIODRIVER names another):
// - the cold start of the whole game process to its first presented frame (`--frames 1`) at
//   1080x1920, against the bare SDL program that opens a window and a renderer and presents one
//   frame, interleaved run by run so both see the same machine (target: game at most 1.5x);
// - at 1080x1920 and 1440x2560, every screen's first three frames on a walk that takes every
//   road a new player takes: the terms window and two of its languages, the introduction, the
//   map, the award book and its Back, each office game's title and its Back, its board, tasks,
//   pause overlay with Replay and Home, its game-over screen; the map's rating, feedback and
//   unlock windows; the kissing title, stage map, trophy room, stage play with its pause and
//   Replay, result and the way back; the trophy room from the map; the menu from the map
//   (target: none over 40 ms after the splash). Frames are paced at 40 ms, as a player sees
//   them, and each screen is looked at for kLook ticks before the tap that leaves it;
// - the peak resident set over each walk, against the bare SDL window's of that size (targets:
//   under 100 MB more at 1080x1920, under 150 MB at 1440x2560); each walk runs in a process of
//   its own, so one walk's high-water mark is not the next one's;
// - idle on the main menu at 1080x1920, the CPU of the game with device mode off and on (the
//   cross-promotion panel) against a bare SDL window redrawing one full-screen quad every 40 ms
//   (targets: at most 2x; the panel at most a quarter more).
// Anything the walk means to tap and cannot find, or a screen that does not come, stops the
// benchmark with status 1. `bench_windowed [rounds] [cold|walk|walk1440|idle...]` runs the parts
// named (all by default: about six minutes and a half, of which each walk takes two and a half).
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
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "app/Runtime.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/office/TarrowbyAndroid_MiniGameFactory.h"
#include "game/office/TarrowbyAndroid_OfficeBoard.h"
#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "platform/audio/AudioDevice.h"
#include "platform/render/RasterPool.h"
#include "platform/render/Renderer.h"
#include "player/OwnDisplay.h"

extern char** environ;

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

namespace {

// The screens of the running game, as `dump` lists them, without the rest of a dump (which
// waits for the saves and reads every store back).
nlohmann::json screens() {
    return Main::game ? Main::game->statesJson() : nlohmann::json::array();
}

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "bench_windowed: %s\n", why.c_str());
    std::fflush(stdout);
    std::exit(1);
}

struct Run {
    double ms = 0;     // spawn to the first presented frame
    double cpuMs = 0;  // user and system time of the whole run, every thread
    long maxRssKb = 0;
    int status = -1;
};

// Starts a program and, when it reports its first presented frame (a line on its standard
// error), times it from the spawn to that line; then waits for it to end. Its standard error is
// passed on, less that line.
Run spawnRun(const std::vector<std::string>& args, bool timeFirstFrame) {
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
    std::fflush(stdout);
    pid_t pid;
    auto t0 = Clock::now();
    const int spawned = posix_spawn(&pid, copy[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return r;
    }
    const std::string mark = "first frame presented\n";
    std::string seen;
    char buf[4096];
    bool presented = false;
    for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) {
        seen.append(buf, static_cast<std::size_t>(n));
        if (!presented && seen.find(mark) != std::string::npos) {
            presented = true;
            r.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        }
    }
    close(fds[0]);
    if (auto at = seen.find(mark); at != std::string::npos) seen.erase(at, mark.size());
    std::fputs(seen.c_str(), stderr);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    if (timeFirstFrame && !presented) status = 1 << 8;  // measured nothing: a failed run
    auto ms = [](const timeval& t) { return t.tv_sec * 1000.0 + t.tv_usec / 1000.0; };
    r.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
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

const std::string kGame = TARROWBY_BINARY_DIR "/tarrowby";
const std::string kBare = TARROWBY_BINARY_DIR "/bare_sdl_window";

std::string scratch(const std::string& name) {
    return (fs::temp_directory_path() / ("tarrowby-bench-" + name)).string();
}

void coldStart(int rounds) {
    const std::string data = scratch("cold");
    std::vector<double> g, b;
    for (int i = 0; i < rounds; ++i) {
        Run rb = spawnRun({kBare, "1080x1920"}, true);
        Run rg = spawnRun({kGame, "--size", "1080x1920", "--frames", "1", "--data-dir", data,
                           "--house-ads", "http://127.0.0.1:9"},
                          true);
        if (rb.status != 0 || rg.status != 0)
            fail("a cold start failed (bare " + std::to_string(rb.status) + ", game " +
                 std::to_string(rg.status) + ")");
        b.push_back(rb.ms);
        g.push_back(rg.ms);
    }
    std::printf(
        "cold start to the first frame, %d runs: game median %.0f ms (worst %.0f), bare SDL "
        "median %.0f ms (worst %.0f): %.2fx\n",
        rounds, median(g), worst(g), median(b), worst(b), median(g) / median(b));
}

// The bare window's peak resident set at a size, from a child of this small process (a child
// started from a big process reports that process's high-water mark as its own).
long bareRssKb(const std::string& size) {
    long kb = 0;
    for (int i = 0; i < 3; ++i) kb = std::max(kb, spawnRun({kBare, size}, true).maxRssKb);
    return kb;
}

// Idle on the main menu: CPU per second over the ticks between two frame counts, so the start
// is not counted.
void idleCpu() {
    constexpr int kFrom = 100, kTo = 200;  // the splash ends at tick 76
    const std::string data = scratch("idle");
    auto perSecond = [](const std::vector<std::string>& shortRun,
                        const std::vector<std::string>& longRun) {
        std::vector<double> v;
        for (int i = 0; i < 2; ++i) {
            Run a = spawnRun(shortRun, true), b = spawnRun(longRun, true);
            if (a.status != 0 || b.status != 0) fail("an idle run failed");
            v.push_back((b.cpuMs - a.cpuMs) / ((kTo - kFrom) * 0.04) / 10.0);  // % of one core
        }
        return median(v);
    };
    auto game = [&](const char* deviceMode, int frames) {
        return std::vector<std::string>{kGame,
                                        "--size",
                                        "1080x1920",
                                        "--frames",
                                        std::to_string(frames),
                                        "--data-dir",
                                        data,
                                        "--device-mode",
                                        deviceMode,
                                        "--house-ads",
                                        "http://127.0.0.1:9"};
    };
    const double bare = perSecond({kBare, "1080x1920", std::to_string(kFrom)},
                                  {kBare, "1080x1920", std::to_string(kTo)});
    const double off = perSecond(game("off", kFrom), game("off", kTo));
    const double on = perSecond(game("on", kFrom), game("on", kTo));
    std::printf(
        "idle on the main menu at 1080x1920, CPU: bare redraw %.0f %%, game %.0f %% (%.2fx), "
        "with the cross-promotion panel %.0f %% (%.2fx, the panel +%.0f%%)\n",
        bare, off, off / bare, on, on / bare, off > 0 ? (on - off) / off * 100 : 0.0);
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
constexpr int kLook = 25;
constexpr auto kPace = std::chrono::milliseconds(40);

// The classes of the screens shown, for a failure's message.
std::string active(const nlohmann::json& states) {
    std::string out;
    for (const auto& s : states) {
        if (s.value("life", -1) == 1) out += " " + s.value("class", std::string());
        if (s.contains("sub")) out += active(s["sub"]);
    }
    return out;
}

bool activeIn(const nlohmann::json& states, const std::string& cls) {
    for (const auto& s : states) {
        if (s.value("class", "") == cls && s.value("life", -1) == 1) return true;
        if (s.contains("sub") && activeIn(s["sub"], cls)) return true;
    }
    return false;
}

struct Walk {
    explicit Walk(app::Runtime& runtime) : rt(runtime) {}
    app::Runtime& rt;
    std::vector<double> entryFrames;  // every first-three frame after the splash
    double worstEntry = 0;
    std::string worstName;
    std::string lastName = "splash";  // the screen the walk last entered
    double peakMb = 0;                // the resident set's high-water mark, frame by frame
    std::string peakName;
    std::vector<double> steady;  // frames with a task open and nothing new to show
    Clock::time_point next = Clock::now();

    double frame() {
        std::this_thread::sleep_until(next);
        auto t0 = Clock::now();
        next = std::max(next + kPace, t0);
        rt.tick();
        rt.present();
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
        if (const double mb = rssMb(); mb > peakMb) peakMb = mb, peakName = lastName;
        return ms;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // The first three frames after whatever the last tap started; `cls` is the screen's class,
    // which must then be the active one.
    void entry(const std::string& name, const std::string& cls = {}) {
        const plat::Renderer* r = rt.renderer();
        const auto rasters0 = r ? r->stats().frameRasters : 0,
                   uploads0 = r ? r->stats().uploads : 0;
        lastName = name;
        double a = frame(), b = frame(), c = frame();
        std::printf(
            "  %-48s %6.1f %6.1f %6.1f ms  %5.0f MB  %3llu rasterised in frame, %3llu uploaded\n",
            name.c_str(), a, b, c, rssMb(),
            static_cast<unsigned long long>(r ? r->stats().frameRasters - rasters0 : 0),
            static_cast<unsigned long long>(r ? r->stats().uploads - uploads0 : 0));
        for (double f : {a, b, c}) {
            entryFrames.push_back(f);
            if (f > worstEntry) worstEntry = f, worstName = name;
        }
        if (cls.empty()) return;
        if (const nlohmann::json states = screens(); !activeIn(states, cls))
            fail("entering " + name + ", " + cls + " is not the screen shown, but" +
                 active(states));
    }
    void tap(const std::string& name) {
        auto p = rt.locate(name);
        if (!p) fail("nothing named " + name + " on the stage");
        rt.tap(p->x, p->y);
    }
    bool shown(const std::string& name) {
        for (const auto& o : rt.find(name))
            if (o.value("visible", false)) return true;
        return false;
    }
    // Taps on and looks at what comes for kLook ticks.
    void go(const std::string& button, const std::string& name, const std::string& cls = {}) {
        tap(button);
        entry(name, cls);
        frames(kLook);
    }
    void pause(const std::string& where) {
        tap("button_pause");
        entry(where + ", pause overlay");
        if (!shown("pauseOverlay")) fail("the pause overlay did not open on " + where);
        frames(kLook);
    }
};

const char* const kMap = "TarrowbyAndroid_StateMap";

void officeGame(Walk& w, int slot) {
    static const char* const entries[] = {"map_game_candystore", "map_game_valentineday2015",
                                          "map_game_iceskating", "map_game_valentineday2014",
                                          "map_game_cinema2"};
    const TarrowbyAndroid_OfficeTables& t = *TarrowbyAndroid_MiniGameFactory::officeTables(slot);
    const std::string game = t.className;
    w.go(entries[slot], game + " title", t.title.className);
    w.go("buttonBack", "map from a title's Back", kMap);
    w.go(entries[slot], game + " title again", t.title.className);
    w.tap("buttonStart");
    w.entry(game + " board", t.ingame.className);
    // Under a second on the board: the timed watchers' warning (60 ticks) must not end before
    // the last task has been opened and closed.
    w.frames(18);
    for (const auto& s : t.ingame.board) {
        w.tap(TarrowbyAndroid_OfficeBoard::buttonSymbol(t.ingame.prefix, s.taskClass));
        w.entry(s.taskClass);
        w.tap("tasks_buttonClose");
        w.frame();
    }
    w.pause(game);
    w.go("buttonReplay", game + " board by the pause's Replay", t.ingame.className);
    w.pause(game);
    w.go("buttonHome", "map by the pause's Home", kMap);
    w.go(entries[slot], game + " title a third time", t.title.className);
    w.tap("buttonStart");
    w.entry(game + " board once more", t.ingame.className);
    // A task left open when the watcher arrives: caught, then the game-over screen.
    w.frames(18);
    w.tap(TarrowbyAndroid_OfficeBoard::buttonSymbol(t.ingame.prefix, t.ingame.board[0].taskClass));
    w.frames(3);
    for (int i = 0; i < 20; ++i) w.steady.push_back(w.frame());
    for (int guard = 0; !activeIn(screens(), t.gameOver.className); ++guard) {
        w.frame();
        if (guard > 6000) fail(game + " never ended");
    }
    w.entry(game + " game over", t.gameOver.className);
    w.frames(kLook);
    // The rating prompt a good game asks for comes up over the map after the first game.
    if (slot == 0) TarrowbyAndroid_Data::rating_open = true;
    w.go("buttonHome", t.gameOver.nextToEnding ? "ending" : "map from a result's Home",
         t.gameOver.nextToEnding ? "TarrowbyAndroid_StateEnding" : kMap);
    if (slot == 0) {
        if (!w.shown("ratingwindow_close")) fail("the rating window did not open");
        w.go("ratingwindow_14star", "map's feedback window");
        w.go("feedbackwindow_notnow", "map with the windows closed");
    }
}

// Holds Orla to the kiss while no warning shows, as a player does, until the stage is won.
void kissToTheEnd(Walk& w) {
    const double x = 320, y = 600;
    bool down = false;
    for (int guard = 0;; ++guard) {
        if (guard > 6000) fail("the kissing stage never ended");
        const nlohmann::json states = screens();
        if (!activeIn(states, "TarrowbyAndroid_Kissing_StateIngame")) break;
        const bool warned = w.shown("ui_warning");
        if (warned && down) w.rt.up(x, y), down = false;
        if (!warned && !down) w.rt.down(x, y), down = true;
        w.frame();
    }
    if (down) w.rt.up(x, y);
}

void kissingGame(Walk& w) {
    w.go("map_game_bonus", "kissing title", "TarrowbyAndroid_Kissing_StateMainMenu");
    w.go("buttonStart", "kissing stage map", "TarrowbyAndroid_Kissing_StateMap");
    w.go("buttonTrophy", "trophy room from the stage map", "TarrowbyAndroid_Kissing_StateTrophy");
    w.go("buttonBack", "kissing stage map from the trophy room",
         "TarrowbyAndroid_Kissing_StateMap");
    w.tap("hit0");
    w.entry("kissing stage play", "TarrowbyAndroid_Kissing_StateIngame");
    w.frames(90);  // the stage's countdown: the pause button takes taps once play is on
    w.pause("kissing stage");
    w.go("buttonReplay", "kissing stage play by the pause's Replay",
         "TarrowbyAndroid_Kissing_StateIngame");
    kissToTheEnd(w);
    w.entry("kissing result", "TarrowbyAndroid_Kissing_StateCongratulations");
    w.frames(kLook);
    w.go("buttonHome", "kissing stage map from a result", "TarrowbyAndroid_Kissing_StateMap");
    w.frames(40);  // the won stage's badge and the next stage's unlock play before taps count
    w.go("buttonBack", "map from the kissing stage map", kMap);
    w.go("map_game_award", "trophy room from the map", "TarrowbyAndroid_Kissing_StateTrophy");
    w.go("buttonBack", "map from the trophy room", kMap);
}

// One walk at one size, in this process; prints its entries and figures.
int walkScreens(int width, int height) {
    app::RuntimeConfig cfg;
    cfg.headless = false;
    cfg.width = width;
    cfg.height = height;
    cfg.mute = false;
    cfg.deviceMode = false;
    cfg.houseAds = "http://127.0.0.1:9";
    cfg.dataDir = scratch("walk");
    fs::remove_all(cfg.dataDir);
    app::Runtime rt(cfg);
    if (!rt.platform().audio || !rt.platform().audio->hasAudio())
        fail("no audio device opened: the walk is meant to run with sound on");
    Walk w(rt);
    std::printf("screen entries at %dx%d, first three frames:\n", width, height);
    w.frames(76);  // the splash hands over to the main menu on the 76th tick
    w.entry("main menu", "TarrowbyAndroid_StateMainmenu");
    w.frames(kLook);
    w.go("buttonTOS", "terms window");
    if (!w.shown("toswindow_buttonClose")) fail("the terms window did not open");
    w.go("tos_flag3", "terms window, another language");
    w.go("tos_flag8", "terms window, a third language");
    w.go("toswindow_buttonClose", "main menu after the terms", "TarrowbyAndroid_StateMainmenu");
    w.go("buttonStart", "introduction", "TarrowbyAndroid_StateIntroduction");
    w.go("buttonStart", "map", kMap);
    w.go("buttonAwards", "award book", "TarrowbyAndroid_StateAchievement");
    w.go("buttonBack", "map from the award book", kMap);
    // Every office game open, as after the first few wins, and the kissing games still locked.
    TarrowbyAndroid_Data::achievement_map_lock = {2, 2, 2, 2, 2, 0, 0};
    w.go("buttonHome", "main menu from the map", "TarrowbyAndroid_StateMainmenu");
    w.go("buttonStart", "introduction again", "TarrowbyAndroid_StateIntroduction");
    w.go("buttonStart", "map from the introduction again", kMap);
    for (int slot = 0; slot < 5; ++slot) officeGame(w, slot);
    if (activeIn(screens(), "TarrowbyAndroid_StateEnding")) {
        rt.keyBack();
        w.entry("map from the ending", kMap);
        w.frames(kLook);
    }
    w.go("buttonUnlock", "map's unlock window");
    w.go("unlock_buttonUnlock", "map revealing the kissing games", kMap);
    w.frames(20);  // the reveals
    kissingGame(w);
    w.go("buttonHome", "main menu from the map at the end", "TarrowbyAndroid_StateMainmenu");

    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    if (plat::Renderer* r = rt.renderer())
        std::printf(
            "texture cache at the end: %.0f MB of %.0f MB, %zu entries; rasters ahead %.0f MB\n",
            r->cache().bytes() / 1048576.0, r->cache().budget() / 1048576.0, r->cache().size(),
            r->rasterPool() ? r->rasterPool()->pendingBytes() / 1048576.0 : 0.0);
    const auto over =
        std::count_if(w.entryFrames.begin(), w.entryFrames.end(), [](double f) { return f > 40; });
    std::printf(
        "entry frames after the splash at %dx%d: median %.1f ms, worst %.1f ms (%s), %ld of %zu "
        "over 40 ms\n",
        width, height, median(w.entryFrames), w.worstEntry, w.worstName.c_str(),
        static_cast<long>(over), w.entryFrames.size());
    std::printf("steady frame with a task open: median %.1f ms, worst %.1f ms\n", median(w.steady),
                worst(w.steady));
    std::printf(
        "walk's peak resident set %.0f MB (the highest seen after a frame %.0f MB, on %s)\n",
        self.ru_maxrss / 1024.0, w.peakMb, w.peakName.c_str());
    return 0;
}

// Each walk in a process of its own; its peak against the bare window's at the same size.
void walk(const std::string& size) {
    const long bare = bareRssKb(size);
    Run r = spawnRun({"/proc/self/exe", "--walk", size}, false);
    if (r.status != 0) fail("the walk at " + size + " failed");
    std::printf(
        "peak resident set over the walk at %s: %.0f MB, bare SDL window %.0f MB: %.0f MB "
        "more\n",
        size.c_str(), r.maxRssKb / 1024.0, bare / 1024.0, (r.maxRssKb - bare) / 1024.0);
}

}  // namespace

int main(int argc, char** argv) {
    // Sound on: the mixer runs with its real callback on SDL's silent device, unless
    // SDL_AUDIODRIVER names another.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (argc > 2 && std::strcmp(argv[1], "--walk") == 0) {
        int w = 0, h = 0;
        if (std::sscanf(argv[2], "%dx%d", &w, &h) != 2) return 2;
        return walkScreens(w, h);
    }
    // [rounds] then the parts to run, all when none is named: cold, walk, walk1440, idle.
    int rounds = 15;
    int first = 1;
    if (argc > 1 && std::isdigit(static_cast<unsigned char>(argv[1][0]))) {
        rounds = std::max(1, std::atoi(argv[1]));
        first = 2;
    }
    std::vector<std::string> parts(argv + std::min(argc, first), argv + argc);
    for (const std::string& p : parts)
        if (p != "cold" && p != "walk" && p != "walk1440" && p != "idle") {
            std::fprintf(stderr,
                         "bench_windowed: no part named '%s' (cold, walk, walk1440, idle)\n",
                         p.c_str());
            return 2;
        }
    auto part = [&parts](const char* name) {
        return parts.empty() || std::find(parts.begin(), parts.end(), name) != parts.end();
    };
    // Static, so a run that stops early still ends its Xvfb.
    static player::OwnDisplay display;
    if (!display.ok()) fail(display.why());
    const auto t0 = Clock::now();
    if (part("cold")) coldStart(rounds);
    if (part("walk")) walk("1080x1920");
    if (part("walk1440")) walk("1440x2560");
    if (part("idle")) idleCpu();
    std::printf("bench_windowed ran %.0f s\n",
                std::chrono::duration<double>(Clock::now() - t0).count());
    return 0;
}
