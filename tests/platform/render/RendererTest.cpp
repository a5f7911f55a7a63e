#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>

#include "RenderTestSupport.h"
#include "platform/display/Clip.h"
#include "platform/display/Fonts.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/render/RasterPool.h"
#include "platform/render/Renderer.h"

using namespace plat;
using rendertest::pixelAt;
using rendertest::Rgba;

namespace {

class RendererTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Fonts::setFontDir(std::string(TARROWBY_BINARY_DIR) + "/assets/fonts");
        rendertest::addRect(lib, "red", 40, 20, "#ff0000");
        rendertest::addRect(lib, "blue", 40, 20, "#0000ff");
        useScreen(640, 960);
    }
    void useScreen(int w, int h) {
        stage.setScreenSize(w, h);
        renderer = Renderer::createHeadless(w, h);
        ASSERT_NE(renderer, nullptr);
    }
    Clip& add(const std::string& symbol, double x, double y) {
        clips.push_back(lib.create(symbol));
        Clip& c = *clips.back();
        c.x = x;
        c.y = y;
        stage.addChild(&c);
        return c;
    }
    Rgba px(int x, int y) {
        renderer->render(stage);
        return pixelAt(renderer->surface(), x, y);
    }
    // Frame rasters made into textures, whether a render waited for them or a worker had them
    // ready.
    std::uint64_t made() const {
        return renderer->stats().frameRasters + renderer->stats().uploads;
    }
    // Renders again, delayMs apart, until done() or `tries` more renders.
    void renderUntil(const std::function<bool()>& done, int tries, int delayMs) {
        for (int i = 0; i < tries && !done(); ++i) {
            SDL_Delay(delayMs);
            renderer->render(stage);
        }
    }
    // An overlay that appears when its art is ready: panelA, and panelB 300 units below it.
    struct Overlay {
        Container box;
        std::unique_ptr<Clip> a, b;
    };
    std::unique_ptr<Overlay> panelsOverlay() {
        auto o = std::make_unique<Overlay>();
        o->box.showWhenReady = true;
        o->a = lib.create("panelA");
        o->b = lib.create("panelB");
        o->b->y = 300;
        o->box.addChild(o->a.get());
        o->box.addChild(o->b.get());
        return o;
    }

    Library lib;
    Stage stage;
    std::vector<std::unique_ptr<Clip>> clips;
    std::unique_ptr<Renderer> renderer;
};

struct PixelCase {
    const char* what;
    std::function<void(Clip& red)> setup;
    int x, y;
    Rgba expected;
};

TEST_F(RendererTest, TransformsAndOpacityOfAClipLandOnTheExpectedPixels) {
    const Rgba red{255, 0, 0, 255}, black{0, 0, 0, 255};
    // The clip sits at (100, 200) and covers 40 x 20 design units (one pixel each here).
    const PixelCase cases[] = {
        {"inside", [](Clip&) {}, 110, 210, red},
        {"left of it", [](Clip&) {}, 95, 210, black},
        {"past its right edge", [](Clip&) {}, 145, 210, black},
        {"scaled twice as wide", [](Clip& c) { c.scaleX = 2; }, 170, 210, red},
        {"mirrored extends left", [](Clip& c) { c.scaleX = -1; }, 70, 210, red},
        {"mirrored leaves the right", [](Clip& c) { c.scaleX = -1; }, 110, 210, black},
        {"turned 90 hangs down-left", [](Clip& c) { c.rotation = 90; }, 90, 230, red},
        {"turned 90 leaves its old place", [](Clip& c) { c.rotation = 90; }, 130, 210, black},
        {"half alpha over black", [](Clip& c) { c.alpha = 0.5; }, 110, 210, {128, 0, 0, 255}},
        {"invisible is skipped", [](Clip& c) { c.visible = false; }, 110, 210, black},
        {"zero alpha is skipped", [](Clip& c) { c.alpha = 0; }, 110, 210, black},
    };
    for (const PixelCase& tc : cases) {
        SCOPED_TRACE(tc.what);
        stage.removeChildren();
        clips.clear();
        Clip& c = add("red", 100, 200);
        tc.setup(c);
        Rgba got = px(tc.x, tc.y);
        EXPECT_NEAR(got.r, tc.expected.r, 3);
        EXPECT_NEAR(got.g, tc.expected.g, 3);
        EXPECT_NEAR(got.b, tc.expected.b, 3);
    }
}

TEST_F(RendererTest, AlphaMultipliesDownTheTreeAndLaterChildrenDrawOnTop) {
    Container group;
    group.alpha = 0.5;
    stage.addChild(&group);
    auto red = lib.create("red");
    auto blue = lib.create("blue");
    red->alpha = 0.5;
    blue->x = 20;  // overlaps red on x 20..40
    group.addChild(red.get());
    group.addChild(blue.get());

    Rgba quarterRed = px(10, 10);
    EXPECT_NEAR(quarterRed.r, 64, 3);
    Rgba overlap = px(30, 10);  // blue (half) over red (a quarter)
    EXPECT_NEAR(overlap.b, 128, 3);
    EXPECT_NEAR(overlap.r, 32, 3);

    group.setChildIndex(blue.get(), 0);
    overlap = px(30, 10);  // red now on top
    EXPECT_NEAR(overlap.b, 96, 3);
    EXPECT_NEAR(overlap.r, 64, 3);
    stage.removeChildren();
}

TEST_F(RendererTest, StageMappingLetterboxesAndDrawsBeyondTheDesignArea) {
    useScreen(1080, 1920);  // 1.6875 pixels per unit, the design area starts 150 pixels down
    add("red", 0, 0);
    add("blue", 0, -60);  // above the design area, in the letterbox: pixels 48.75 to 82.5
    EXPECT_EQ(px(60, 160).r, 255);
    EXPECT_EQ(px(60, 60).b, 255);
    EXPECT_EQ(px(60, 100).b, 0);
    EXPECT_EQ(px(70, 160).r, 0);  // 40 units end at pixel 67.5
}

TEST_F(RendererTest, AResizedWindowScalesTheStageBetweenBandsKeepingItsShape) {
    // The stage keeps its start-up 540 x 960; the output grew to 1200 x 1200 (a wider, taller
    // window): the picture is 675 x 1200 (1.25 output pixels a stage pixel), centred across.
    stage.setScreenSize(540, 960);
    renderer = Renderer::createHeadless(1200, 1200);
    ASSERT_NE(renderer, nullptr);
    lib.add([] {
        Symbol s;
        s.name = "bleed";
        s.width = 2000;
        s.height = 2000;
        s.svg = {rendertest::rectSvg(2000, 2000, "#00ff00")};
        return s;
    }());
    add("bleed", -700, -700);  // far past the design area on every side
    add("red", 0, 0);
    renderer->render(stage);
    EXPECT_DOUBLE_EQ(renderer->outputScale(), 1.25);
    SDL_Surface* out = renderer->surface();
    EXPECT_EQ(pixelAt(out, 260, 600).g, 0) << "the band left of the picture stays clear";
    EXPECT_EQ(pixelAt(out, 940, 600).g, 0) << "the band right of the picture stays clear";
    EXPECT_EQ(pixelAt(out, 270, 600).g, 255);
    EXPECT_EQ(pixelAt(out, 930, 600).g, 255);
    // The design area starts 262.5 pixels across and 75 x 1.25 down; 40 x 20 units at
    // 0.84375 x 1.25 reach to 304.7 across and 114.8 down.
    EXPECT_EQ(pixelAt(out, 265, 100).r, 255);
    EXPECT_EQ(pixelAt(out, 300, 100).r, 255);
    EXPECT_EQ(pixelAt(out, 308, 100).r, 0);
    EXPECT_EQ(pixelAt(out, 265, 90).r, 0);
}

TEST_F(RendererTest, FramesOfAKeyframedSymbolDrawDifferently) {
    Symbol bar;
    bar.name = "bar";
    bar.width = 100;
    bar.height = 10;
    bar.frames = 10;
    bar.svg = {
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='10'><rect "
        "width='{{w}}' height='10' fill='#00ff00'/></svg>"};
    bar.vars["w"].keys = {{1, 10}, {10, 100}};
    lib.add(bar);
    Clip& c = add("bar", 0, 0);
    c.gotoAndStop(1);
    EXPECT_EQ(px(50, 5).g, 0);
    c.gotoAndStop(10);
    EXPECT_EQ(px(50, 5).g, 255);
    EXPECT_EQ(renderer->stats().frameRasters, 2u);
}

TEST_F(RendererTest, SecondRenderReusesEveryTexture) {
    Clip& a = add("red", 0, 0);
    add("red", 100, 0);
    TextField label;
    label.setText("Hello");
    stage.addChild(&label);
    auto image = std::make_shared<PixelImage>();
    image->width = image->height = 2;
    image->rgba.assign(16, 255);
    image->id = PixelImage::nextId();
    Picture pic;
    pic.setImage(image);
    stage.addChild(&pic);

    renderer->render(stage);
    const Renderer::Stats first = renderer->stats();
    EXPECT_EQ(first.frameRasters, 1u);  // two clips, one symbol, one scale
    EXPECT_EQ(first.textRenders, 1u);
    EXPECT_EQ(first.pictureUploads, 1u);

    a.scaleX = a.scaleY = 1.02;  // same scale bucket
    renderer->render(stage);
    EXPECT_EQ(renderer->stats().frameRasters, first.frameRasters);
    EXPECT_EQ(renderer->stats().textRenders, first.textRenders);
    EXPECT_EQ(renderer->stats().pictureUploads, first.pictureUploads);

    a.scaleX = a.scaleY = 2;
    label.setText("Bye");
    renderer->render(stage);
    EXPECT_EQ(renderer->stats().frameRasters, first.frameRasters + 1);
    EXPECT_EQ(renderer->stats().textRenders, first.textRenders + 1);
    stage.removeChildren();
}

TEST_F(RendererTest, BigFramesShowADraftFirstAndAreRefinedOnceScreenshotsNever) {
    useScreen(1400, 1400);  // big enough that the wall is drawn whole, not cropped
    rendertest::addRect(lib, "wall", 900, 900, "#00ff00");  // 1312 x 1312 px
    add("wall", 0, 0);
    renderer->setDraftsAllowed(true);
    renderer->render(stage);
    EXPECT_EQ(renderer->stats().frameRasters, 1u);
    renderer->render(stage);  // the refinement
    EXPECT_EQ(renderer->stats().frameRasters, 2u);
    for (int i = 0; i < 3; ++i) renderer->render(stage);
    EXPECT_EQ(renderer->stats().frameRasters, 2u);
    EXPECT_EQ(pixelAt(renderer->surface(), 700, 700).g, 255);

    // Without drafts, a frame seen for the first time is made at full size at once.
    stage.removeChildren();
    clips.clear();
    rendertest::addRect(lib, "wall2", 900, 900, "#0000ff");
    add("wall2", 0, 0);
    renderer->setDraftsAllowed(false);
    renderer->render(stage);
    renderer->render(stage);
    EXPECT_EQ(renderer->stats().frameRasters, 3u);
    stage.removeChildren();
}

TEST_F(RendererTest, WithWorkersANewScreenShowsDraftsOfItsBigFramesAndSharpensLater) {
    // A screen of new art in a window: its big frames come as half-size drafts, made with its
    // small ones on the workers in the same frame; the full rasters follow a few frames on.
    RasterPool pool(2);
    renderer->setRasterPool(&pool);
    renderer->setDraftsAllowed(true);
    rendertest::addRect(lib, "panelA", 600, 600, "#00ff00");
    rendertest::addRect(lib, "panelB", 600, 500, "#0000ff");
    add("panelA", 0, 0);
    add("panelB", 0, 410);
    add("red", 300, 930);
    // Two drafts and the small frame, and at most one full raster swapped in a frame.
    renderer->render(stage);
    EXPECT_GE(made(), 3u);
    EXPECT_LE(made(), 4u);
    EXPECT_EQ(pixelAt(renderer->surface(), 300, 300).g, 255);
    EXPECT_EQ(pixelAt(renderer->surface(), 300, 800).b, 255);
    EXPECT_EQ(pixelAt(renderer->surface(), 310, 935).r, 255);
    const auto waited = renderer->stats().frameRasters;
    renderUntil([&] { return made() >= 5; }, 200, 2);
    EXPECT_EQ(made(), 5u);
    EXPECT_EQ(renderer->stats().frameRasters, waited);  // the full ones came from the workers
    EXPECT_EQ(pixelAt(renderer->surface(), 599, 200).g, 255);
    EXPECT_EQ(pixelAt(renderer->surface(), 599, 909).b, 255);
    stage.removeChildren();
    renderer->setRasterPool(nullptr);
}

TEST_F(RendererTest, ArtAskedForBeforeTheFirstRenderIsReadyEvenBesideAFrameTooBigForThePool) {
    // A window's first screen is asked of the workers while its renderer starts. The
    // backdrop's full raster is more than the pool may hold beside its draft; the small part
    // must not wait behind it.
    RasterPool pool(1);
    pool.setBudget(2u * 1024 * 1024);
    rendertest::addRect(lib, "backdrop", 640, 960, "#00ff00");
    add("backdrop", 0, 0);
    add("red", 100, 200);
    Renderer::prefetchTree(pool, stage, stage);
    SDL_Delay(150);  // the renderer's start: ample for the worker to make the draft and the part
    renderer->setRasterPool(&pool);
    renderer->setDraftsAllowed(true);
    renderer->render(stage);
    EXPECT_EQ(renderer->stats().frameRasters, 0u) << "the first render made nothing itself";
    EXPECT_EQ(pixelAt(renderer->surface(), 110, 210).r, 255);
    stage.removeChildren();
    renderer->setRasterPool(nullptr);
}

TEST_F(RendererTest, ANewScreenOfManyMidSizePartsShowsTheirDraftsFirst) {
    // Each part is under the size that gets a draft, but together they are more than the
    // workers make within a frame: they come as drafts too, and sharpen from the workers. A
    // few such parts are made whole in the frame, as before.
    RasterPool pool(2);
    renderer->setRasterPool(&pool);
    renderer->setDraftsAllowed(true);
    for (int k = 0; k < 3; ++k) {
        const std::string name = "tile" + std::to_string(k);
        rendertest::addRect(lib, name, 200, 200, "#00ff00");
        add(name, 210.0 * (k % 3), 210.0 * (k / 3));
    }
    renderer->render(stage);
    EXPECT_EQ(made(), 3u);
    renderer->render(stage);
    EXPECT_EQ(made(), 3u);  // already whole

    stage.removeChildren();
    clips.clear();
    const std::uint64_t before = made();
    for (int k = 0; k < 14; ++k) {
        const std::string name = "part" + std::to_string(k);
        rendertest::addRect(lib, name, 200, 200, "#0000ff");
        add(name, 210.0 * (k % 3), 190.0 * (k / 3));
    }
    // Fourteen drafts, and at most one full raster swapped in a frame.
    renderer->render(stage);
    EXPECT_GE(made(), before + 14);
    EXPECT_LE(made(), before + 15);
    EXPECT_EQ(pixelAt(renderer->surface(), 100, 100).b, 255);
    EXPECT_EQ(pixelAt(renderer->surface(), 300, 860).b, 255);
    const auto waited = renderer->stats().frameRasters;
    renderUntil([&] { return made() >= before + 28; }, 400, 2);
    EXPECT_EQ(made(), before + 28);
    EXPECT_EQ(renderer->stats().frameRasters, waited);  // the full ones came from the workers
    for (int i = 0; i < 3; ++i) renderer->render(stage);
    EXPECT_EQ(made(), before + 28);
    EXPECT_EQ(pixelAt(renderer->surface(), 199, 199).b, 255);
    stage.removeChildren();
    renderer->setRasterPool(nullptr);
}

TEST_F(RendererTest, AnOverlayThatShowsWhenReadyComesWholeOnceItsArtIsMade) {
    RasterPool pool(2);
    renderer->setRasterPool(&pool);
    renderer->setDraftsAllowed(true);
    add("red", 0, 0);
    renderer->render(stage);
    rendertest::addRect(lib, "panelA", 300, 200, "#00ff00");
    rendertest::addRect(lib, "panelB", 300, 200, "#0000ff");
    auto held = panelsOverlay();
    Container& overlay = held->box;
    stage.addChild(&overlay);

    // Left out while the workers make its art, the frame under it drawn as usual; then both
    // parts come in the same render, within the few renders it may wait.
    renderer->render(stage);
    EXPECT_EQ(renderer->stats().heldFrames, 1u);
    EXPECT_EQ(pixelAt(renderer->surface(), 100, 100).g, 0);
    EXPECT_EQ(pixelAt(renderer->surface(), 5, 5).r, 255);
    renderUntil([&] { return pixelAt(renderer->surface(), 100, 100).g != 0; },
                Renderer::kMaxHeldFrames, 20);
    EXPECT_EQ(pixelAt(renderer->surface(), 100, 100).g, 255);
    EXPECT_EQ(pixelAt(renderer->surface(), 100, 400).b, 255);

    // Once shown it stays, even when a part it did not have comes along.
    rendertest::addRect(lib, "panelC", 300, 100, "#ffffff");
    auto c = lib.create("panelC");
    c->y = 600;
    overlay.addChild(c.get());
    const auto heldBefore = renderer->stats().heldFrames;
    renderer->render(stage);
    EXPECT_EQ(renderer->stats().heldFrames, heldBefore);
    EXPECT_EQ(pixelAt(renderer->surface(), 100, 100).g, 255);
    EXPECT_EQ(pixelAt(renderer->surface(), 100, 650).r, 255);

    // Without workers (headless, screenshots) nothing waits.
    stage.removeChild(&overlay);
    renderer->render(stage);
    renderer->setRasterPool(nullptr);
    rendertest::addRect(lib, "panelD", 300, 200, "#ff00ff");
    auto d = lib.create("panelD");
    overlay.removeChildren();
    overlay.addChild(d.get());
    stage.addChild(&overlay);
    renderer->render(stage);
    EXPECT_EQ(pixelAt(renderer->surface(), 100, 100).b, 255);
    stage.removeChildren();
}

TEST_F(RendererTest, AWaitingOverlayKeepsTheArtItAlreadyHas) {
    // Made for an earlier screen and no longer drawn, the first panel would be the oldest
    // texture to go when the second one's raster arrives; the overlay that waits for both
    // would then lack it again and have it made while a render waits.
    RasterPool pool(2);
    renderer->setRasterPool(&pool);
    renderer->setDraftsAllowed(true);
    rendertest::addRect(lib, "panelA", 300, 200, "#00ff00");
    rendertest::addRect(lib, "filler", 300, 200, "#ffffff");
    rendertest::addRect(lib, "panelB", 300, 200, "#0000ff");
    add("panelA", 0, 0);
    add("filler", 0, 300);
    renderUntil([&] { return made() >= 2; }, 50, 2);
    ASSERT_EQ(made(), 2u);
    stage.removeChildren();
    clips.clear();
    add("red", 600, 900);
    renderer->render(stage);
    renderer->render(stage);
    // Room for the small frame and two panels, not three.
    renderer->cache().setBudget(renderer->cache().bytes() + 300 * 200 * 4 / 2);

    auto overlay = panelsOverlay();
    stage.addChild(&overlay->box);
    const auto before = made();
    renderer->render(stage);
    renderUntil([&] { return pixelAt(renderer->surface(), 100, 400).b != 0; },
                Renderer::kMaxHeldFrames, 20);
    EXPECT_EQ(pixelAt(renderer->surface(), 100, 100).g, 255);
    EXPECT_EQ(pixelAt(renderer->surface(), 100, 400).b, 255);
    EXPECT_EQ(made(), before + 1);  // only the second panel
    stage.removeChildren();
    renderer->setRasterPool(nullptr);
}

TEST_F(RendererTest, APlayingAnimationsNextFrameIsMadeByTheWorkers) {
    RasterPool pool(2);
    renderer->setRasterPool(&pool);
    Symbol bar;
    bar.name = "bar";
    bar.width = 100;
    bar.height = 10;
    bar.frames = 10;
    bar.svg = {
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='10'><rect "
        "width='{{w}}' height='10' fill='#00ff00'/></svg>"};
    bar.vars["w"].keys = {{1, 10}, {10, 100}};
    lib.add(bar);
    Clip& c = add("bar", 0, 0);
    c.gotoAndPlay(1);
    // After each render the pool holds the raster of the frame the clip shows next, and only
    // that; a stopped clip asks for nothing.
    for (int i = 0; i < 3; ++i) {
        renderer->render(stage);
        EXPECT_EQ(pool.pendingBytes(), 100u * 10 * 4) << "frame " << c.currentFrame();
        ++Clip::currentTick;
        c.advance();
    }
    c.stop();
    renderer->render(stage);
    EXPECT_EQ(pool.pendingBytes(), 0u);
    stage.removeChildren();
    renderer->setRasterPool(nullptr);
}

// Art that bleeds far past the screen is rasterised only where the screen shows it, and still
// lands where it belongs: a mark inside the visible part shows at its place, at any offset.
TEST_F(RendererTest, DrawingsFarBiggerThanTheScreenAreRasterisedOnlyWhereTheyShow) {
    plat::Symbol s;
    s.name = "bleed";
    s.width = 3000;
    s.height = 3000;
    s.originX = 1000;
    s.originY = 1000;
    s.svg = {
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"3000\" height=\"3000\" "
        "viewBox=\"0 0 3000 3000\"><rect width=\"3000\" height=\"3000\" fill=\"#00ff00\"/>"
        "<rect x=\"1300\" y=\"1400\" width=\"40\" height=\"40\" fill=\"#ff0000\"/></svg>"};
    lib.add(s);
    for (double x : {0.0, -37.0, 101.0}) {
        SCOPED_TRACE(x);
        stage.removeChildren();
        clips.clear();
        add("bleed", x, 0);
        const std::size_t before = renderer->cache().bytes();
        // The red mark stands at (300, 400) in the clip's own units.
        Rgba mark = px(static_cast<int>(x + 320), 420);
        EXPECT_EQ(mark.r, 255);
        EXPECT_EQ(mark.g, 0);
        Rgba wall = px(static_cast<int>(x + 250), 300);
        EXPECT_EQ(wall.g, 255);
        // One texture about the screen's size, nowhere near 3000 x 3000 pixels.
        EXPECT_LE(renderer->cache().bytes() - before, 640u * 960 * 4 * 3 / 2);
    }
    stage.removeChildren();
}

TEST_F(RendererTest, FullScreenArtIsKeptNoBiggerThanWhatItShows) {
    // A backdrop bleeding a little past the screen, and an overlay drawn on a full-screen
    // canvas around one small panel: each keeps a texture of what is seen, no more, and the
    // pixels land where they did.
    auto svg = [](const std::string& body) {
        return std::string(
                   "<svg xmlns='http://www.w3.org/2000/svg' width='700' height='1020' "
                   "viewBox='0 0 700 1020'>") +
               body + "</svg>";
    };
    plat::Symbol backdrop;
    backdrop.name = "backdrop";
    backdrop.width = 700;
    backdrop.height = 1020;
    backdrop.originX = 30;
    backdrop.originY = 30;
    backdrop.svg = {svg("<rect width=\"700\" height=\"1020\" fill=\"#00ff00\"/>")};
    lib.add(backdrop);
    plat::Symbol overlay = backdrop;
    overlay.name = "overlay";
    overlay.svg = {svg("<rect x=\"330\" y=\"430\" width=\"100\" height=\"60\" fill=\"#ff0000\"/>")};
    lib.add(overlay);

    add("backdrop", 0, 0);
    EXPECT_EQ(px(0, 0).g, 255);
    EXPECT_EQ(px(639, 959).g, 255);
    const std::size_t backdropBytes = renderer->cache().bytes();
    EXPECT_LE(backdropBytes, 656u * 976 * 4);  // the screen, in 16-pixel steps
    add("overlay", 0, 0);
    EXPECT_EQ(px(310, 410).r, 255);  // (300, 400) on stage is (330, 430) in the drawing
    EXPECT_EQ(px(398, 458).r, 255);
    EXPECT_EQ(px(298, 410).r, 0);
    EXPECT_EQ(px(402, 410).r, 0);
    EXPECT_LE(renderer->cache().bytes() - backdropBytes, 102u * 62 * 4);
    stage.removeChildren();
}

TEST_F(RendererTest, WarmedFramesAreNotRasterisedAgainOnScreen) {
    renderer->warm(lib.find("red"), 1, 1.0);
    EXPECT_EQ(renderer->stats().frameRasters, 1u);
    add("red", 10, 10);
    EXPECT_EQ(px(20, 20).r, 255);
    EXPECT_EQ(renderer->stats().frameRasters, 1u);
}

TEST_F(RendererTest, AWarmedSymbolsPartsAreMadeWhereItPlacesThem) {
    // A screen whose backdrop bleeds past the stage and sits off its origin: only the part on
    // screen is rasterised, so a part warmed anywhere else would be made again when shown.
    rendertest::addRect(lib, "bleed", 900, 1200, "#00ff00");
    Symbol screen;
    screen.name = "screen";
    screen.width = 640;
    screen.height = 960;
    SymbolChild backdrop;
    backdrop.name = "backdrop";
    backdrop.symbol = "bleed";
    backdrop.x = -130;
    backdrop.y = -120;
    screen.children.push_back(backdrop);
    lib.add(screen);
    renderer->warmSymbol(lib, "screen");
    const auto rastered = renderer->stats().frameRasters;
    EXPECT_EQ(rastered, 1u);
    add("screen", 0, 0);
    EXPECT_EQ(px(5, 5).g, 255);
    EXPECT_EQ(renderer->stats().frameRasters, rastered);
    renderer->warmSymbol(lib, "no such symbol");  // quietly nothing
    stage.removeChildren();
}

TEST_F(RendererTest, WarmingAskedAsAScreenEntersIsWeighedAgainstThatScreenNotTheOneLeft) {
    // Room ahead for one full screen and a little more (a screen's worth of the budget stays
    // for what the screen shown needs at once): the screen left and the next one never fit
    // together, the next one and the small screen entering now do.
    RasterPool pool(1);
    renderer->setRasterPool(&pool);
    const std::size_t screen = 640u * 960 * 4;
    renderer->cache().setBudget(2 * screen + 64 * 1024);
    rendertest::addRect(lib, "wall", 640, 960, "#00ff00");
    rendertest::addRect(lib, "next", 640, 960, "#0000ff");
    add("wall", 0, 0);
    EXPECT_EQ(px(10, 10).g, 255);

    stage.removeChildren();
    clips.clear();
    add("red", 0, 0);
    renderer->warm(lib.find("next"), 1, 1.0);
    EXPECT_EQ(pool.pendingBytes(), 0u);  // held until the entering screen is drawn
    EXPECT_EQ(px(10, 10).r, 255);
    EXPECT_GE(pool.pendingBytes(), screen);

    stage.removeChildren();
    clips.clear();
    add("next", 0, 0);
    EXPECT_EQ(px(10, 10).b, 255);
    renderer->setRasterPool(nullptr);
}

TEST_F(RendererTest, ABigFrameWarmedWithoutRoomForItsFullRasterComesFromItsWarmedDraft) {
    // Room ahead for half a screen: the next screen's backdrop does not fit, its draft does.
    // Entering, the draft shows with nothing rasterised while the render waits, and the full
    // raster follows from the worker.
    RasterPool pool(1);
    renderer->setRasterPool(&pool);
    renderer->setDraftsAllowed(true);
    const std::size_t screen = 640u * 960 * 4;
    renderer->cache().setBudget(screen + screen / 2);
    rendertest::addRect(lib, "next", 640, 960, "#0000ff");
    add("red", 0, 0);
    renderer->render(stage);
    renderer->warm(lib.find("next"), 1, 1.0);
    renderer->render(stage);
    EXPECT_GT(pool.pendingBytes(), 0u);
    EXPECT_LT(pool.pendingBytes(), screen);
    const auto before = made();
    renderUntil([&] { return made() > before; }, 200, 2);
    ASSERT_EQ(made(), before + 1);

    stage.removeChildren();
    clips.clear();
    add("next", 0, 0);
    const auto rasterised = renderer->stats().frameRasters;
    EXPECT_EQ(px(300, 300).b, 255);
    EXPECT_EQ(renderer->stats().frameRasters, rasterised);
    renderUntil([&] { return made() > before + 1; }, 200, 2);
    EXPECT_EQ(made(), before + 2);
    EXPECT_EQ(renderer->stats().frameRasters, rasterised);
    EXPECT_EQ(px(639, 959).b, 255);
    stage.removeChildren();
    renderer->setRasterPool(nullptr);
}

TEST_F(RendererTest, ReplacedSymbolIsRasterisedAfresh) {
    add("red", 0, 0);
    EXPECT_EQ(px(10, 10).r, 255);
    stage.removeChildren();
    clips.clear();
    rendertest::addRect(lib, "red", 40, 20, "#00ff00");  // same name, new drawing
    add("red", 0, 0);
    EXPECT_EQ(px(10, 10).g, 255);
}

// A green field of that size and box at (100, 100) on the stage.
void placeGreenText(Stage& stage, TextField& field, double size, double boxHeight,
                    const std::string& text) {
    TextFormat f;
    f.size = size;
    f.color = 0x00ff00;
    field.setFormat(f);
    field.setMultiline(true);
    field.setBox(300, boxHeight);
    field.setText(text);
    field.x = 100;
    field.y = 100;
    stage.addChild(&field);
}

TEST_F(RendererTest, TextDrawsInItsColourInsideItsBoxAndScrollsOutOfAClippedBox) {
    TextField text;
    placeGreenText(stage, text, 40, 60, "HHHH");

    auto brightest = [&](int x0, int y0, int x1, int y1) {
        renderer->render(stage);
        Rgba best;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                Rgba p = pixelAt(renderer->surface(), x, y);
                if (p.g > best.g) best = p;
            }
        return best;
    };
    Rgba ink = brightest(100, 100, 400, 160);
    EXPECT_EQ(ink.g, 255);
    EXPECT_EQ(ink.r, 0);
    EXPECT_EQ(brightest(0, 0, 640, 95).g, 0);
    EXPECT_EQ(brightest(0, 165, 640, 960).g, 0);

    text.clipToBox = true;
    text.setScrollY(200);
    EXPECT_EQ(brightest(0, 0, 640, 960).g, 0);
    stage.removeChildren();
}

TEST_F(RendererTest, AClippedFieldPaintsOnlyTheLinesItsBoxShows) {
    TextField body;
    std::string text;
    for (int i = 0; i < 200; ++i) text += "HHHH HHHH\n";
    placeGreenText(stage, body, 20, 100, text);
    renderer->render(stage);
    const std::size_t whole = renderer->cache().bytes();

    // Scrolled into the middle of the text: the box still shows ink, from a texture a boxful high.
    body.clipToBox = true;
    body.setScrollY(2000);
    renderer->cache().clear();
    EXPECT_EQ(px(110, 105).g, 255);
    EXPECT_EQ(px(110, 230).g, 0);  // below the box
    EXPECT_LT(renderer->cache().bytes() * 20, whole);
    stage.removeChildren();
}

// Text painted before the renderer is taken (a window's first frame) draws as if painted by the
// render itself, and a field changed since is painted again rather than shown as it was.
TEST_F(RendererTest, TextPaintedAheadDrawsTheSameAndAFieldChangedSinceIsPaintedAgain) {
    TextField same, changed;
    placeGreenText(stage, same, 40, 60, "HHHH");
    placeGreenText(stage, changed, 40, 60, "HH");
    changed.y = 300;
    TextPainter::Ahead ahead = Renderer::paintTextAhead(stage, stage);
    EXPECT_EQ(ahead.size(), 2u);
    changed.setText("HHHHHHHH");

    renderer->adoptText(std::move(ahead));
    renderer->render(stage);
    auto straight = Renderer::createHeadless(640, 960);
    straight->render(stage);
    const SDL_Surface* a = renderer->surface();
    const SDL_Surface* b = straight->surface();
    ASSERT_EQ(a->pitch, b->pitch);
    EXPECT_EQ(std::memcmp(a->pixels, b->pixels, static_cast<std::size_t>(a->pitch) * a->h), 0);
    int inkPastTheShortText = 0;  // "HH" ends near x = 160
    for (int y = 300; y < 360; ++y)
        for (int x = 200; x < 330; ++x)
            inkPastTheShortText += pixelAt(renderer->surface(), x, y).g == 255;
    EXPECT_GT(inkPastTheShortText, 0);
    stage.removeChildren();
}

// Beneath a dimmer the renderer composes the scene once and then again only where it changed;
// every frame must come out as the same scene blended straight, and a still one costs only the
// composed picture and what lies above the dimmer.
TEST_F(RendererTest, ADimmedSceneMatchesTheSameSceneBlendedStraight) {
    useScreen(960, 1440);  // scaled, so the parts composed again are cut from scaled copies
    auto straight = Renderer::createHeadless(960, 1440);
    ASSERT_NE(straight, nullptr);
    rendertest::addRect(lib, "field", 640, 960, "#40a0e0");
    rendertest::addRect(lib, "veil", 700, 1000, "#3a1030");
    Clip& field = add("field", 0, 0);
    Clip& red = add("red", 100, 200);
    Clip& blue = add("blue", 300, 500);
    Clip& veil = add("veil", -30, -20);
    veil.alpha = 0.55;
    Clip& card = add("blue", 200, 400);
    (void)field;
    (void)card;

    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"the first frame", [] {}},
        {"nothing moved", [] {}},
        {"one moved and turned",
         [&] {
             red.x = 140;
             red.rotation = 30;
         }},
        {"one hidden", [&] { blue.visible = false; }},
        {"one shown again, faded",
         [&] {
             blue.visible = true;
             blue.alpha = 0.4;
         }},
        {"the dimmer lighter", [&] { veil.alpha = 0.3; }},
        {"still again", [] {}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        veil.dimmer = false;
        straight->render(stage);
        veil.dimmer = true;
        renderer->render(stage);
        SDL_Surface* want = straight->surface();
        SDL_Surface* got = renderer->surface();
        int worst = 0, worstX = 0, worstY = 0;
        for (int y = 0; y < got->h; ++y)
            for (int x = 0; x < got->w; ++x) {
                Rgba a = pixelAt(want, x, y), b = pixelAt(got, x, y);
                int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
                if (d > worst) {
                    worst = d;
                    worstX = x;
                    worstY = y;
                }
            }
        EXPECT_LE(worst, 2) << "at " << worstX << "," << worstY;
    }
    EXPECT_EQ(renderer->stats().draws, 2u) << "a still frame: the composed picture and the card";
    EXPECT_EQ(straight->stats().draws, 5u);
}

TEST_F(RendererTest, PictureShowsItsPixelsScaled) {
    auto image = std::make_shared<PixelImage>();
    image->width = 2;
    image->height = 1;
    image->rgba = {255, 255, 0, 255, 0, 255, 255, 255};  // yellow, cyan
    image->id = PixelImage::nextId();
    Picture pic;
    pic.setImage(image);
    pic.x = 100;
    pic.y = 100;
    pic.scaleX = pic.scaleY = 20;
    stage.addChild(&pic);
    Rgba left = px(105, 110), right = px(135, 110);
    EXPECT_EQ(left.r, 255);
    EXPECT_EQ(left.b, 0);
    EXPECT_EQ(right.r, 0);
    EXPECT_EQ(right.b, 255);
    stage.removeChildren();
}

TEST_F(RendererTest, ScreenshotWritesAPngOfTheFrame) {
    add("red", 0, 0);
    renderer->render(stage);
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tarrowby-render-shot-" + std::to_string(::getpid()) + ".png"))
                                 .string();
    ASSERT_TRUE(renderer->saveScreenshot(path));
    SDL_Surface* back = IMG_Load(path.c_str());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->w, 640);
    EXPECT_EQ(back->h, 960);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(back, SDL_PIXELFORMAT_RGBA32, 0);
    EXPECT_EQ(pixelAt(rgba, 10, 10).r, 255);
    EXPECT_EQ(pixelAt(rgba, 100, 100).r, 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(back);
    std::remove(path.c_str());
    EXPECT_FALSE(renderer->saveScreenshot("/nonexistent-dir/x.png"));
}

TEST(RendererBucket, ScaleOneIsExactAndNearbyScalesShareABucket) {
    EXPECT_EQ(Renderer::bucketScale(1.6875, 1.0), 1.6875);
    EXPECT_EQ(Renderer::bucketScale(2, 1.03), 2.0);
    EXPECT_NE(Renderer::bucketScale(2, 1.1), 2.0);
    EXPECT_DOUBLE_EQ(Renderer::bucketScale(1, 2.0), 2.0);
    EXPECT_EQ(Renderer::bucketScale(1, 100.0), Renderer::bucketScale(1, 4.0));  // capped
    EXPECT_EQ(Renderer::bucketScale(1, 0), 0);
}

}  // namespace
