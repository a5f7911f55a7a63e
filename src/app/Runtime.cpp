#include "app/Runtime.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <future>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <thread>

#include "app/AlertPanel.h"
#include "app/DataDir.h"
#include "app/GameWindow.h"
#include "game/Main.h"
#include "game/Music.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateLog.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StatePreloader.h"
#include "platform/CallLog.h"
#include "platform/EventQueue.h"
#include "platform/OutsideText.h"
#include "platform/Random.h"
#include "platform/audio/AudioDevice.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/display/Clip.h"
#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/input/InputMapper.h"
#include "platform/library/Library.h"
#include "platform/library/SoundLibrary.h"
#include "platform/library/TextLibrary.h"
#include "platform/net/CurlLibrary.h"
#include "platform/net/HttpClient.h"
#include "platform/render/RasterPool.h"
#include "platform/render/RenderShapeSource.h"
#include "platform/render/Renderer.h"
#include "platform/services/DesktopAlertService.h"
#include "platform/services/DesktopLinkService.h"
#include "platform/services/ServiceEvents.h"
#include "platform/services/Services.h"
#include "platform/store/Database.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;

namespace app {

namespace {

constexpr double kTickMs = 40;
// How long a dump waits for saves still being written (a lock held elsewhere can hold them).
constexpr int kDumpFlushMs = 2000;

std::string assetDir() {
    if (const char* env = std::getenv("TARROWBY_ASSETS")) return env;
    // An installed game's own prefix first, then next to the executable, then the build tree's
    // copy.
    if (char* base = SDL_GetBasePath()) {
        std::string b = base;
        SDL_free(base);
        fs::path installed = (fs::path(b) / TARROWBY_INSTALLED_ASSETS).lexically_normal();
        if (fs::exists(installed / "library")) return installed.string();
        if (fs::exists(b + "assets/library")) return b + "assets";
    }
    return TARROWBY_ASSET_DIR;
}

#ifdef __GLIBC__
constexpr int kStartTopPad = 32 * 1024 * 1024;
constexpr int kTopPad = 128 * 1024;  // glibc's own
#endif

// Frames are rasterised on worker threads and freed on the render thread. glibc would serve such
// big buffers from its arenas after the first few and keep the memory when they are freed; a
// fixed threshold gives every one its own mapping, returned to the system when freed.
void keepBigBuffersReturnable() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    // While the libraries are read and the graphics driver starts, the heaps grow in big steps.
    // glibc's own steps (128 KB for the main heap, a page for a thread's) are each a call that
    // holds up every thread's page faults, and the driver's loading is mostly page faults. What
    // is not touched of a step costs no memory.
    mallopt(M_TOP_PAD, kStartTopPad);
#endif
}

// Once the first frame is shown, small textures, rasters and text (from 32 KB, a 90 x 90
// picture) get mappings of their own too: they come and go with the screens, and served from the
// arenas they left them scattered with free pages (about 6 MB over a walk of every screen at
// 1080x1920). Not before: the libraries' reading makes thousands of such buffers at once on
// eight threads, which mapping one by one would slow.
void keepSmallBuffersReturnable() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 32 * 1024);
    mallopt(M_TOP_PAD, kTopPad);
#endif
}

// Parsing and rasterising drawings leaves free pages scattered through the arenas, which glibc
// keeps unless asked; a second's frames apart, asking costs a couple of milliseconds.
void returnFreePages(std::uint64_t presented) {
#ifdef __GLIBC__
    constexpr std::uint64_t kEvery = 25;
    if (presented % kEvery == 0) malloc_trim(0);
#else
    (void)presented;
#endif
}

// The library is parsed once per process; every run in a test binary shares it.
void loadLibraries(plat::SoundLibrary& sounds, bool mixer) {
    static bool loaded = false;
    const std::string dir = assetDir();
    plat::Fonts::setFontDir(dir + "/fonts");
    try {
        // The texts and sounds are read beside the art, which takes the longest, and then the
        // mixer is loaded, once the art's readers have started.
        std::future<void> besides = std::async(std::launch::async, [&] {
            if (!loaded) plat::TextLibrary::global().load(dir + "/texts");
            sounds.load(dir + "/sounds");
            if (mixer) plat::MixerAudioDevice::loadLibrary();
        });
        // A fault in the art is reported first; leaving, the future waits for the others.
        if (!loaded) plat::Library::global().load(dir + "/library");
        besides.get();
        loaded = true;
    } catch (const plat::AssetError& e) {
        throw StartupError(e.what());
    }
}

void walk(plat::DisplayObject& o, bool visible,
          const std::function<void(plat::DisplayObject&, bool)>& fn) {
    bool v = visible && o.visible;
    fn(o, v);
    if (auto* c = dynamic_cast<plat::Container*>(&o))
        for (plat::DisplayObject* ch : c->children()) walk(*ch, v, fn);
}

}  // namespace

struct Runtime::Impl {
    explicit Impl(const RuntimeConfig& config);

    // The start-up steps, in the order the constructor takes them.
    void readLibrariesBesideTheWindowAndStore();
    void startVideo();
    void openWindow();
    void chooseAudio();
    void openDatabase();
    void startNetwork();
    void startServices();
    void wirePlatform();
    void resetGameData();
    void makeRasterPool();

    RuntimeConfig cfg;
    std::optional<DataDir> dataDir;
    plat::EventQueue events;
    plat::CallLog calls;
    plat::Random random;
    plat::Stage stage;
    plat::SoundLibrary sounds;
    std::unique_ptr<plat::AudioDevice> audio;
    std::unique_ptr<plat::Database> db;
    std::unique_ptr<plat::HttpClient> http;
    plat::Services services;
    std::unique_ptr<plat::InputMapper> input;
    plat::RenderShapeSource shapes;
    SDL_Window* window = nullptr;
    // Windowed only: frames are rasterised beside the game. Working before the renderer is
    // taken, so the first frame's art is under way while the window's renderer starts.
    std::unique_ptr<plat::RasterPool> rasters;
    std::unique_ptr<plat::Renderer> renderer;
    // A window's renderer is made on a thread of its own while the game sets up and plays its
    // first tick: the graphics driver takes longer to load and start than all of those.
    std::future<std::unique_ptr<plat::Renderer>> startingRenderer;
    plat::Platform platform;
    std::unique_ptr<Main> main;
    std::uint64_t tick = 0;
    std::int64_t clockBase = 0;
    bool sdlVideo = false;
    bool firstFramePresented = false;
    std::uint64_t presented = 0;
    plat::DesktopLinkService* desktopLinks = nullptr;  // set when the desktop services run
    std::unique_ptr<AlertPanel> alertPanel;            // windowed runs of the desktop services

    void postRaw(const plat::RawInput& raw) {
        for (const plat::InputEvent& e : input->map(raw)) {
            events.post([this, e]() { deliver(e); });
        }
    }

    void deliver(const plat::InputEvent& e) {
        // An open alert is modal: its panel takes the pointer and the keys.
        if (alertPanel && alertPanel->handle(e)) return;
        switch (e.kind) {
            case plat::InputEvent::Move:
                main->pointerMove(e.x, e.y);
                break;
            case plat::InputEvent::Press:
                main->press(e.x, e.y);
                break;
            case plat::InputEvent::Release:
                main->release(e.x, e.y);
                break;
            case plat::InputEvent::Key: {
                plat::KeyEvent k;
                k.key = e.key;
                k.back = e.back;
                main->key(k);
                break;
            }
            case plat::InputEvent::Activate:
                main->activate();
                break;
            case plat::InputEvent::Deactivate:
                main->deactivate();
                break;
            case plat::InputEvent::Quit:
                services.quit->quit();
                break;
            case plat::InputEvent::Wheel:
                stage.dispatchWheel(e.lines);
                break;
        }
    }

    // A window's renderer is taken from the thread that made it (waiting for it if need be); a
    // headless one is made at the first screenshot.
    plat::Renderer& ensureRenderer() {
        if (!renderer) {
            if (window) {
                try {
                    renderer = startingRenderer.get();
                } catch (const std::runtime_error& e) {
                    throw StartupError(std::string("cannot draw in the window: ") + e.what());
                }
                renderer->setRasterPool(rasters.get());
            } else {
                renderer =
                    plat::Renderer::createHeadless(stage.screenWidth(), stage.screenHeight());
                if (!renderer) throw StartupError("cannot draw the game");
            }
        }
        return *renderer;
    }
};

// Start-up, step by step; each step leans on those before it.
Runtime::Runtime(const RuntimeConfig& config) : impl_(std::make_unique<Impl>(config)) {
    Impl& m = *impl_;
    m.readLibrariesBesideTheWindowAndStore();
    m.chooseAudio();
    m.startNetwork();
    m.startServices();
    m.input = std::make_unique<plat::InputMapper>(m.stage, config.deviceMode);
    plat::ShapeSource::install(&m.shapes);
    m.wirePlatform();
    m.resetGameData();
    m.makeRasterPool();
    m.main = std::make_unique<Main>(m.platform);
}

Runtime::Impl::Impl(const RuntimeConfig& config) : cfg(config) {
    random.reseed(config.seed);
    stage.setScreenSize(config.width, config.height);
}

// The art, sounds and texts are read beside the window's opening and the store's, which wait on
// the display and the disk anyway. Not before SDL's start, though: it may fork a helper (D-Bus),
// and a fork while another thread allocates can leave the child stuck on the allocator's lock.
void Runtime::Impl::readLibrariesBesideTheWindowAndStore() {
    if (!cfg.headless) startVideo();
    const bool mixer = !cfg.headless && !cfg.mute;
    std::future<void> libraries =
        std::async(std::launch::async, [this, mixer] { loadLibraries(sounds, mixer); });
    if (!cfg.headless) {
        openWindow();
        startingRenderer = plat::Renderer::startForWindow(window);
    }
    dataDir.emplace(DataDir::choose(cfg.dataDir, cfg.headless));
    openDatabase();
    libraries.get();
}

void Runtime::Impl::startVideo() {
    keepBigBuffersReturnable();
    plat::InputMapper::configureSdlHints(cfg.deviceMode);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        throw StartupError(std::string("cannot open a window: ") + SDL_GetError());
    sdlVideo = true;
}

void Runtime::Impl::openWindow() {
    std::string error;
    window = GameWindow::open(cfg.width, cfg.height, error);
    if (!window) throw StartupError(error);
    // The screen margins come from the window's size at start; a later resize only scales the
    // picture.
    int w = 0, h = 0;
    GameWindow::size(window, w, h);
    stage.setScreenSize(w, h);
}

// Headless runs hear what they play through a simulated device; a window plays without sound
// when the machine has no device.
void Runtime::Impl::chooseAudio() {
    if (cfg.mute) {
        audio = std::make_unique<plat::NullAudioDevice>();
    } else if (cfg.headless) {
        audio = std::make_unique<plat::SimulatedAudioDevice>(sounds, events);
    } else {
        auto mixer = std::make_unique<plat::MixerAudioDevice>(sounds, events);
        if (mixer->hasAudio()) {
            audio = std::move(mixer);
        } else {
            std::clog << "tarrowby: no audio device; playing without sound\n";
            audio = std::make_unique<plat::NullAudioDevice>();
        }
    }
}

// What the stores report (a file moved aside, progress that will not be kept, a full disk) is one
// line on standard error and in the game's log; it may come from the writer thread.
void Runtime::Impl::openDatabase() {
    plat::EventQueue* queue = &events;
    db = std::make_unique<plat::Database>(dataDir->database(), [queue](const std::string& line) {
        const std::string text = "tarrowby: warning: " + plat::escapeControls(line);
        std::fprintf(stderr, "%s\n", text.c_str());
        queue->post([text] { TarrowbyAndroid_StateLog::writeLog(text); });
    });
}

// A window's first frame is shown before libcurl is loaded.
void Runtime::Impl::startNetwork() {
    if (window) plat::CurlLibrary::hold();
    http = std::make_unique<plat::HttpClient>(events, &calls);
}

// Headless runs record the services' calls; the desktop's are real, and a window draws their
// alerts itself.
void Runtime::Impl::startServices() {
    if (cfg.recordingServices)
        services = plat::Services::recording(events, calls);
    else
        // What the services did goes to the game's log, not to the player's terminal.
        services = plat::Services::desktop(
            events, calls, db.get(),
            plat::DesktopServiceOptions{cfg.installedApps, {}, [](const std::string& line) {
                                            TarrowbyAndroid_StateLog::writeLog(
                                                plat::escapeControls(line));
                                        }});
    if (auto* alert = dynamic_cast<plat::DesktopAlertService*>(services.alert.get())) {
        alert->setWindowed(window != nullptr);
        if (window) alertPanel = std::make_unique<AlertPanel>(stage, *alert);
    }
    desktopLinks = dynamic_cast<plat::DesktopLinkService*>(services.links.get());
}

// What the game reaches of the platform.
void Runtime::Impl::wirePlatform() {
    clockBase = cfg.localTimeMs.value_or(0);
    platform.stage = &stage;
    platform.library = &plat::Library::global();
    platform.sounds = &sounds;
    platform.audio = audio.get();
    platform.database = db.get();
    platform.http = http.get();
    platform.services = &services;
    platform.events = &events;
    platform.calls = &calls;
    platform.random = &random;
    platform.localTimeMs = [this]() -> std::int64_t {
        if (cfg.localTimeMs) {
            // The configured clock starts at the first tick and moves 40 ms per tick.
            std::uint64_t t = tick == 0 ? 0 : tick - 1;
            return clockBase + static_cast<std::int64_t>(t) * 40;
        }
        using namespace std::chrono;
        return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
    };
    // Warming runs on the pool only: a headless run renders just for screenshots, and must not
    // pay for screens it will never draw.
    platform.warm = [this](const char* symbol) {
        if (renderer && rasters && plat::Library::global().has(symbol))
            renderer->warmSymbol(plat::Library::global(), symbol, 1.0);
    };
    platform.warmTree = [this](const plat::DisplayObject& tree) {
        if (!rasters) return;
        if (renderer)
            renderer->warmTree(tree);
        else
            plat::Renderer::prefetchTree(*rasters, tree, stage);
    };
}

// The data hub's class-wide fields start each run afresh, with what the command line sets.
void Runtime::Impl::resetGameData() {
    TarrowbyAndroid_Data::resetRun();
    TarrowbyAndroid_Data::DEVICE_MODE = cfg.deviceMode;
    if (!cfg.houseAds.empty()) {
        std::string host = cfg.houseAds;
        while (!host.empty() && host.back() == '/') host.pop_back();
        TarrowbyAndroid_Data::HOUSEADS_HOST = host;
    }
}

// The window's renderer is taken at the first present, once the first tick has put the splash on
// stage, so the splash's art is rasterised while the renderer is still starting.
void Runtime::Impl::makeRasterPool() {
    if (!window) return;
    rasters = std::make_unique<plat::RasterPool>();
    // Finished rasters wait as pixels until the render thread uploads them, beside the textures
    // they become: a screen's worth keeps the workers busy while a screen is shown and both
    // copies within a phone's memory.
    rasters->setBudget(
        static_cast<std::size_t>(stage.screenWidth() * stage.screenHeight() * 4 * 1));
}

Runtime::~Runtime() {
    Impl& m = *impl_;
    // A renderer still being made is waited for, and goes with the window.
    if (m.startingRenderer.valid()) {
        try {
            m.renderer = m.startingRenderer.get();
        } catch (const std::runtime_error&) {
        }
    }
    m.main.reset();
    m.stage.removeChildren();
    plat::ShapeSource::install(nullptr);
    m.http.reset();
    m.renderer.reset();
    m.audio.reset();
    m.db.reset();
    if (m.window) SDL_DestroyWindow(m.window);
    if (m.sdlVideo) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    m.dataDir.reset();
}

void Runtime::tick() {
    Impl& m = *impl_;
    ++m.tick;
    m.stage.beginTick();
    m.http->poll();
    m.audio->advance(kTickMs);
    m.events.deliver();
    m.stage.advanceSelfPlaying();
    m.main->frame();
    if (m.alertPanel) m.alertPanel->sync();
    // Finished browser launchers are collected without ever blocking the frame.
    if (m.desktopLinks) m.desktopLinks->reapChildren();
}

void Runtime::ticks(long n) {
    for (long i = 0; i < n && !quitRequested(); ++i) tick();
}

std::uint64_t Runtime::tickCount() const {
    return impl_->tick;
}

namespace {
plat::RawInput raw(plat::RawInput::Kind k, plat::Point px) {
    plat::RawInput r{};
    r.kind = k;
    r.px = px.x;
    r.py = px.y;
    return r;
}
}  // namespace

void Runtime::move(double x, double y) {
    impl_->postRaw(raw(plat::RawInput::MouseMove, impl_->stage.designToPixel(x, y)));
}

void Runtime::down(double x, double y) {
    auto k = impl_->cfg.deviceMode ? plat::RawInput::FingerDown : plat::RawInput::MouseDown;
    impl_->postRaw(raw(k, impl_->stage.designToPixel(x, y)));
}

void Runtime::up(double x, double y) {
    auto k = impl_->cfg.deviceMode ? plat::RawInput::FingerUp : plat::RawInput::MouseUp;
    impl_->postRaw(raw(k, impl_->stage.designToPixel(x, y)));
}

void Runtime::tap(double x, double y) {
    move(x, y);
    down(x, y);
    up(x, y);
}

std::optional<plat::Point> Runtime::locate(const std::string& name, bool* visible) {
    plat::DisplayObject* byName = nullptr;
    plat::DisplayObject* bySymbol = nullptr;
    bool byNameVisible = false, bySymbolVisible = false;
    walk(impl_->stage, true, [&](plat::DisplayObject& o, bool visible) {
        // Later in the walk is drawn on top; a visible match beats a hidden one.
        if (o.name == name && (visible || !byNameVisible)) {
            byName = &o;
            byNameVisible = visible;
        }
        if (o.symbolName() == name && (visible || !bySymbolVisible)) {
            bySymbol = &o;
            bySymbolVisible = visible;
        }
    });
    plat::DisplayObject* o = byName ? byName : bySymbol;
    if (!o) return std::nullopt;
    if (visible) *visible = byName ? byNameVisible : bySymbolVisible;
    plat::Rect b = o->getBounds();
    return plat::Point{b.x + b.width / 2, b.y + b.height / 2};
}

void Runtime::wheel(int notches) {
    plat::RawInput r{};
    r.kind = plat::RawInput::Wheel;
    r.notches = notches;
    impl_->postRaw(r);
}

void Runtime::keyBack() {
    plat::RawInput r{};
    r.kind = plat::RawInput::KeyDown;
    r.key = SDLK_ESCAPE;
    impl_->postRaw(r);
}

void Runtime::deactivate() {
    plat::RawInput r{};
    r.kind = plat::RawInput::FocusLost;
    impl_->postRaw(r);
}

void Runtime::activate() {
    plat::RawInput r{};
    r.kind = plat::RawInput::FocusGained;
    impl_->postRaw(r);
}

void Runtime::settle() {
    using clock = std::chrono::steady_clock;
    auto until = clock::now() + std::chrono::seconds(10);
    while (impl_->http->busy() && clock::now() < until) {
        impl_->http->wait(5);
        impl_->http->poll();
    }
}

std::string Runtime::service(const std::vector<std::string>& words) {
    return plat::ServiceEvents::inject(impl_->services, words);
}

bool Runtime::screenshot(const std::string& path) {
    plat::Renderer& r = impl_->ensureRenderer();
    r.setDraftsAllowed(false);
    r.render(impl_->stage);
    return r.saveScreenshot(path);
}

void Runtime::renderFrame() {
    plat::Renderer& r = impl_->ensureRenderer();
    r.setDraftsAllowed(true);
    r.render(impl_->stage);
}

plat::Renderer* Runtime::renderer() {
    return impl_->renderer.get();
}

void Runtime::present() {
    if (!impl_->window) return;
    // While the window's renderer is still starting, the first frame's art is under way on the
    // pool and its text is painted here.
    plat::TextPainter::Ahead text;
    if (!impl_->renderer && impl_->rasters) {
        plat::Renderer::prefetchTree(*impl_->rasters, impl_->stage, impl_->stage);
        text = plat::Renderer::paintTextAhead(impl_->stage, impl_->stage);
    }
    plat::Renderer& r = impl_->ensureRenderer();
    if (!text.empty()) r.adoptText(std::move(text));
    r.setDraftsAllowed(true);
    r.render(impl_->stage);
    r.present();
    if (!impl_->firstFramePresented) {
        impl_->firstFramePresented = true;
        // The start-up benchmark times a cold start to this moment, as a player sees the window.
        if (std::getenv("TARROWBY_REPORT_FIRST_FRAME"))
            std::fputs("first frame presented\n", stderr);
        // What the first frame did not need comes now: libcurl loads from now on, the sounds
        // are rendered, small buffers get mappings of their own and the window its icon.
        plat::CurlLibrary::release();
        if (impl_->audio->hasAudio()) impl_->sounds.renderAhead();
        keepSmallBuffersReturnable();
        GameWindow::setIcon(impl_->window, assetDir() + "/icon/tarrowby.svg");
    }
    returnFreePages(++impl_->presented);
}

nlohmann::json Runtime::find(const std::string& name) {
    nlohmann::json out = nlohmann::json::array();
    walk(impl_->stage, true, [&](plat::DisplayObject& o, bool) {
        if (o.name != name && o.symbolName() != name) return;
        plat::Rect b = o.getBounds();
        nlohmann::json j = {
            {"name", o.name},
            {"symbol", o.symbolName()},
            {"kind", o.kind()},
            {"x", o.x},
            {"y", o.y},
            {"bounds", {{"x", b.x}, {"y", b.y}, {"width", b.width}, {"height", b.height}}},
            {"visible", o.visible},
            {"alpha", o.alpha}};
        if (auto* c = dynamic_cast<plat::Clip*>(&o)) {
            j["frame"] = c->currentFrame();
            j["totalFrames"] = c->totalFrames();
        } else {
            j["frame"] = 1;
            j["totalFrames"] = 1;
        }
        if (auto* t = dynamic_cast<plat::TextField*>(&o)) j["text"] = t->text();
        out.push_back(std::move(j));
    });
    return out;
}

nlohmann::json Runtime::dump() {
    Impl& m = *impl_;
    nlohmann::json d;
    d["tick"] = m.tick;
    d["states"] = Main::game ? Main::game->statesJson() : nlohmann::json::array();
    d["data"] = TarrowbyAndroid_Data::toJson();
    // Saves are written beside the game; the dump shows them once they are in the file.
    m.db->flush(kDumpFlushMs);
    d["stores"] = plat::Store::dumpAll(*m.db);
    d["calls"] = plat::CallLog::toJson(m.calls.take());
    d["sounds"] = m.audio->takeStarted();
    d["voices"] = Music::voicesJson();
    nlohmann::json log = nlohmann::json::array();
    if (Main::game && Main::game->state_log)
        for (const std::string& l : Main::game->state_log->lines()) log.push_back(l);
    d["log"] = log;
    return d;
}

bool Runtime::quitRequested() const {
    return impl_->services.quit->requested();
}
plat::Platform& Runtime::platform() {
    return impl_->platform;
}
plat::Stage& Runtime::stage() {
    return impl_->stage;
}
Main& Runtime::main() {
    return *impl_->main;
}
const std::string& Runtime::dataDir() const {
    return impl_->dataDir->path();
}

void Runtime::sdlEvent(const void* ev) {
    int w = 0, h = 0;
    if (impl_->window) SDL_GetWindowSize(impl_->window, &w, &h);
    auto r = plat::InputMapper::fromSdl(*static_cast<const SDL_Event*>(ev), w, h);
    if (!r) return;
    if (impl_->window) {
        // Window points -> the stage's pixels, through the letterbox of a resized window.
        plat::Point p = GameWindow::toStage(impl_->window, r->px, r->py, impl_->stage.screenWidth(),
                                            impl_->stage.screenHeight());
        r->px = p.x;
        r->py = p.y;
    }
    impl_->postRaw(*r);
}

}  // namespace app
