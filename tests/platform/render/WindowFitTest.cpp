// The desktop window's size on a display, and where the stage lands in a resized window.
#include <gtest/gtest.h>

#include "platform/render/WindowFit.h"

using plat::WindowFit;

TEST(WindowFit, TheWindowIsTheLargestPortraitTwoByThreeThatFitsAtMost640x960) {
    struct Case {
        int usableW, usableH, w, h;
    } cases[] = {
        {1920, 1050, 640, 960},  // a full-HD desktop with a panel: the design size
        {1366, 738, 492, 738},   // a small laptop: the height decides
        {600, 1800, 600, 900},   // a narrow portrait display: the width decides
        {3840, 2100, 640, 960},  // never larger than the design size, in points
        {1, 1, 2, 3},            // a nonsense area still gives a window
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        WindowFit::windowSize(c.usableW, c.usableH, w, h);
        EXPECT_EQ(w, c.w) << c.usableW << "x" << c.usableH;
        EXPECT_EQ(h, c.h) << c.usableW << "x" << c.usableH;
        EXPECT_EQ(w * 3, h * 2) << "exactly 2:3";
    }
}

TEST(WindowFit, AResizeKeepsTheStageShapeAndMapsPointsBackOntoIt) {
    struct Case {
        int outW, outH;
        double x, y, scale;
    } cases[] = {
        {540, 960, 0, 0, 1},      // the start-up window
        {1080, 1920, 0, 0, 2},    // the same window on a HiDPI display
        {1000, 960, 230, 0, 1},   // wider: bands left and right
        {540, 1200, 0, 120, 1},   // taller: bands above and below
        {270, 960, 0, 240, 0.5},  // narrower: smaller, banded above and below
    };
    for (const Case& c : cases) {
        plat::Letterbox lb = WindowFit::letterbox(c.outW, c.outH, 540, 960);
        EXPECT_DOUBLE_EQ(lb.scale, c.scale) << c.outW << "x" << c.outH;
        EXPECT_DOUBLE_EQ(lb.x, c.x) << c.outW << "x" << c.outH;
        EXPECT_DOUBLE_EQ(lb.y, c.y) << c.outW << "x" << c.outH;
        EXPECT_DOUBLE_EQ(lb.width / lb.height, 540.0 / 960.0);
        // The picture's far corner is the stage's far corner.
        plat::Point p = lb.toStage(lb.x + lb.width, lb.y + lb.height);
        EXPECT_DOUBLE_EQ(p.x, 540);
        EXPECT_DOUBLE_EQ(p.y, 960);
    }
}
