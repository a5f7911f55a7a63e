#pragma once

#include <cstddef>
#include <memory>
#include <unordered_set>

#include "platform/Geometry.h"
#include "platform/render/FramePlan.h"
#include "platform/render/RenderStats.h"
#include "platform/render/TextureCache.h"

struct SDL_Surface;

namespace plat {

class Clip;
class DisplayObject;
class RasterPool;
class RenderTarget;
class Stage;
struct Symbol;

// Decides when each symbol frame a render draws is rasterised and made into a texture: at once,
// on the pool's workers (asked ahead of need, or all that a render lacks together), or first as
// a half-resolution draft; holds back overlays that appear when ready while their art is made;
// and spreads the uploads of finished rasters over renders.
class RasterScheduler {
  public:
    // How many renders in a row overlays that appear when ready (DisplayObject::showWhenReady)
    // may be held back waiting for their art.
    static constexpr int kMaxHeldFrames = 4;

    RasterScheduler(const RenderTarget& target, TextureCache& cache, RenderStats& stats);

    // See Renderer::setDraftsAllowed and Renderer::setRasterPool.
    void setDraftsAllowed(bool allowed) { draftsAllowed_ = allowed; }
    bool draftsAllowed() const { return draftsAllowed_; }
    void setPool(RasterPool* pool) { pool_ = pool; }
    RasterPool* pool() const { return pool_; }

    // At the start of a render: makes textures of rasters the pool has finished, within a small
    // time budget.
    void beginRender();
    // Once the target has the stage placed: rasterises, on the pool and all at once, the
    // frames this render needs and lacks, and decides which appearing overlays wait.
    void prepare(const Stage& stage);
    // After drawing: what the rasters on their way will push out goes now, so pixels and
    // textures together stay within the budget where the screen allows.
    void endRender();

    // Whether an overlay that appears when ready is drawn in this render (it is then counted
    // as shown).
    bool shows(const DisplayObject& overlay);
    // The texture of the frame a clip shows under m, made if need be; nullptr when it draws
    // nothing there.
    TextureCache::Entry* frameOf(const Clip& clip, const Matrix& m);
    // The texture of a planned frame, made if need be.
    TextureCache::Entry* frameEntry(const std::shared_ptr<const Symbol>& symbol,
                                    const FramePlan& plan);

  private:
    // A frame's cache entry from a raster of rw x rh pixels; frees the raster.
    TextureCache::Entry& storeFrame(const TextureCache::Key& key,
                                    const std::shared_ptr<const Symbol>& symbol, const Rect& local,
                                    SDL_Surface* raster, int rw, int rh, bool draft,
                                    bool warmed = false);
    SDL_Surface* rasterNow(const std::shared_ptr<const Symbol>& symbol, const FramePlan& plan);
    // Makes textures of rasters the pool has finished, within a small time budget.
    void uploadFinished();
    // Rasterises, on the pool and all at once, the frames this render needs and lacks.
    void rasteriseMissing(const Stage& stage, const Matrix& root);
    // Calls frame(clip, plan, matrix) for every symbol frame the subtree at o would draw under
    // parent; enter(object, parent, alpha) may keep a subtree out of the walk by returning
    // false.
    template <class Enter, class Frame>
    void forEachFrame(const DisplayObject& o, const Matrix& parent, double alpha, Enter&& enter,
                      Frame&& frame) const;
    // Whether some frame the subtree draws is neither cached nor rasterised yet; asks the pool
    // for what is lacking.
    bool lacksArt(const DisplayObject& o, const Matrix& parent, double alpha);
    // Asks the pool for the frame a playing clip shows next, unless it is cached.
    void askAhead(const Clip& clip, const Matrix& m);
    // Whether a texture of this many bytes that could wait still fits this render's uploads.
    bool uploadFits(std::size_t bytes) const;

    const RenderTarget& target_;
    TextureCache& cache_;
    RenderStats& stats_;
    RasterPool* pool_ = nullptr;
    bool draftsAllowed_ = false;
    bool refinedThisFrame_ = false;
    // Overlays that appear when ready: those held back in this render, those drawn in it and
    // in the one before, and how many renders in a row have held some back.
    std::unordered_set<const DisplayObject*> held_, shown_, shownBefore_;
    int heldRun_ = 0;
    // The frames asked for while holding them back, since the first render that did.
    std::unordered_set<TextureCache::Key, TextureCache::KeyHash> askedWhileHeld_;
    // Time spent making textures in this render, and what a megabyte has been costing.
    double uploadMs_ = 0;
    double uploadMsPerMb_ = 1.5;
};

}  // namespace plat
