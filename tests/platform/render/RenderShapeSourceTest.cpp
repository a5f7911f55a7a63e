/*
 * Checks alpha lookups on SVG symbols: a point in the symbol's local units must read the mask of
 * the frame asked for. Each test fills a Symbol by hand, passes it to a new RenderShapeSource and
 * compares alphaAt with the geometry. Where masks should be reused, rasterCount shows how many
 * were made.
 */
#include <gtest/gtest.h>

#include "platform/display/Symbol.h"
#include "platform/render/RenderShapeSource.h"

using plat::RenderShapeSource;
using plat::Symbol;

namespace {

const char* kCircle =
    "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
    "<circle cx='50' cy='50' r='50' fill='#ff00ff'/></svg>";

TEST(RenderShapeSource, AlphaIsOpaqueInsideACircleAndClearOutside) {
    Symbol ball;
    ball.name = "ball";
    ball.width = ball.height = 100;
    ball.originX = ball.originY = 50;  // local (0, 0) is the centre
    ball.svg = {kCircle};
    RenderShapeSource shapes;
    EXPECT_EQ(shapes.alphaAt(ball, 1, 0, 0), 255);
    EXPECT_EQ(shapes.alphaAt(ball, 1, 30, -30), 255);
    EXPECT_EQ(shapes.alphaAt(ball, 1, -45, -45), 0);  // the box's corner
    EXPECT_EQ(shapes.alphaAt(ball, 1, 60, 0), 0);     // outside the box
    // Half a unit left of the box. Adding the origin gives -0.5, which a cast to int would turn
    // into column 0, so the point has to be rejected before any rounding.
    EXPECT_EQ(shapes.alphaAt(ball, 1, -50.5, 0), 0);
    EXPECT_EQ(shapes.rasterCount(), 1u);
}

TEST(RenderShapeSource, HitShapeWinsOverTheDrawing) {
    Symbol button;
    button.name = "button";
    button.width = button.height = 100;
    button.svg = {
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='100'>"
        "<rect width='100' height='100' fill='#000'/></svg>"};
    button.hitSvg = kCircle;
    RenderShapeSource shapes;
    EXPECT_EQ(shapes.alphaAt(button, 1, 50, 50), 255);
    EXPECT_EQ(shapes.alphaAt(button, 1, 3, 3), 0);
}

TEST(RenderShapeSource, FramesOfATemplateHaveTheirOwnMasks) {
    Symbol bar;
    bar.name = "bar";
    bar.width = 100;
    bar.height = 10;
    bar.frames = 3;
    bar.svg = {
        "<svg xmlns='http://www.w3.org/2000/svg' width='100' height='10'>"
        "<rect width='{{w}}' height='10'/></svg>"};
    // The keys give a width of 10 at frame 1 and 100 at frame 3, so x = 50 is outside the first
    // bar and inside the second.
    bar.vars["w"].keys = {{1, 10}, {3, 100}};
    RenderShapeSource shapes;
    EXPECT_EQ(shapes.alphaAt(bar, 1, 50, 5), 0);
    EXPECT_EQ(shapes.alphaAt(bar, 3, 50, 5), 255);
    EXPECT_EQ(shapes.alphaAt(bar, 1, 50, 5), 0);
    // Three lookups over two frames: going back to frame 1 reuses its mask.
    EXPECT_EQ(shapes.rasterCount(), 2u);
}

}  // namespace
