/*
 * Computes a whole-pixel window size and the uniform scale and margins that place a stage in an
 * output, plus the mapping back.
 */
#include "platform/render/WindowFit.h"

#include <algorithm>

namespace plat {

Point Letterbox::toStage(double outX, double outY) const {
    // Points in the bands are not clamped: they give negative coordinates or ones beyond the
    // stage's size.
    if (!(scale > 0)) return {outX, outY};
    return {(outX - x) / scale, (outY - y) / scale};
}

void WindowFit::windowSize(int usableW, int usableH, int& w, int& h) {
    // Width 2k and height 3k keep the ratio exact in whole pixels.
    int k = std::min({kMaxWidth / 2, usableW / 2, usableH / 3});
    // A usable area of 1366 x 700 gives k = min(320, 683, 233) = 233, a window of 466 x 699.
    k = std::max(k, 1);
    w = 2 * k;
    h = 3 * k;
}

Letterbox WindowFit::letterbox(int outW, int outH, int stageW, int stageH) {
    Letterbox lb;
    if (outW <= 0 || outH <= 0 || stageW <= 0 || stageH <= 0) {
        lb.width = std::max(outW, 0);
        lb.height = std::max(outH, 0);
        return lb;
    }
    // A 640 x 960 stage in 1920 x 1080 output takes min(3, 1.125), so it covers 720 x 1080 with x
    // = 600.
    lb.scale = std::min(static_cast<double>(outW) / stageW, static_cast<double>(outH) / stageH);
    lb.width = stageW * lb.scale;
    lb.height = stageH * lb.scale;
    lb.x = (outW - lb.width) / 2;
    lb.y = (outH - lb.height) / 2;
    return lb;
}

}  // namespace plat
