// The renderer in a real window, on the GPU renderer SDL picks there (under an Xvfb of the
// test's own).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "RenderTestSupport.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/render/Renderer.h"
#include "player/OwnDisplay.h"

using namespace plat;
using rendertest::pixelAt;
using rendertest::Rgba;

namespace {

bool is(const Rgba& p, int r, int g, int b) {
    return p.r == r && p.g == g && p.b == b;
}

// The system's window and GL libraries keep a few allocations for the life of the process, which
// the leak checker would count as ours: the window opens in a run of this test of its own,
// without it, as the game's windowed tests do.
constexpr const char* kOwnRun = "TARROWBY_WINDOWED_RUN";

struct OwnRun {
    int status = -1;
    std::string out;
};

OwnRun runOwn() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string cmd =
        std::string(kOwnRun) + "=1 ASAN_OPTIONS=detect_leaks=0 /proc/" + std::to_string(getpid()) +
        "/exe --gtest_filter=" + info->test_suite_name() + "." + info->name() + " 2>&1";
    OwnRun r;
    if (FILE* p = popen(cmd.c_str(), "r")) {
        char buf[512];
        while (std::fgets(buf, sizeof buf, p)) r.out += buf;
        r.status = pclose(p);
    }
    return r;
}

// Each test opens its window in a run of its own (see kOwnRun), under a display of its own.
class WindowedRenderer : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!std::getenv(kOwnRun)) {
            const OwnRun r = runOwn();
            if (r.out.find("[  SKIPPED ]") != std::string::npos) GTEST_SKIP() << r.out;
            EXPECT_EQ(r.status, 0) << r.out;
            judgedElsewhere_ = true;
            return;
        }
        unsetenv("DISPLAY");  // our own server: nothing of a desktop covers the window
        display_ = std::make_unique<player::OwnDisplay>();
        if (!display_->ok()) GTEST_SKIP() << display_->why();
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        video_ = true;
        window_ = SDL_CreateWindow("test", 0, 0, 640, 960, SDL_WINDOW_SHOWN);
        ASSERT_NE(window_, nullptr) << SDL_GetError();
        halves_.name = "halves";  // red left half, blue right half: one inner edge
        halves_.width = 40;
        halves_.height = 40;
        halves_.svg = {
            "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
            "<rect width='20' height='40' fill='#ff0000'/>"
            "<rect x='20' width='20' height='40' fill='#0000ff'/></svg>"};
        lib_.add(halves_);
        stage_.setScreenSize(640, 960);
    }

    void TearDown() override {
        stage_.removeChildren();
        if (window_) SDL_DestroyWindow(window_);
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    static bool accelerated(SDL_Window* window) {
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(SDL_GetRenderer(window), &info);
        return info.flags & SDL_RENDERER_ACCELERATED;
    }

    // What the window shows, read back through a PNG.
    static SDL_Surface* shoot(Renderer& renderer) {
        const std::string shot = (std::filesystem::temp_directory_path() /
                                  ("tarrowby-windowed-" + std::to_string(getpid()) + ".png"))
                                     .string();
        if (!renderer.saveScreenshot(shot)) return nullptr;
        SDL_Surface* s = IMG_Load(shot.c_str());
        std::filesystem::remove(shot);
        return s;
    }

    bool judgedElsewhere_ = false;
    std::unique_ptr<player::OwnDisplay> display_;
    bool video_ = false;
    SDL_Window* window_ = nullptr;
    Library lib_;
    Symbol halves_;
    Stage stage_;
};

// A copy at its texture's own size is moved to whole pixels and sampled texel for pixel, so its
// inner edges stay sharp; a turned copy of the same texture in the same frame is still smoothed.
TEST_F(WindowedRenderer, ACopyAtItsOwnSizeLandsTexelOnPixelBesideATurnedOneThatIsSmoothed) {
    if (judgedElsewhere_) return;
    auto renderer = Renderer::createForWindow(window_, false);
    ASSERT_NE(renderer, nullptr);
    if (!accelerated(window_)) GTEST_SKIP() << "no GPU renderer here";
    auto exact = lib_.create("halves"), turned = lib_.create("halves");
    exact->x = 100.4;
    exact->y = 200.6;
    turned->x = 300;
    turned->y = 500;
    turned->rotation = 30;
    // The turned one first: the sampling it is drawn with must survive the next copy's.
    stage_.addChild(turned.get());
    stage_.addChild(exact.get());
    for (int i = 0; i < 2; ++i) renderer->render(stage_);

    SDL_Surface* s = shoot(*renderer);
    ASSERT_NE(s, nullptr);
    // At (100, 201): red up to column 119, blue from 120, nothing blended between.
    EXPECT_TRUE(is(pixelAt(s, 99, 220), 0, 0, 0));
    EXPECT_TRUE(is(pixelAt(s, 100, 220), 255, 0, 0));
    EXPECT_TRUE(is(pixelAt(s, 119, 220), 255, 0, 0));
    EXPECT_TRUE(is(pixelAt(s, 120, 220), 0, 0, 255));
    EXPECT_TRUE(is(pixelAt(s, 139, 220), 0, 0, 255));
    EXPECT_TRUE(is(pixelAt(s, 140, 220), 0, 0, 0));
    EXPECT_TRUE(is(pixelAt(s, 110, 200), 0, 0, 0));
    EXPECT_TRUE(is(pixelAt(s, 110, 201), 255, 0, 0));
    int blended = 0;
    for (int y = 480; y < 560; ++y)
        for (int x = 270; x < 350; ++x) {
            Rgba p = pixelAt(s, x, y);
            if (p.r > 0 && p.b > 0) ++blended;
        }
    EXPECT_GT(blended, 0) << "the turned copy's inner edge is smoothed";
    SDL_FreeSurface(s);
}

// A renderer made on a thread of its own while this one sets up its stage draws here once
// taken.
TEST_F(WindowedRenderer, ARendererStartedBesideDrawsOnTheThreadThatTakesIt) {
    if (judgedElsewhere_) return;
    auto starting = Renderer::startForWindow(window_);
    auto art = lib_.create("halves");
    art->x = 50;
    art->y = 60;
    stage_.addChild(art.get());
    std::unique_ptr<Renderer> renderer = starting.get();
    ASSERT_NE(renderer, nullptr);
    if (!accelerated(window_)) GTEST_SKIP() << "no GPU renderer here";
    for (int i = 0; i < 2; ++i) {
        renderer->render(stage_);
        renderer->present();
    }
    renderer->render(stage_);
    SDL_Surface* s = shoot(*renderer);
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(is(pixelAt(s, 60, 80), 255, 0, 0));
    EXPECT_TRUE(is(pixelAt(s, 80, 80), 0, 0, 255));
    EXPECT_TRUE(is(pixelAt(s, 100, 80), 0, 0, 0));
    SDL_FreeSurface(s);
}

}  // namespace
