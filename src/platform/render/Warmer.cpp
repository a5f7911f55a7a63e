#include "platform/render/Warmer.h"

#include <cstddef>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/render/RasterPool.h"
#include "platform/render/RasterScheduler.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/TextureCache.h"
#include "platform/render/TreeWalk.h"

namespace plat {

namespace {

// How many distinct drawings a symbol's frames show.
int drawnFrames(const Symbol& sym) {
    int n = 0, last = 0;
    for (int f = 1; f <= sym.frames; ++f) {
        int d = FramePlan::drawingFrame(sym, f);
        if (d == last || !sym.drawsFrame(f)) continue;
        last = d;
        ++n;
    }
    return n;
}

// Whether warming makes every drawn frame of a symbol or only the one it shows first: every
// frame where the symbol is small; big animations would take far more memory ahead of use than
// they save when shown (their next frames are asked for as they play), and so would a long strip
// of small frames (a progress bar's hundred steps), which shows one at a time.
bool warmsEveryFrame(const Symbol& sym) {
    constexpr double kAllFramesUnits = 200.0 * 200.0;
    constexpr double kAllFramesTotalUnits = 4 * kAllFramesUnits;
    return sym.width * sym.height <= kAllFramesUnits &&
           sym.width * sym.height * drawnFrames(sym) <= kAllFramesTotalUnits;
}

// Every frame of every clip of a tree that warming should make, with the matrix it is drawn
// at: the frame it shows now, and the others where warmsEveryFrame says so.
template <typename Fn>
void eachTreeFrame(const DisplayObject& root, const Matrix& rootParent, Fn fn) {
    eachShownObject(root, rootParent, [&](const DisplayObject& o, const Matrix& m) {
        auto* clip = dynamic_cast<const Clip*>(&o);
        auto sym = clip ? clip->symbolPtr() : nullptr;
        if (!sym || sym->width <= 0 || sym->height <= 0 || sym->svg.empty()) return;
        if (!warmsEveryFrame(*sym)) {
            if (sym->drawsFrame(clip->currentFrame())) fn(sym, clip->currentFrame(), m);
            return;
        }
        int last = 0;
        for (int f = 1; f <= sym->frames; ++f) {
            int d = FramePlan::drawingFrame(*sym, f);
            if (d == last || !sym->drawsFrame(f)) continue;
            last = d;
            fn(sym, d, m);
        }
    });
}

}  // namespace

Warmer::Warmer(const RenderTarget& target, TextureCache& cache, RasterScheduler& scheduler)
    : target_(target), cache_(cache), scheduler_(scheduler) {}

void Warmer::warm(const std::shared_ptr<const Symbol>& symbol, int frame, double scale) {
    // Drawn at `scale` times its own size with its registration point at the stage's origin.
    const double ps = target_.currentPixelScale();
    warmAt(symbol, frame,
           Matrix{ps * scale, 0, 0, ps * scale, target_.root().tx, target_.root().ty});
}

void Warmer::warmAt(const std::shared_ptr<const Symbol>& symbol, int frame, const Matrix& m) {
    if (!symbol || symbol->width <= 0 || symbol->height <= 0 || symbol->svg.empty()) return;
    FramePlan p;
    const int outW = target_.outW() > 0 ? target_.outW() : target_.outputWidth();
    const int outH = target_.outH() > 0 ? target_.outH() : target_.outputHeight();
    if (!FramePlan::make(*symbol, frame, m, target_.currentPixelScale(), outW, outH, p)) return;
    RasterPool* pool = scheduler_.pool();
    if (!pool) {
        const std::size_t bytes = static_cast<std::size_t>(p.width) * p.height * 4;
        if (cache_.committedBytes() + bytes > cache_.budget()) return;
        scheduler_.frameEntry(symbol, p);
        return;
    }
    queue_.emplace_back(symbol, p);
}

void Warmer::submit() {
    // A screen's requests replace what earlier screens warmed and nobody showed: that stays
    // only where this screen asks for it again. Warming may take the room of older screens,
    // never that of this screen or of what is already warmed and waiting, and it leaves a
    // screen's worth for what the screen needs at once (an overlay opening, a draft refined);
    // the first asked are the first served.
    if (queue_.empty()) return;
    cache_.releaseWarmed();
    RasterPool* pool = scheduler_.pool();
    std::size_t ahead = pool ? pool->pendingBytes() : 0;
    const std::size_t screen = static_cast<std::size_t>(target_.outW()) * target_.outH() * 4;
    const std::size_t room = cache_.budget() > screen ? cache_.budget() - screen : 0;
    for (auto& [symbol, p] : queue_) {
        // A big frame's draft comes just before it: small and quick, it lets a screen whose
        // full rasters are late or do not fit show at once.
        if (const FramePlan d = p.draft(); scheduler_.draftsAllowed() && p.big &&
                                           !cache_.peek(p.key) && !pool->known(p.key) &&
                                           !pool->known(d.key)) {
            const std::size_t bytes = static_cast<std::size_t>(d.width) * d.height * 4;
            if (cache_.committedBytes() + ahead + bytes <= room &&
                pool->submit(d.key, d.request(symbol)))
                ahead += bytes;
        }
        const std::size_t bytes = static_cast<std::size_t>(p.width) * p.height * 4;
        const bool fits = cache_.committedBytes() + ahead + bytes <= room;
        if (const TextureCache::Entry* e = cache_.peek(p.key);
            e && !e->draft && !e->owner.expired()) {
            if (fits) cache_.keepWarmed(p.key);
            continue;
        }
        if (!fits) continue;
        if (pool->known(p.key)) continue;
        if (pool->submit(p.key, p.request(symbol))) ahead += bytes;
    }
    queue_.clear();
}

void Warmer::prefetchTree(RasterPool& pool, const DisplayObject& root, const Stage& stage) {
    const double ps = stage.pixelScale();
    const double outW = stage.screenWidth(), outH = stage.screenHeight();
    const Matrix rootMatrix = stageMatrixBeforeRender(stage);
    // A big frame may be needed before its full raster is done: its draft comes first, and its
    // full raster after every other part, as one bigger than the pool's room waits for the
    // pixels held to be taken and would hold back every part asked for behind it.
    std::vector<std::pair<std::shared_ptr<const Symbol>, FramePlan>> bigOnes;
    eachTreeFrame(root, rootMatrix,
                  [&](const std::shared_ptr<const Symbol>& sym, int f, const Matrix& m) {
                      FramePlan p;
                      if (!FramePlan::make(*sym, f, m, ps, outW, outH, p)) return;
                      if (p.big) {
                          const FramePlan draft = p.draft();
                          pool.submit(draft.key, draft.request(sym));
                          bigOnes.emplace_back(sym, p);
                      } else {
                          pool.submit(p.key, p.request(sym));
                      }
                  });
    for (const auto& [sym, p] : bigOnes) pool.submit(p.key, p.request(sym));
}

void Warmer::warmTree(const DisplayObject& root) {
    // A tree not on stage is taken as placed at the stage's origin, as screens and tasks are.
    Matrix parent = target_.root();
    std::vector<const DisplayObject*> chain;
    for (const Container* c = root.parent(); c; c = c->parent()) chain.push_back(c);
    if (!chain.empty() && dynamic_cast<const Stage*>(chain.back())) {
        chain.pop_back();
        for (auto it = chain.rbegin(); it != chain.rend(); ++it)
            parent = parent * (*it)->localMatrix();
    }
    eachTreeFrame(root, parent,
                  [&](const std::shared_ptr<const Symbol>& sym, int f, const Matrix& m) {
                      warmAt(sym, f, m);
                  });
}

void Warmer::warmSymbol(const Library& library, const std::string& name, double scale) {
    // A new clip of it as a screen would place it at the stage's origin, from its first frame,
    // so its parts are warmed where they will be drawn.
    if (!library.find(name)) return;
    std::unique_ptr<Clip> clip = library.create(name);
    clip->scaleX = clip->scaleY = scale;
    warmTree(*clip);
}

}  // namespace plat
