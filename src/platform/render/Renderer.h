#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <future>
#include <memory>
#include <string>

#include "platform/Geometry.h"
#include "platform/render/DimmedScene.h"
#include "platform/render/FramePlan.h"
#include "platform/render/RasterScheduler.h"
#include "platform/render/RenderStats.h"
#include "platform/render/RenderTarget.h"
#include "platform/render/TextPainter.h"
#include "platform/render/TextureCache.h"
#include "platform/render/Warmer.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace plat {

class Container;
class DisplayObject;
class Library;
class Picture;
class RasterPool;
class Stage;
class TextField;
struct Symbol;

// Composes a stage with SDL2's renderer. Symbol frames are rasterised from their SVG once per
// scale bucket, text once per field content and size, pictures once per image; the textures
// live in a byte-bounded cache. Everything on the tree is drawn, including what lies beyond the
// design area, because full-screen art bleeds into the letterbox on purpose. The renderer walks
// the tree and draws; when frames are rasterised is its RasterScheduler's part, what is made
// ahead its Warmer's, and text its TextPainter's.
class Renderer {
  public:
    // For a window: accelerated when the system offers it, else software. nullptr on failure.
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window, bool vsync = false);
    // The same on a thread of its own, returning at once: the graphics driver takes tens of
    // milliseconds to load and start, which the game can spend setting up. Until the renderer
    // is taken, nothing may touch the window (its events included); it then draws on the
    // taking thread.
    // The future holds a std::runtime_error with SDL's reason when there is no renderer.
    static std::future<std::unique_ptr<Renderer>> startForWindow(SDL_Window* window);
    // Without any window or video subsystem: a software renderer on a widthPx x heightPx
    // RGBA surface, which is then the frame. nullptr on failure.
    static std::unique_ptr<Renderer> createHeadless(int widthPx, int heightPx);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void setBackground(std::uint32_t rgb) { background_ = rgb; }
    std::uint32_t background() const { return background_; }

    // Clears to the background and draws the whole tree. Does not present.
    void render(const Stage& stage);
    // With drafts allowed, a large frame seen for the first time is rasterised quickly at half
    // resolution and refined in a later frame (one refinement a frame), so a screen's first
    // frame appears without waiting for every big drawing. Screenshots render without drafts.
    void setDraftsAllowed(bool allowed) { scheduler_.setDraftsAllowed(allowed); }
    // With a pool, warming and the refinement of drafts happen on its worker threads; what they
    // finish is made into textures a few at a time at the start of each render. Without one,
    // everything is rasterised in place (headless runs, for repeatable screenshots).
    void setRasterPool(RasterPool* pool) { scheduler_.setPool(pool); }
    RasterPool* rasterPool() const { return scheduler_.pool(); }
    // Shows the composed frame in the window (no-op headless).
    void present();
    // Writes the last composed frame as PNG. In a window, call it before present().
    bool saveScreenshot(const std::string& path);

    // Pre-rasterises one frame of a symbol at an object scale (1 = drawn at its own size on
    // the stage), so the first screen that shows it does not pay for it: queued on the pool
    // when there is one, else done at once. Stops once the cache (or the pool's budget) is full.
    void warm(const std::shared_ptr<const Symbol>& symbol, int frame, double scale = 1.0);
    // Every distinct frame of a library symbol and of the clips it places.
    void warmSymbol(const Library& library, const std::string& name, double scale = 1.0);
    // Every distinct frame of every clip in a display tree, each at the scale it is drawn at
    // below the tree's root (the root itself drawn at `scale` times its own size).
    void warmTree(const DisplayObject& root);
    // The same before any renderer exists (the first frame's art, while the window's renderer
    // is being made): queues the tree's frames on the pool as the stage will show them.
    static void prefetchTree(RasterPool& pool, const DisplayObject& root, const Stage& stage);
    // Its text, painted on the thread that will draw it; the renderer's next frame takes it.
    static TextPainter::Ahead paintTextAhead(const DisplayObject& root, const Stage& stage);
    void adoptText(TextPainter::Ahead ahead) { text_.adopt(std::move(ahead)); }

    // Output pixels per stage pixel in the last render: 1 headless, more on a HiDPI or enlarged
    // window.
    double outputScale() const { return target_.outputScale(); }
    int outputWidth() const;
    int outputHeight() const;
    bool isHeadless() const { return surface_ != nullptr; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }  // the headless frame, else nullptr
    TextureCache& cache() { return *cache_; }
    const TextureCache& cache() const { return *cache_; }

    using Stats = RenderStats;
    const Stats& stats() const { return stats_; }

    // The texture scale for an object drawn at objectScale times its own size on a stage of
    // pixelScale: objectScale is rounded to eighth-octave steps, so a scale animation
    // rasterises a handful of times, and scale 1 maps to pixelScale exactly.
    static double bucketScale(double pixelScale, double objectScale) {
        return FramePlan::bucketScale(pixelScale, objectScale);
    }

    // How many renders in a row overlays that appear when ready (DisplayObject::showWhenReady)
    // may be held back waiting for their art.
    static constexpr int kMaxHeldFrames = RasterScheduler::kMaxHeldFrames;

  private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface);

    void drawObject(const DisplayObject& obj, const Matrix& m, double alpha);
    void drawChildren(const Container& c, const Matrix& m, double alpha);
    void drawText(const TextField& field, const Matrix& m, double alpha);
    void drawPicture(const Picture& picture, const Matrix& m, double alpha);
    void blit(const TextureCache::Entry& e, const Matrix& m, double alpha,
              const Rect* clipLocal = nullptr);

    // The topmost dimmer the walk will reach, or nullptr.
    static const DisplayObject* topDimmer(const Container& c, const DisplayObject* found);
    // Called once the walk has drawn the dimmer: what was collected beneath it goes on screen.
    void closeBeneath();

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned, headless only
    RenderTarget target_;
    std::unique_ptr<TextureCache> cache_;
    Stats stats_;
    // The parts, by job: when frames are rasterised, what is made ahead, and text.
    RasterScheduler scheduler_;
    Warmer warmer_;
    TextPainter text_;
    std::uint32_t background_ = 0x000000;
    // The topmost dimmer until the walk has drawn it: meanwhile its copies go to dimmed_ to be
    // composed once.
    const DisplayObject* dimmer_ = nullptr;
    DimmedScene dimmed_{renderer_, stats_};
    SDL_Rect clip_{};
    bool banded_ = false;
};

}  // namespace plat
