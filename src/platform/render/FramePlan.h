#pragma once

#include <algorithm>
#include <memory>

#include "platform/Geometry.h"
#include "platform/render/RasterPool.h"
#include "platform/render/TextureCache.h"

namespace plat {

struct Symbol;

// How one frame is rasterised for a matrix: its texture scale, its pixels, the part of the
// drawing when only part of it is on screen, and its cache key.
struct FramePlan {
    TextureCache::Key key;
    int frame = 1;
    double ts = 0;
    int width = 0, height = 0;
    Rect crop;   // in the drawing's own units; empty for the whole drawing
    Rect local;  // the box the texture covers, in the object's own units
    bool big = false;

    // The plan of frame `frame` of s drawn under m on an output of outW x outH pixels with
    // pixelScale output pixels per design unit; false when it draws nothing there.
    static bool make(const Symbol& s, int frame, const Matrix& m, double pixelScale, double outW,
                     double outH, FramePlan& plan);

    // The plan of its stand-in: the same drawing under the draft key at half the resolution,
    // or less where half would still be more than a quick raster (a tall screen's backdrop).
    FramePlan draft() const;
    // What the pool is asked to rasterise for this plan.
    RasterPool::Request request(const std::shared_ptr<const Symbol>& symbol) const {
        return {symbol, frame, width, height, crop, local, key.kind == TextureCache::Kind::Draft};
    }

    // The texture scale for an object drawn at objectScale times its own size on a stage of
    // pixelScale: objectScale is rounded to eighth-octave steps, so a scale animation
    // rasterises a handful of times, and scale 1 maps to pixelScale exactly.
    static double bucketScale(double pixelScale, double objectScale);
    // How many pixels one local unit covers on screen (the larger axis), from the matrix.
    static double screenScale(const Matrix& m);
    // The frame whose drawing frame `frame` shows. Frames that share one drawing share one
    // texture: a drawing with no template numbers is the same on every frame it covers, and a
    // list of drawings repeats its last.
    static int drawingFrame(const Symbol& s, int frame);
};

}  // namespace plat
