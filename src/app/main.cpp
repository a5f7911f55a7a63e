// The executable: the desktop window, or the headless driver for tests and automation.
#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/DataDir.h"
#include "app/Options.h"
#include "app/Runtime.h"
#include "app/ScriptRunner.h"
#include "app/StopSignals.h"
#include "platform/library/Library.h"
#include "platform/services/ServiceEvents.h"

namespace {

using Clock = std::chrono::steady_clock;
// Config::TIME_UPDATE is 40 as well; if the two differed, game countdowns would no longer keep
// pace with real time in the window.
constexpr auto kTick = std::chrono::milliseconds(40);

// Windowed: input is pumped, one tick runs every 40 ms of real time and each tick is shown.
class DesktopLoop {
  public:
    explicit DesktopLoop(app::Runtime& rt) : rt_(rt), next_(Clock::now()) {}

    void tick() {
        // The window's renderer is still starting until the first frame is shown, and the
        // window is its own until then: its first events wait one tick.
        if (shown_) pump();
        auto now = Clock::now();
        if (next_ > now) std::this_thread::sleep_until(next_);
        // After a long stall (a dragged window) do not race to catch up.
        if (Clock::now() - next_ > 10 * kTick) next_ = Clock::now();
        next_ += kTick;
        rt_.tick();
        rt_.present();
        shown_ = true;
    }

    // A negative maxTicks means no limit.
    void runUntilQuit(long maxTicks) {
        for (long i = 0; (maxTicks < 0 || i < maxTicks) && !closed_ && !rt_.quitRequested(); ++i)
            tick();
    }

  private:
    void pump() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) closed_ = true;
            rt_.sdlEvent(&e);
        }
    }
    app::Runtime& rt_;
    Clock::time_point next_;
    bool closed_ = false;
    bool shown_ = false;
};

}  // namespace

int run(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = app::parseOptions(args, error);
    if (!opts) {
        std::cerr << "tarrowby: " << error << "\n";
        return 2;
    }
    if (opts->help) {
        std::cout << app::helpText() << "\nService events:\n" << plat::ServiceEvents::help();
        return 0;
    }

    if (!opts->dataDir.empty()) {
        std::string problem = app::DataDir::problem(opts->dataDir);
        if (!problem.empty()) {
            std::cerr << "tarrowby: --data-dir " << opts->dataDir << ": " << problem << "\n";
            return 2;
        }
    }

    // A script that cannot be read stops the run before a window opens.
    std::ifstream scriptFile;
    if (!opts->script.empty() && opts->script != "-") {
        scriptFile.open(opts->script);
        if (!scriptFile) {
            std::cerr << "tarrowby: --script " << opts->script << ": cannot be read ("
                      << std::strerror(errno) << ")\n";
            return 2;
        }
    }

    app::RuntimeConfig cfg;
    cfg.headless = opts->headless;
    cfg.width = opts->screenWidth();
    cfg.height = opts->screenHeight();
    cfg.dataDir = opts->dataDir;
    cfg.seed = opts->seedGiven
                   ? opts->seed
                   : static_cast<std::uint64_t>(Clock::now().time_since_epoch().count());
    cfg.deviceMode = opts->deviceMode;
    cfg.mute = opts->mute;
    cfg.houseAds = opts->houseAds;
    cfg.localTimeMs = opts->localTimeMs;
    cfg.installedApps = opts->installedApps;
    cfg.recordingServices = opts->headless;

    if (opts->headless) app::StopSignals::install();
    std::unique_ptr<app::Runtime> rt;
    try {
        rt = std::make_unique<app::Runtime>(cfg);
    } catch (const std::exception& e) {
        std::cerr << "tarrowby: " << e.what() << "\n";
        return 1;
    }

    DesktopLoop loop(*rt);
    std::function<void()> tick = opts->headless ? std::function<void()>([&] {
        app::StopSignals::forward(*rt);
        rt->tick();
    })
                                                : std::function<void()>([&] { loop.tick(); });
    int status = 0;
    if (!opts->script.empty()) {
        app::ScriptRunner runner(*rt, tick);
        if (opts->script == "-") {
            status = runner.run(std::cin, std::cout, std::cerr);
        } else {
            status = runner.run(scriptFile, std::cout, std::cerr);
        }
    }
    if (status == 0) {
        if (opts->frames >= 0) {
            for (long i = 0; i < opts->frames && !rt->quitRequested(); ++i) tick();
        } else if (opts->script.empty()) {
            if (opts->headless)
                while (!rt->quitRequested()) tick();
            else
                loop.runUntilQuit(-1);
        }
    }
    if (!opts->screenshot.empty() && !rt->screenshot(opts->screenshot)) {
        std::cerr << "tarrowby: could not write " << opts->screenshot << "\n";
    }
    return status;
}

int main(int argc, char** argv) {
    // A screen that names a symbol the library lacks is a programming error in our own files:
    // it stops the run with one line naming it, like a malformed asset at start-up.
    try {
        const int status = run(argc, argv);
        app::StopSignals::endAsCaught();
        return status;
    } catch (const plat::AssetError& e) {
        std::cerr << "tarrowby: " << e.what() << "\n";
        return 1;
    } catch (const app::StartupError& e) {
        // A window whose renderer could not start, found at the first frame.
        std::cerr << "tarrowby: " << e.what() << "\n";
        return 1;
    }
}
