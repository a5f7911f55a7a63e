/*
 * Paints a text field's laid-out lines into one pixel surface and keeps the texture made from it
 * in the shared cache. The pixel size is settled first, since both the painting and the check for
 * reuse depend on it. Painting needs no renderer, so it can run early and leave its results, keyed
 * by field, to be adopted later. When a field is drawn, its cached entry is used if every stamp
 * still matches; otherwise a matching early painting is taken, or the field is painted on the
 * spot.
 */
#include "platform/render/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/Fonts.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/FramePlan.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/TreeWalk.h"

namespace plat {

namespace {

// Beyond this size the texture is stretched instead: the box it covers stays in the field's units,
// so the text keeps its place and extent.
constexpr int kMaxTextPixelSize = 400;

// A fingerprint of how a field's lines are set: together with its revision and text it tells
// one field from another that was later made at the same address.
std::uint64_t layoutStamp(const TextField& field) {
    // Each value is folded into the running hash, so the order of lines counts too. Doubles go in
    // by their exact bits, so the slightest move of a line changes the stamp.
    std::uint64_t h = 1469598103934665603ull;
    auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
    const TextFormat& f = field.format();
    mix(std::hash<std::string>()(f.face));
    mix(std::bit_cast<std::uint64_t>(f.size));
    mix(f.color);
    for (const auto& line : field.lines()) {
        mix(std::bit_cast<std::uint64_t>(line.x));
        mix(std::bit_cast<std::uint64_t>(line.y));
        mix(static_cast<std::uint64_t>(line.numChars));
    }
    return h;
}

}  // namespace

TextPainter::TextPainter(const RenderTarget& target, TextureCache& cache, RenderStats& stats)
    : target_(target), cache_(cache), stats_(stats) {}

int TextPainter::pixelSizeOf(const TextField& field, double drawScale, const Matrix& m) {
    // Zero means there is nothing to paint, and both callers stop on it.
    if (field.lines().empty() || field.text().empty()) return 0;
    const TextFormat& fmt = field.format();
    // Written as a negation so that NaN is refused too; paint() divides by this size.
    if (!(fmt.size > 0)) return 0;
    // The bucket wants the object's scale relative to the stage, so the stage's share is divided
    // out. With a draw scale of 2 and a screen scale of 2 the ratio is 1, the bucket gives 2, and
    // size 12 text is painted at 24 pixels.
    double ts = FramePlan::bucketScale(drawScale, FramePlan::screenScale(m) / drawScale);
    return std::clamp(static_cast<int>(std::lround(fmt.size * ts)), 0, kMaxTextPixelSize);
}

PaintedText TextPainter::paint(const TextField& field, int pixelSize) {
    PaintedText out;
    // The stamps are filled in before anything can fail, so even a result without a surface
    // records which state of the field it belongs to.
    out.revision = field.revision();
    out.layout = layoutStamp(field);
    out.pixelSize = pixelSize;
    out.text = field.text();
    const TextFormat& fmt = field.format();
    auto* font = static_cast<TTF_Font*>(Fonts::face(fmt.face, pixelSize));
    // Taken from the rounded pixel size, not the requested scale, so that line positions agree
    // with the glyphs as really rendered.
    const double k = pixelSize / fmt.size;  // texels per local unit
    struct Piece {
        SDL_Surface* surface;
        double x, y;
    };
    std::vector<Piece> pieces;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    SDL_Color colour{static_cast<Uint8>((fmt.color >> 16) & 0xff),
                     static_cast<Uint8>((fmt.color >> 8) & 0xff),
                     static_cast<Uint8>(fmt.color & 0xff), 0xff};
    // A field cut by its box paints only the lines the box shows: a scrolled body of a
    // hundred lines costs a boxful, not a texture of the whole text.
    const Rect box = field.textBox();
    for (const auto& line : field.lines()) {
        if (!font || line.text.empty()) continue;
        // A line that only touches the box's edge is skipped, while one partly inside is painted
        // whole.
        if (field.clipToBox && (line.y + line.height <= box.y || line.y >= box.y + box.height))
            continue;
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.text.c_str(), colour);
        if (!s) continue;
        // The merge below reads pixels as 32-bit values with alpha in the top byte, so each line
        // is brought to the texture's format first.
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, RenderTarget::textureFormat(), 0);
        SDL_FreeSurface(s);
        if (!argb) continue;
        double r = line.x + argb->w / k, b = line.y + argb->h / k;
        // The first piece sets the bounds outright; growing them from zero would stretch the
        // texture to the field's origin.
        if (pieces.empty()) {
            minX = line.x, minY = line.y, maxX = r, maxY = b;
        } else {
            minX = std::min(minX, line.x), minY = std::min(minY, line.y);
            maxX = std::max(maxX, r), maxY = std::max(maxY, b);
        }
        pieces.push_back({argb, line.x, line.y});
    }
    if (pieces.empty()) return out;
    int w = std::max(1, static_cast<int>(std::ceil((maxX - minX) * k)));
    int h = std::max(1, static_cast<int>(std::ceil((maxY - minY) * k)));
    SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RenderTarget::textureFormat());
    if (all) {
        // One colour throughout, so lines merge by coverage alone: no dark fringes where
        // antialiased edges of neighbouring lines meet.
        Uint32 rgb = fmt.color & 0xffffffu;
        auto* dst = static_cast<Uint32*>(all->pixels);
        // Rows may be padded, so steps between them come from the pitch, counted in pixels, and
        // not from the width.
        const int dstStride = all->pitch / 4;
        for (int i = 0; i < h; ++i) std::fill_n(dst + i * dstStride, w, rgb);
        for (const Piece& p : pieces) {
            int ox = static_cast<int>(std::lround((p.x - minX) * k));
            int oy = static_cast<int>(std::lround((p.y - minY) * k));
            const auto* src = static_cast<const Uint32*>(p.surface->pixels);
            const int srcStride = p.surface->pitch / 4;
            for (int yy = 0; yy < p.surface->h; ++yy) {
                int ty = oy + yy;
                if (ty < 0 || ty >= h) continue;
                for (int xx = 0; xx < p.surface->w; ++xx) {
                    int tx = ox + xx;
                    if (tx < 0 || tx >= w) continue;
                    Uint32 sa = src[yy * srcStride + xx] >> 24;
                    Uint32& d = dst[ty * dstStride + tx];
                    // The stronger coverage wins and nothing is summed: 200 over 120 leaves 200.
                    if (sa > (d >> 24)) d = (sa << 24) | rgb;
                }
            }
        }
        out.surface.reset(all, SDL_FreeSurface);
        // Measured back from whole texels, so rounding up does not stretch the text: 10.2 units at
        // k = 2 need 21 texels, which cover 10.5 units.
        out.local = {minX, minY, w / k, h / k};
    }
    for (const Piece& p : pieces) SDL_FreeSurface(p.surface);
    return out;
}

TextPainter::Ahead TextPainter::paintAhead(const DisplayObject& root, const Stage& stage) {
    Ahead out;
    const double ps = stage.pixelScale();
    eachShownObject(root, stageMatrixBeforeRender(stage),
                    [&](const DisplayObject& o, const Matrix& m) {
                        auto* field = dynamic_cast<const TextField*>(&o);
                        if (!field) return;
                        // The size must come out the same when the field is drawn, or texture()
                        // discards this painting and makes another.
                        if (const int size = pixelSizeOf(*field, ps, m); size > 0)
                            out.emplace(field, paint(*field, size));
                    });
    return out;
}

const TextureCache::Entry* TextPainter::texture(const TextField& field, const Matrix& m) {
    const int pixelSize = pixelSizeOf(field, target_.drawScale(), m);
    if (pixelSize < 1) return nullptr;

    // The key holds only the field's address, so a field has one entry, and painting it at another
    // size replaces the previous texture.
    TextureCache::Key key{TextureCache::Kind::Text, &field, 0, 0};
    TextureCache::Entry* e = cache_.find(key);
    const std::uint64_t layout = layoutStamp(field);
    if (!e || e->stampRevision != field.revision() || e->stampSize != pixelSize ||
        e->stampLayout != layout || e->stampText != field.text()) {
        PaintedText painted;
        auto ahead = ahead_.find(&field);
        if (ahead != ahead_.end() && ahead->second.revision == field.revision() &&
            ahead->second.pixelSize == pixelSize && ahead->second.layout == layout &&
            ahead->second.text == field.text())
            painted = std::move(ahead->second);
        else
            painted = paint(field, pixelSize);
        // Used or not, an early painting is offered once; a mismatch means the field has changed
        // since.
        if (ahead != ahead_.end()) ahead_.erase(ahead);
        TextureCache::Entry fresh;
        fresh.stampRevision = painted.revision;
        fresh.stampLayout = painted.layout;
        fresh.stampSize = painted.pixelSize;
        fresh.stampText = std::move(painted.text);
        SDL_Surface* s = painted.surface.get();
        // An empty or oversized painting is still inserted, without a texture, so it is not
        // painted again on every draw until a stamp changes.
        if (s && s->w <= target_.maxTextureSide() && s->h <= target_.maxTextureSide()) {
            fresh.texture = target_.makeTexture(s, true);
            if (fresh.texture) {
                fresh.width = s->w;
                fresh.height = s->h;
                fresh.bytes = static_cast<std::size_t>(s->w) * s->h * 4;
                fresh.local = painted.local;
            }
        }
        ++stats_.textRenders;
        e = &cache_.insert(key, std::move(fresh));
    }
    if (!e->texture) return nullptr;
    return e;
}

}  // namespace plat
