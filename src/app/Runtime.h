#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Platform.h"

class Main;

namespace plat {
class Renderer;
class Stage;
}  // namespace plat

namespace app {

struct RuntimeConfig {
    bool headless = true;
    int width = 640;
    int height = 960;
    std::string dataDir;  // empty: a fresh temporary folder for headless runs, else the pref path
    std::uint64_t seed = 1;
    bool deviceMode = true;
    bool mute = false;  // a device without audio
    // House-advert server base address; empty: the compiled-in one. Tests and benchmarks default
    // to a refused local port so they never reach outside this machine.
    std::string houseAds = "http://127.0.0.1:9";
    std::optional<std::int64_t> localTimeMs;
    std::vector<std::string> installedApps;
    bool recordingServices = true;  // headless runs record; the desktop uses the real ones
};

// A start-up failure (a malformed asset): one line naming the file, the symbol and the field.
class StartupError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The whole game on the platform: what the desktop loop, the headless driver, the automation
// interface and the tests all drive. One tick runs: queued platform events, self-playing clips,
// the game's update, then rendering when a window or a screenshot wants it.
class Runtime {
  public:
    explicit Runtime(const RuntimeConfig& config);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    void tick();
    void ticks(long n);
    std::uint64_t tickCount() const;

    // Pointer input in design units, through the same path as real input in the current mode;
    // delivered at the start of the next tick.
    void move(double x, double y);
    void down(double x, double y);
    void up(double x, double y);
    void tap(double x, double y);
    // Centre of the bounds of the topmost on-stage object with that instance name, or else made
    // from the library symbol of that name; nullopt when there is none. visible, when given, says
    // whether that object and every parent are shown.
    std::optional<plat::Point> locate(const std::string& name, bool* visible = nullptr);
    // Mouse-wheel notches, positive away from the player.
    void wheel(int notches);
    void keyBack();
    void deactivate();
    void activate();
    // Waits (real time, at most 10 s) until no network request is in flight.
    void settle();
    // Injects a recording service's event; returns an error text, empty on success.
    std::string service(const std::vector<std::string>& words);

    bool screenshot(const std::string& path);
    // Composes the current frame without saving it (benchmarks).
    void renderFrame();
    nlohmann::json find(const std::string& name);
    nlohmann::json dump();

    bool quitRequested() const;
    plat::Platform& platform();
    plat::Stage& stage();
    Main& main();
    const std::string& dataDir() const;

    // Raw SDL input for the windowed loop (an SDL_Event*), mapped like scripted input.
    void sdlEvent(const void* sdlEvent);
    // Renders the current frame to the window (windowed runs).
    void present();
    // The renderer, once something has rendered (benchmarks read its cache and counters).
    plat::Renderer* renderer();

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace app
