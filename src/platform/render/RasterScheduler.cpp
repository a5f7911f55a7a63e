#include "platform/render/RasterScheduler.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/render/RasterPool.h"
#include "platform/render/RenderTarget.h"

namespace plat {

namespace {

// The part of a raster that is not fully transparent, with a clear texel around it so
// filtering at its edge still fades into nothing; the whole raster when that spares little.
// Overlays drawn on a full-screen canvas keep only their panels.
SDL_Rect visibleBox(const SDL_Surface* s) {
    const SDL_Rect whole{0, 0, s->w, s->h};
    const Uint32 amask = s->format->Amask;
    if (s->format->BytesPerPixel != 4 || amask == 0) return whole;
    auto row = [s](int y) {
        return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) +
                                               static_cast<std::size_t>(y) * s->pitch);
    };
    auto rowClear = [&](int y) {
        const Uint32* p = row(y);
        for (int x = 0; x < s->w; ++x)
            if (p[x] & amask) return false;
        return true;
    };
    int top = 0, bottom = s->h;
    while (top < bottom && rowClear(top)) ++top;
    if (top == bottom) return whole;  // nothing drawn: not worth a texture of its own shape
    while (bottom > top && rowClear(bottom - 1)) --bottom;
    int left = s->w, right = 0;
    for (int y = top; y < bottom; ++y) {
        const Uint32* p = row(y);
        int x = 0;
        while (x < left && !(p[x] & amask)) ++x;
        left = std::min(left, x);
        int r = s->w;
        while (r > right && !(p[r - 1] & amask)) --r;
        right = std::max(right, r);
    }
    const SDL_Rect box{std::max(0, left - 1), std::max(0, top - 1),
                       std::min(s->w, right + 1) - std::max(0, left - 1),
                       std::min(s->h, bottom + 1) - std::max(0, top - 1)};
    if (static_cast<double>(box.w) * box.h > 0.8 * s->w * s->h) return whole;
    return box;
}

}  // namespace

RasterScheduler::RasterScheduler(const RenderTarget& target, TextureCache& cache,
                                 RenderStats& stats)
    : target_(target), cache_(cache), stats_(stats) {}

void RasterScheduler::beginRender() {
    refinedThisFrame_ = false;
    uploadMs_ = 0;
    uploadFinished();
}

void RasterScheduler::prepare(const Stage& stage) {
    shownBefore_.swap(shown_);
    shown_.clear();
    held_.clear();
    if (pool_) rasteriseMissing(stage, target_.root());
}

void RasterScheduler::endRender() {
    if (pool_) cache_.makeRoomForRasters(pool_->pendingBytes());
}

bool RasterScheduler::shows(const DisplayObject& overlay) {
    if (held_.contains(&overlay)) return false;
    shown_.insert(&overlay);
    return true;
}

TextureCache::Entry* RasterScheduler::frameOf(const Clip& clip, const Matrix& m) {
    const Symbol& s = clip.symbol();
    if (s.width <= 0 || s.height <= 0 || !s.drawsFrame(clip.currentFrame())) return nullptr;
    FramePlan p;
    if (!FramePlan::make(s, clip.currentFrame(), m, target_.drawScale(), target_.outW(),
                         target_.outH(), p))
        return nullptr;
    TextureCache::Entry* e = frameEntry(clip.symbolPtr(), p);
    if (e) e->animated = clip.isPlaying();
    return e;
}

TextureCache::Entry& RasterScheduler::storeFrame(const TextureCache::Key& key,
                                                 const std::shared_ptr<const Symbol>& symbol,
                                                 const Rect& local, SDL_Surface* raster, int rw,
                                                 int rh, bool draft, bool warmed) {
    using clock = std::chrono::steady_clock;
    const auto start = clock::now();
    TextureCache::Entry e;
    e.owner = symbol;
    e.hasOwner = true;
    e.draft = draft;
    e.warmed = warmed;
    e.local = local;
    if (raster && raster->w == rw && raster->h == rh) {
        const SDL_Rect box = visibleBox(raster);
        // Room is made before the texture, so the textures it replaces are gone first.
        cache_.makeRoom(static_cast<std::size_t>(box.w) * box.h * 4);
        if (box.w != rw || box.h != rh) {
            // Only the drawn part becomes a texture; its box shrinks by whole texels.
            const double kx = local.width / rw, ky = local.height / rh;
            e.local = {local.x + box.x * kx, local.y + box.y * ky, box.w * kx, box.h * ky};
            SDL_Surface* part = SDL_CreateRGBSurfaceWithFormatFrom(
                static_cast<Uint8*>(raster->pixels) +
                    static_cast<std::size_t>(box.y) * raster->pitch +
                    static_cast<std::size_t>(box.x) * 4,
                box.w, box.h, 32, raster->pitch, raster->format->format);
            if (part) {
                e.texture = target_.makeTexture(part, true);
                SDL_FreeSurface(part);
                rw = box.w;
                rh = box.h;
            } else {
                e.local = local;
            }
        }
    }
    if (raster) {
        if (!e.texture) e.texture = target_.makeTexture(raster, true);
        SDL_FreeSurface(raster);
    }
    const double ms = std::chrono::duration<double, std::milli>(clock::now() - start).count();
    uploadMs_ += ms;
    if (e.texture && rw * rh >= 64 * 1024) {
        // What uploads cost here, learnt as they happen, for planning the next ones.
        const double mb = static_cast<double>(rw) * rh * 4 / 1048576.0;
        uploadMsPerMb_ = 0.8 * uploadMsPerMb_ + 0.2 * (ms / mb);
    }
    if (e.texture) {
        e.width = rw;
        e.height = rh;
        e.bytes = static_cast<std::size_t>(rw) * rh * 4;
    }
    return cache_.insert(key, std::move(e));
}

SDL_Surface* RasterScheduler::rasterNow(const std::shared_ptr<const Symbol>& symbol,
                                        const FramePlan& p) {
    ++stats_.frameRasters;
    const RasterPool::Request q = p.request(symbol);
    return pool_ ? pool_->rasteriseNow(q) : RasterPool::rasterise(q);
}

TextureCache::Entry* RasterScheduler::frameEntry(const std::shared_ptr<const Symbol>& symbol,
                                                 const FramePlan& p) {
    const TextureCache::Key& key = p.key;
    RasterPool::Raster r;
    bool refining = false;
    if (TextureCache::Entry* e = cache_.find(key)) {
        if (!e->owner.expired() && !e->draft) return e;
        if (!e->owner.expired() && pool_) {
            // A draft stands until its worker has the full raster; then it is swapped in, one
            // a frame so a screen's refinements spread their uploads.
            if (draftsAllowed_ && pool_->known(key) &&
                (!pool_->finished(key) || refinedThisFrame_ ||
                 !uploadFits(static_cast<std::size_t>(p.width) * p.height * 4)))
                return e;
            if (pool_->take(key, r)) {
                ++stats_.uploads;
                refinedThisFrame_ = true;
                return &storeFrame(key, symbol, p.local, r.surface, r.width, r.height, false);
            }
        }
        refining = e->draft && (!draftsAllowed_ || !refinedThisFrame_);
        if (!e->owner.expired() && !refining) return e;
        if (refining && draftsAllowed_) refinedThisFrame_ = true;
    }
    const FramePlan half = p.draft();
    if (pool_ && !refining) {
        if (draftsAllowed_ && p.big && !pool_->finished(key) && !pool_->running(key)) {
            // Not ready: the worker makes the full raster while a quick draft stands in, made
            // ahead too where warming asked for one.
            pool_->submit(key, p.request(symbol), true);
            if (pool_->take(half.key, r)) {
                ++stats_.uploads;
                return &storeFrame(key, symbol, p.local, r.surface, r.width, r.height, true);
            }
            return &storeFrame(key, symbol, p.local, rasterNow(symbol, half), half.width,
                               half.height, true);
        }
        if (pool_->take(key, r)) {
            ++stats_.uploads;
            return &storeFrame(key, symbol, p.local, r.surface, r.width, r.height, false);
        }
    }
    const bool draft = !refining && draftsAllowed_ && p.big && !pool_;
    const FramePlan& q = draft ? half : p;
    return &storeFrame(key, symbol, p.local, rasterNow(symbol, q), q.width, q.height, draft);
}

template <class Enter, class Frame>
void RasterScheduler::forEachFrame(const DisplayObject& o, const Matrix& parent, double alpha,
                                   Enter&& enter, Frame&& frame) const {
    if (!o.visible) return;
    const double a = alpha * std::clamp(o.alpha, 0.0, 1.0);
    if (a <= 0) return;
    if (!enter(o, parent, alpha)) return;
    const Matrix m = parent * o.localMatrix();
    if (auto* clip = dynamic_cast<const Clip*>(&o)) {
        const Symbol& sym = clip->symbol();
        FramePlan p;
        if (sym.drawsFrame(clip->currentFrame()) &&
            FramePlan::make(sym, clip->currentFrame(), m, target_.drawScale(), target_.outW(),
                            target_.outH(), p))
            frame(*clip, p, m);
    }
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (const DisplayObject* child : c->children())
            if (child) forEachFrame(*child, m, a, enter, frame);
}

void RasterScheduler::askAhead(const Clip& clip, const Matrix& m) {
    // A playing clip shows its next frame on the next tick: a worker makes it meanwhile, so
    // an animation seen for the first time is not rasterised frame by frame on this thread.
    if (!clip.isPlaying() || clip.totalFrames() < 2) return;
    const Symbol& sym = clip.symbol();
    const int next = clip.currentFrame() % clip.totalFrames() + 1;
    FramePlan p;
    if (!sym.drawsFrame(next) ||
        !FramePlan::make(sym, next, m, target_.drawScale(), target_.outW(), target_.outH(), p) ||
        p.big)
        return;
    const TextureCache::Entry* e = cache_.peek(p.key);
    if (e && !e->owner.expired()) return;
    pool_->submit(p.key, p.request(clip.symbolPtr()), true);
}

bool RasterScheduler::lacksArt(const DisplayObject& o, const Matrix& parent, double alpha) {
    // What an animation moves on to while the overlay waits is asked for as it comes, but only
    // what was asked for in an earlier render (or anything, in the first) keeps it waiting: an
    // animated overlay would otherwise never be ready.
    bool lacking = false;
    forEachFrame(
        o, parent, alpha, [](const DisplayObject&, const Matrix&, double) { return true; },
        [&](const Clip& clip, const FramePlan& p, const Matrix& m) {
            askAhead(clip, m);
            // What it will draw counts as drawn, so what it lacks cannot push it out.
            const TextureCache::Entry* e = cache_.find(p.key);
            if ((e && !e->owner.expired()) || pool_->finished(p.key)) return;
            if (askedWhileHeld_.contains(p.key) || heldRun_ == 0) lacking = true;
            if (askedWhileHeld_.insert(p.key).second)
                pool_->submit(p.key, p.request(clip.symbolPtr()), true);
        });
    return lacking;
}

void RasterScheduler::rasteriseMissing(const Stage& stage, const Matrix& root) {
    // The frames this render will need and nothing holds yet, found the way drawing walks the
    // tree. They go to the workers at the head of the queue and are taken back together (this
    // thread works through the queue too), so a screen with many new parts costs a fraction of
    // rasterising them one by one. A big one is taken as its draft, its full raster left to a
    // worker.
    std::vector<std::pair<std::shared_ptr<const Symbol>, FramePlan>> lacked, missing;
    double lackedPixels = 0;
    auto need = [&](const Clip& clip, const FramePlan& p, const Matrix& m) {
        askAhead(clip, m);
        // Found as drawn: nothing this render draws can be pushed out before it is.
        const TextureCache::Entry* e = cache_.find(p.key);
        const bool absent = !e || e->owner.expired();
        const std::shared_ptr<const Symbol> symbol = clip.symbolPtr();
        if (absent && pool_->finished(p.key)) {
            missing.emplace_back(symbol, p);  // made ahead: take it
        } else if (absent) {
            lacked.emplace_back(symbol, p);
            if (!p.big) lackedPixels += static_cast<double>(p.width) * p.height;
        } else if (e->draft && !draftsAllowed_) {
            // A draft stands until its full raster is in only where drafts are allowed.
            if (pool_->submit(p.key, p.request(symbol), true)) missing.emplace_back(symbol, p);
        } else if (e->draft && !pool_->known(p.key)) {
            // A draft warmed without its full raster, for want of room: a worker makes it now.
            pool_->submit(p.key, p.request(symbol), true);
        }
    };
    // Overlays that appear when ready and were not drawn in the last render wait, together,
    // while the workers make what any of them lacks; after a few renders they come regardless.
    struct Appearing {
        const DisplayObject* object;
        Matrix parent;
        double alpha;
    };
    std::vector<Appearing> appearing;
    bool lacking = false;
    auto enter = [&](const DisplayObject& o, const Matrix& parent, double alpha) {
        if (!o.showWhenReady || shownBefore_.contains(&o)) return true;
        appearing.push_back({&o, parent, alpha});
        if (lacksArt(o, parent, alpha)) lacking = true;
        return false;
    };
    for (const DisplayObject* child : stage.children())
        if (child) forEachFrame(*child, root, 1.0, enter, need);
    if (lacking && heldRun_ < kMaxHeldFrames) {
        ++heldRun_;
        ++stats_.heldFrames;
        for (const Appearing& a : appearing) held_.insert(a.object);
    } else {
        heldRun_ = 0;
        askedWhileHeld_.clear();
        auto all = [](const DisplayObject&, const Matrix&, double) { return true; };
        for (const Appearing& a : appearing) forEachFrame(*a.object, a.parent, a.alpha, all, need);
    }
    // A big frame is drawn from its draft while a worker makes its full raster; so is a
    // mid-size one when the render lacks more than its workers make in a few milliseconds (a
    // screen of many new parts that was not warmed). The full rasters are asked for first, so
    // the drafts, asked for after them, are at the head of the queue.
    constexpr double kLackedPixels = 512.0 * 1024, kMidPixels = 32.0 * 1024;
    auto drafted = [&](const FramePlan& p) {
        return draftsAllowed_ && (p.big || (lackedPixels > kLackedPixels &&
                                            static_cast<double>(p.width) * p.height >= kMidPixels));
    };
    for (auto& [symbol, p] : lacked)
        if (drafted(p)) pool_->submit(p.key, p.request(symbol), true);
    for (auto& [symbol, p] : lacked) {
        const FramePlan q = drafted(p) ? p.draft() : p;
        if (pool_->submit(q.key, q.request(symbol), true)) missing.emplace_back(symbol, q);
    }
    // Every frame this render draws is known now: what the rasters just asked for will push out
    // goes before they are drawn, not after.
    cache_.makeRoomForRasters(pool_->pendingBytes());
    for (auto& [symbol, p] : missing) {
        RasterPool::Raster r;
        const bool ready = pool_->finished(p.key);
        if (!pool_->take(p.key, r)) continue;
        ++(ready ? stats_.uploads : stats_.frameRasters);
        const bool draft = p.key.kind == TextureCache::Kind::Draft;
        TextureCache::Key key = p.key;
        key.kind = TextureCache::Kind::Frame;
        storeFrame(key, symbol, p.local, r.surface, r.width, r.height, draft);
    }
}

bool RasterScheduler::uploadFits(std::size_t bytes) const {
    // Textures made ahead of their use, and full rasters replacing drafts, take a few
    // milliseconds of a frame: one at least, more while their expected cost fits.
    constexpr double kUploadBudgetMs = 6;
    return uploadMs_ == 0 ||
           uploadMs_ + uploadMsPerMb_ * static_cast<double>(bytes) / 1048576.0 <= kUploadBudgetMs;
}

void RasterScheduler::uploadFinished() {
    if (!pool_) return;
    for (;;) {
        const std::size_t next = pool_->nextFinishedBytes();
        if (next == 0 || !uploadFits(next)) return;
        auto done = pool_->takeFinished(1);
        if (done.empty()) return;
        auto& [key, r] = done.front();
        if (key.kind == TextureCache::Kind::Draft) {
            // The stand-in is wanted until its frame's full raster is in.
            TextureCache::Key frameKey = key;
            frameKey.kind = TextureCache::Kind::Frame;
            if (const TextureCache::Entry* whole = cache_.peek(frameKey); whole && !whole->draft) {
                if (r.surface) SDL_FreeSurface(r.surface);
                continue;
            }
            ++stats_.uploads;
            storeFrame(frameKey, r.symbol, r.local, r.surface, r.width, r.height, true, true);
            continue;
        }
        const TextureCache::Entry* have = cache_.peek(key);
        if (!r.symbol || (have && !have->draft)) {
            if (r.surface) SDL_FreeSurface(r.surface);
            continue;
        }
        ++stats_.uploads;
        storeFrame(key, r.symbol, r.local, r.surface, r.width, r.height, false, !have);
    }
}

}  // namespace plat
