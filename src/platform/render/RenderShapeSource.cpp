/*
 * Answers how opaque a symbol's drawing is at a local point by reading one byte from a stored
 * alpha mask. alphaAt() gets the mask from mask(), which rasterises the SVG on a miss and then
 * evicts old masks to fit the budget. The map, the recency list and the byte total describe the
 * same set of masks, so they must change together.
 */
#include "platform/render/RenderShapeSource.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/display/Symbol.h"
#include "platform/render/SvgRasterizer.h"

namespace plat {

void RenderShapeSource::clear() {
    masks_.clear();
    lru_.clear();
    bytes_ = 0;
}

const RenderShapeSource::Mask& RenderShapeSource::mask(const Symbol& symbol, int frame) {
    // The hit shape is one drawing for every frame; frames of a static drawing share one too.
    int f = 0;
    if (!symbol.hitSvg) {
        f = std::clamp(frame, 1, std::max(1, symbol.frames));
        // With no vars, frames past the last drawing share its mask: with 3 drawings, frame 10
        // gives key 3.
        if (symbol.vars.empty()) f = std::min<int>(f, std::max<std::size_t>(1, symbol.svg.size()));
    }
    auto key = std::make_pair(&symbol, f);
    auto it = masks_.find(key);
    if (it != masks_.end() && it->second.name == symbol.name && it->second.width == symbol.width &&
        it->second.height == symbol.height) {
        // Splicing moves the node without invalidating the iterator kept in the mask.
        lru_.splice(lru_.begin(), lru_, it->second.lru);
        return it->second;
    }
    if (it != masks_.end()) {
        bytes_ -= it->second.alpha.size();
        // The list node goes first, as its iterator lives in the map entry erased next.
        lru_.erase(it->second.lru);
        masks_.erase(it);
    }

    Mask m;
    m.name = symbol.name;
    m.width = symbol.width;
    m.height = symbol.height;
    int w = std::max(0, static_cast<int>(std::lround(symbol.width)));
    int h = std::max(0, static_cast<int>(std::lround(symbol.height)));
    const std::string svg = symbol.hitSvg ? *symbol.hitSvg : symbol.frameSvg(f);
    // If rasterising or converting fails, the empty mask is still cached, so alphaAt() reads 0
    // without a retry on each call.
    if (SDL_Surface* raw = SvgRasterizer::rasterize(svg, w, h)) {
        SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (s) {
            m.w = s->w;
            m.h = s->h;
            m.alpha.resize(static_cast<std::size_t>(m.w) * m.h);
            const auto* px = static_cast<const std::uint8_t*>(s->pixels);
            for (int y = 0; y < m.h; ++y)
                for (int x = 0; x < m.w; ++x)
                    m.alpha[static_cast<std::size_t>(y) * m.w + x] = px[y * s->pitch + x * 4 + 3];
            SDL_FreeSurface(s);
        }
    }
    ++rasters_;

    lru_.push_front(key);
    m.lru = lru_.begin();
    bytes_ += m.alpha.size();
    auto& stored = masks_[key] = std::move(m);
    // The newest mask is at the front and is never evicted, even when it alone exceeds the budget,
    // so the returned reference stays valid until a later mask() or clear().
    while (bytes_ > budget_ && lru_.size() > 1) {
        auto victim = masks_.find(lru_.back());
        bytes_ -= victim->second.alpha.size();
        masks_.erase(victim);
        lru_.pop_back();
    }
    return stored;
}

std::uint8_t RenderShapeSource::alphaAt(const Symbol& symbol, int frame, double lx, double ly) {
    const Mask& m = mask(symbol, frame);
    if (m.w == 0 || m.h == 0) return 0;
    // Local units to mask pixels: the mask spans the drawing box, registration point at
    // (originX, originY).
    double px = (lx + symbol.originX) * m.w / symbol.width;
    double py = (ly + symbol.originY) * m.h / symbol.height;
    // Tested before the cast, which would truncate -0.5 to pixel 0; the negated form also rejects
    // NaN.
    if (!(px >= 0) || !(py >= 0)) return 0;
    int ix = static_cast<int>(px), iy = static_cast<int>(py);
    if (ix >= m.w || iy >= m.h) return 0;
    return m.alpha[static_cast<std::size_t>(iy) * m.w + ix];
}

}  // namespace plat
