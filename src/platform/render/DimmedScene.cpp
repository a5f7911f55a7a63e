/*
 * Draws a list of texture copies through an off-screen texture that keeps the last composed frame,
 * so that only what changed is drawn again. A render calls begin(), then collect() for each copy
 * in drawing order, then close(), which compares the new list with the last one, recomposes the
 * differing regions and copies the result to the screen. The swap at the end of close() makes this
 * frame's list the one the next is compared with. Without a usable target texture the copies go
 * straight out through issue().
 */
#include "platform/render/DimmedScene.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/render/RenderTarget.h"

namespace plat {

namespace {

// The output pixels a copy may touch, with a margin for smoothing, within a w x h output.
SDL_Rect footprint(const SDL_FRect& d, double angle, int w, int h) {
    double cx = d.x + d.w / 2.0, cy = d.y + d.h / 2.0, hw = d.w / 2.0, hh = d.h / 2.0;
    // A turned box needs larger upright half extents: 100 x 20 at 90 degrees has halves 50 and 10,
    // which become 10 and 50.
    if (angle != 0) {
        double r = angle * M_PI / 180.0, c = std::fabs(std::cos(r)), s = std::fabs(std::sin(r));
        double rw = hw * c + hh * s, rh = hw * s + hh * c;
        hw = rw;
        hh = rh;
    }
    constexpr double kMargin = 2;
    // Clamping to the output can leave a copy that lies wholly outside with a zero width or
    // height, which addRegion() then ignores.
    int x0 = static_cast<int>(std::max(0.0, std::floor(cx - hw - kMargin)));
    int y0 = static_cast<int>(std::max(0.0, std::floor(cy - hh - kMargin)));
    int x1 = static_cast<int>(std::min<double>(w, std::ceil(cx + hw + kMargin)));
    int y1 = static_cast<int>(std::min<double>(h, std::ceil(cy + hh + kMargin)));
    return {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
}

// Adds a region, merged with every one it overlaps, so no pixel is composed twice.
void addRegion(std::vector<SDL_Rect>& regions, SDL_Rect r) {
    if (r.w <= 0 || r.h <= 0) return;
    for (std::size_t i = 0; i < regions.size();) {
        if (SDL_HasIntersection(&regions[i], &r)) {
            SDL_UnionRect(&regions[i], &r, &r);
            regions.erase(regions.begin() + static_cast<std::ptrdiff_t>(i));
            // The grown rectangle may now reach regions already passed over, so the search starts
            // again.
            i = 0;
        } else {
            ++i;
        }
    }
    regions.push_back(r);
}

}  // namespace

DimmedScene::DimmedScene(SDL_Renderer* renderer, RenderStats& stats)
    : renderer_(renderer), stats_(stats) {}

// Destroys a texture of the renderer, so the renderer must still exist at this point.
DimmedScene::~DimmedScene() {
    drop();
}

bool DimmedScene::Copy::operator==(const Copy& o) const {
    // Compared exactly, so a move by a fraction of a pixel counts as a change. A new field that
    // affects the pixels must be compared here too, or its change would leave old pixels in the
    // composition.
    return serial == o.serial && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
           src.h == o.src.h && dst.x == o.dst.x && dst.y == o.dst.y && dst.w == o.dst.w &&
           dst.h == o.dst.h && angle == o.angle && flip == o.flip && alpha == o.alpha &&
           exact == o.exact;
}

std::uint64_t DimmedScene::serialOf(SDL_Texture* texture) {
    if (void* stamp = SDL_GetTextureUserData(texture))
        return static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(stamp));
    // Counting starts at 1, because a null stamp means the texture has none yet.
    std::uint64_t serial = ++nextSerial_;
    SDL_SetTextureUserData(texture, reinterpret_cast<void*>(static_cast<std::uintptr_t>(serial)));
    return serial;
}

void DimmedScene::issue(const Copy& c) {
    SDL_SetTextureAlphaMod(c.texture, c.alpha);
    const SDL_ScaleMode sampling = c.exact ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
    SDL_ScaleMode now = sampling;
    if (SDL_GetTextureScaleMode(c.texture, &now) == 0 && now != sampling) {
        // SDL applies a texture's sampling when its queued copies run: those asked for before
        // keep theirs.
        SDL_RenderFlush(renderer_);
        SDL_SetTextureScaleMode(c.texture, sampling);
    }
    if (c.angle == 0 && c.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, c.texture, &c.src, &c.dst);
    } else {
        SDL_RenderCopyExF(renderer_, c.texture, &c.src, &c.dst, c.angle, nullptr,
                          static_cast<SDL_RendererFlip>(c.flip));
    }
    ++stats_.draws;
}

void DimmedScene::begin() {
    // After a close() that composed, this still holds the list from before the last frame, left
    // there by the swap.
    pending_.clear();
}

void DimmedScene::collect(Copy c) {
    c.serial = serialOf(c.texture);
    pending_.push_back(c);
}

void DimmedScene::close(int w, int h, std::uint32_t background, const SDL_Rect* clip) {
    std::vector<SDL_Rect> regions;
    const bool whole = !beneathReady_ || w != beneathW_ || h != beneathH_ ||
                       background != beneathBackground_ || !changedRegions(regions, w, h);
    if (whole) regions.assign(1, SDL_Rect{0, 0, w, h});
    // With no region changed, composing is skipped and the texture is shown as it stands.
    if (!regions.empty() && !compose(regions, w, h, background, clip)) {
        // Nothing to compose in: drawn straight, every frame.
        for (const Copy& c : pending_) issue(c);
        // Leaves beneathReady_ false, so the next close() tries the whole output again.
        drop();
        return;
    }
    SDL_Rect all{0, 0, w, h};
    SDL_RenderCopy(renderer_, beneathTexture_, &all, &all);
    ++stats_.draws;
    beneathReady_ = true;
    beneath_.swap(pending_);
    beneathW_ = w;
    beneathH_ = h;
    beneathBackground_ = background;
}

bool DimmedScene::changedRegions(std::vector<SDL_Rect>& regions, int w, int h) const {
    // Every pixel the copies that differ from the last frame's touch, old and new: elsewhere
    // the same copies cover each pixel in the same order, so it comes out the same.
    const std::size_t n = pending_.size(), last = beneath_.size();
    std::size_t head = 0, tail = 0;
    while (head < n && head < last && pending_[head] == beneath_[head]) ++head;
    // The tail may not run into the head. If A A becomes A, the head takes the one A left;
    // matching it again as tail would hide the copy that went away.
    while (tail < n - head && tail < last - head &&
           pending_[n - 1 - tail] == beneath_[last - 1 - tail])
        ++tail;
    // With as many copies as before, in between, only those that differ; else all of them.
    const bool pairwise = n == last;
    // From A B C to A X B C, head is 1 and tail 2, so no old copy is visited here and the loop
    // below adds X alone.
    for (std::size_t i = head; i < last - tail; ++i) {
        if (pairwise && pending_[i] == beneath_[i]) continue;
        addRegion(regions, footprint(beneath_[i].dst, beneath_[i].angle, w, h));
        if (pairwise) addRegion(regions, footprint(pending_[i].dst, pending_[i].angle, w, h));
    }
    for (std::size_t i = head; !pairwise && i < n - tail; ++i)
        addRegion(regions, footprint(pending_[i].dst, pending_[i].angle, w, h));
    // The regions don't overlap, so their areas add up without counting a pixel twice.
    long long area = 0;
    for (const SDL_Rect& r : regions) area += static_cast<long long>(r.w) * r.h;
    // Past half the screen, composing it whole costs no more.
    return area * 2 <= static_cast<long long>(w) * h;
}

bool DimmedScene::compose(const std::vector<SDL_Rect>& regions, int w, int h,
                          std::uint32_t background, const SDL_Rect* clip) {
    int tw = 0, th = 0;
    if (beneathTexture_ &&
        (SDL_QueryTexture(beneathTexture_, nullptr, nullptr, &tw, &th) != 0 || tw != w || th != h))
        drop();
    if (!beneathTexture_) {
        beneathTexture_ = SDL_CreateTexture(renderer_, RenderTarget::textureFormat(),
                                            SDL_TEXTUREACCESS_TARGET, w, h);
        if (!beneathTexture_) return false;
        // The finished composition replaces the screen's pixels instead of blending with them.
        SDL_SetTextureBlendMode(beneathTexture_, SDL_BLENDMODE_NONE);
        SDL_SetTextureScaleMode(beneathTexture_, SDL_ScaleModeNearest);  // always copied 1:1
    }
    if (SDL_SetRenderTarget(renderer_, beneathTexture_) != 0) return false;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    // The fill must overwrite what the region held from the last frame.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // The background is read as 0xRRGGBB: 0x336699 gives 0x33, 0x66 and 0x99. Higher bits are
    // ignored and the fill is opaque.
    SDL_SetRenderDrawColor(renderer_, (background >> 16) & 0xff, (background >> 8) & 0xff,
                           background & 0xff, 0xff);
    for (const SDL_Rect& r : regions) {
        // Composed afresh inside the region: the background, then each copy that reaches it.
        SDL_RenderSetClipRect(renderer_, &r);
        SDL_RenderFillRect(renderer_, &r);
        SDL_Rect inside = r;
        // A region wholly outside the clip keeps just the background.
        if (clip && !SDL_IntersectRect(&r, clip, &inside)) continue;
        SDL_RenderSetClipRect(renderer_, &inside);
        for (const Copy& c : pending_) {
            SDL_Rect f = footprint(c.dst, c.angle, w, h);
            // Copies that miss the region are skipped; the rest keep their collected order, which
            // blending depends on, and the clip cuts off what reaches past the region.
            if (SDL_HasIntersection(&f, &inside)) issue(c);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
    // Back to the screen, where close() puts the finished texture.
    SDL_SetRenderTarget(renderer_, nullptr);
    return true;
}

// Leaves pending_ alone, since compose() calls this on a size change while the collected copies
// are still to be drawn. Repeated calls do no harm.
void DimmedScene::drop() {
    if (beneathTexture_) SDL_DestroyTexture(beneathTexture_);
    beneathTexture_ = nullptr;
    beneathReady_ = false;
    beneath_.clear();
}

}  // namespace plat
