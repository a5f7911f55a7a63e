/*
 * Checks how a 640 by 960 design area is scaled and centred on screens of other shapes, and that
 * points convert to pixels and back without loss.
 */
#include <gtest/gtest.h>

#include "platform/display/Stage.h"

namespace plat {
namespace {

TEST(StageTest, FitsTheDesignAreaIntoTheScreen) {
    struct Case {
        int w, h;
        double scale, offX, offY;
    };
    // The smaller ratio wins: 1080 / 640 = 1.6875 against 1920 / 960 = 2. The area is then 1620
    // pixels high, and half of the 300 left over is the offset of 150.
    const Case cases[] = {
        {640, 960, 1.0, 0, 0},
        {1080, 1920, 1.6875, 0, 150},             // taller: pinned left, centred down
        {768, 1024, 1024.0 / 960, 128.0 / 3, 0},  // wider: pinned top, centred across
    };
    for (const Case& k : cases) {
        Stage s;
        s.setScreenSize(k.w, k.h);
        SCOPED_TRACE(std::to_string(k.w) + "x" + std::to_string(k.h));
        EXPECT_NEAR(s.pixelScale(), k.scale, 1e-9);
        EXPECT_NEAR(s.offsetX(), k.offX, 1e-3);
        EXPECT_NEAR(s.offsetY(), k.offY, 1e-3);
        Point px = s.designToPixel(640, 960);
        EXPECT_NEAR(px.x, k.offX + 640 * k.scale, 1e-3);
        EXPECT_NEAR(px.y, k.offY + 960 * k.scale, 1e-3);
        Point back = s.pixelToDesign(px.x, px.y);
        EXPECT_NEAR(back.x, 640, 1e-9);
        EXPECT_NEAR(back.y, 960, 1e-9);
        // The visible area takes in the margins, so it starts at a negative coordinate wherever
        // there is an offset.
        Rect v = s.visibleDesignRect();
        EXPECT_NEAR(v.x, -k.offX / k.scale, 1e-9);
        EXPECT_NEAR(v.height, k.h / k.scale, 1e-9);
    }
}

}  // namespace
}  // namespace plat
