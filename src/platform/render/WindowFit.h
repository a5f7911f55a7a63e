#pragma once

#include "platform/Geometry.h"

namespace plat {

// Where the stage's picture lands in a window's output: scaled uniformly to fit inside it and
// centred, with bands on the other axis. The stage keeps its start-up size; only this changes
// when the window is resized or has more pixels than points (HiDPI).
struct Letterbox {
    double x = 0;  // output pixels from the left edge to the stage's left edge
    double y = 0;
    double scale = 1;  // output pixels per stage pixel
    double width = 0;  // the picture's size in output pixels
    double height = 0;

    // Output pixel -> stage pixel.
    Point toStage(double outX, double outY) const;
};

class WindowFit {
  public:
    static constexpr int kMaxWidth = 640;
    static constexpr int kMaxHeight = 960;

    // The largest portrait 2:3 window that fits the usable area, at most 640 x 960; never
    // smaller than 2 x 3.
    static void windowSize(int usableW, int usableH, int& w, int& h);
    // The stage of stageW x stageH fitted into an output of outW x outH.
    static Letterbox letterbox(int outW, int outH, int stageW, int stageH);
};

}  // namespace plat
