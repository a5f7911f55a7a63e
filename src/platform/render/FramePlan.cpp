#include "platform/render/FramePlan.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/display/Symbol.h"

namespace plat {

namespace {

// A rasterised frame is never bigger than this, whatever the zoom: beyond it, it is stretched.
constexpr double kMaxTexturePixels = 12.0 * 1024 * 1024;
constexpr double kMaxObjectScale = 4.0;
constexpr double kMinObjectScale = 1.0 / 64;
// Frames above this many pixels get a half-resolution draft first when drafts are allowed: a
// quarter of the work, so a screen full of new art shows at once and sharpens a few frames on.
// A draft itself is kept to about as many pixels, so one stand-in costs a few milliseconds
// whatever the screen's size.
constexpr double kDraftPixels = 256.0 * 1024;
// The longest side of a rasterised frame; the same for every renderer, so rasters made before a
// renderer exists (or for another one) have the keys it will look for.
constexpr double kMaxFrameSide = 4096;
// Frames whose raster would cover more pixels than the output are cropped to what it shows,
// when that spares at least this share of the raster.
constexpr double kCropSaving = 0.05;

double cappedScale(double ts, double width, double height) {
    if (width <= 0 || height <= 0) return ts;
    const double side = kMaxFrameSide;
    ts = std::min({ts, side / width, side / height});
    double pixels = width * height * ts * ts;
    if (pixels > kMaxTexturePixels) ts *= std::sqrt(kMaxTexturePixels / pixels);
    return ts;
}

}  // namespace

FramePlan FramePlan::draft() const {
    FramePlan d = *this;
    d.key.kind = TextureCache::Kind::Draft;
    int shrink = 2;
    while (static_cast<double>(width / shrink) * (height / shrink) > kDraftPixels) ++shrink;
    d.width = std::max(1, width / shrink);
    d.height = std::max(1, height / shrink);
    return d;
}

double FramePlan::bucketScale(double pixelScale, double objectScale) {
    if (!(objectScale > 0) || !(pixelScale > 0)) return 0;
    objectScale = std::clamp(objectScale, kMinObjectScale, kMaxObjectScale);
    long q = std::lround(8.0 * std::log2(objectScale));
    return q == 0 ? pixelScale : pixelScale * std::exp2(static_cast<double>(q) / 8.0);
}

double FramePlan::screenScale(const Matrix& m) {
    double sx = m.b == 0 ? std::fabs(m.a) : std::hypot(m.a, m.b);
    double sy = m.c == 0 ? std::fabs(m.d) : std::hypot(m.c, m.d);
    return std::max(sx, sy);
}

int FramePlan::drawingFrame(const Symbol& s, int frame) {
    int f = std::clamp(frame, 1, std::max(1, s.frames));
    if (!s.vars.empty() || s.svg.empty()) return f;
    std::size_t i = std::min<std::size_t>(f, s.svg.size()) - 1;
    if (s.svg[i].find("{{") != std::string::npos) return f;
    return static_cast<int>(i) + 1;
}

bool FramePlan::make(const Symbol& s, int frame, const Matrix& m, double ps, double outW,
                     double outH, FramePlan& p) {
    if (s.width <= 0 || s.height <= 0 || s.svg.empty()) return false;
    const int f = drawingFrame(s, frame);
    double ts = bucketScale(ps, screenScale(m) / ps);
    if (ts <= 0) return false;
    ts = cappedScale(ts, s.width, s.height);
    const int w = std::max(1, static_cast<int>(std::lround(s.width * ts)));
    const int h = std::max(1, static_cast<int>(std::lround(s.height * ts)));
    const Rect box = s.drawingBox();
    p.ts = ts;
    p.width = w;
    p.height = h;
    p.crop = {};
    // The texture spans whole pixels; its box is widened to match, so a frame drawn at its own
    // bucket maps one texel to one screen pixel.
    p.local = {box.x, box.y, w / ts, h / ts};
    std::uint64_t a = static_cast<std::uint64_t>(f);
    // A drawing bigger than the screen (art that bleeds for tall and wide screens) is
    // rasterised only where the screen shows it, in 16-pixel steps so small moves reuse it.
    if (static_cast<double>(w) * h > outW * outH && m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        const Rect on = m.mapRect(p.local);
        const double l = std::max(on.x, 0.0), t = std::max(on.y, 0.0);
        const double r = std::min(on.right(), outW), btm = std::min(on.bottom(), outH);
        if (r <= l || btm <= t) return false;  // nowhere on screen
        auto texel = [](double v, double from, double span, int size) {
            return std::clamp(static_cast<int>((v - from) / span * size), 0, size);
        };
        const int step = 16;
        const int x0 = texel(l, on.x, on.width, w) / step * step;
        const int y0 = texel(t, on.y, on.height, h) / step * step;
        const int x1 = std::min(w, (texel(r, on.x, on.width, w) + step - 1) / step * step);
        const int y1 = std::min(h, (texel(btm, on.y, on.height, h) + step - 1) / step * step);
        if (x1 > x0 && y1 > y0 &&
            static_cast<double>(x1 - x0) * (y1 - y0) < (1 - kCropSaving) * w * h) {
            p.crop = {x0 / ts, y0 / ts, (x1 - x0) / ts, (y1 - y0) / ts};
            p.local = {box.x + p.crop.x, box.y + p.crop.y, p.crop.width, p.crop.height};
            p.width = x1 - x0;
            p.height = y1 - y0;
            a |= static_cast<std::uint64_t>(x0 / step) << 16 |
                 static_cast<std::uint64_t>(y0 / step) << 28 |
                 static_cast<std::uint64_t>(x1 / step) << 40 |
                 static_cast<std::uint64_t>(y1 / step) << 52;
        }
    }
    p.frame = f;
    p.key = {TextureCache::Kind::Frame, &s, a, std::bit_cast<std::uint64_t>(ts)};
    p.big = static_cast<double>(p.width) * p.height > kDraftPixels;
    return true;
}

}  // namespace plat
