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

// A copy at its texture's own size is moved to whole pixels and sampled texel for pixel, so its
// inner edges stay sharp; a turned copy of the same texture in the same frame is still smoothed.
TEST(WindowedRenderer, ACopyAtItsOwnSizeLandsTexelOnPixelBesideATurnedOneThatIsSmoothed) {
    if (!std::getenv(kOwnRun)) {
        const OwnRun r = runOwn();
        if (r.out.find("[  SKIPPED ]") != std::string::npos) GTEST_SKIP() << r.out;
        EXPECT_EQ(r.status, 0) << r.out;
        return;
    }
    unsetenv("DISPLAY");  // our own server: nothing of a desktop covers the window
    player::OwnDisplay display;
    if (!display.ok()) GTEST_SKIP() << display.why();
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
    SDL_Window* window = SDL_CreateWindow("test", 0, 0, 640, 960, SDL_WINDOW_SHOWN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    {
        auto renderer = Renderer::createForWindow(window, false);
        ASSERT_NE(renderer, nullptr);
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(SDL_GetRenderer(window), &info);
        if (!(info.flags & SDL_RENDERER_ACCELERATED)) GTEST_SKIP() << "no GPU renderer here";

        Library lib;
        Symbol halves;  // red left half, blue right half: one inner edge
        halves.name = "halves";
        halves.width = 40;
        halves.height = 40;
        halves.svg = {
            "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
            "<rect width='20' height='40' fill='#ff0000'/>"
            "<rect x='20' width='20' height='40' fill='#0000ff'/></svg>"};
        lib.add(halves);
        Stage stage;
        stage.setScreenSize(640, 960);
        auto exact = lib.create("halves"), turned = lib.create("halves");
        exact->x = 100.4;
        exact->y = 200.6;
        turned->x = 300;
        turned->y = 500;
        turned->rotation = 30;
        // The turned one first: the sampling it is drawn with must survive the next copy's.
        stage.addChild(turned.get());
        stage.addChild(exact.get());
        for (int i = 0; i < 2; ++i) renderer->render(stage);

        const std::string shot = (std::filesystem::temp_directory_path() /
                                  ("tarrowby-windowed-" + std::to_string(getpid()) + ".png"))
                                     .string();
        ASSERT_TRUE(renderer->saveScreenshot(shot));
        SDL_Surface* s = IMG_Load(shot.c_str());
        std::filesystem::remove(shot);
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
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
