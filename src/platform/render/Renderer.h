#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/Geometry.h"
#include "platform/render/TextureCache.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace plat {

class Clip;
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
// design area, because full-screen art bleeds into the letterbox on purpose.
class Renderer {
  public:
    // For a window: accelerated when the system offers it, else software. nullptr on failure.
    static std::unique_ptr<Renderer> createForWindow(SDL_Window* window, bool vsync = false);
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
    void setDraftsAllowed(bool allowed) { draftsAllowed_ = allowed; }
    // With a pool, warming and the refinement of drafts happen on its worker threads; what they
    // finish is made into textures a few at a time at the start of each render. Without one,
    // everything is rasterised in place (headless runs, for repeatable screenshots).
    void setRasterPool(RasterPool* pool) { pool_ = pool; }
    RasterPool* rasterPool() const { return pool_; }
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

    // Output pixels per stage pixel in the last render: 1 headless, more on a HiDPI or enlarged
    // window.
    double outputScale() const { return outputScale_; }
    int outputWidth() const;
    int outputHeight() const;
    bool isHeadless() const { return surface_ != nullptr; }
    SDL_Renderer* sdlRenderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }  // the headless frame, else nullptr
    TextureCache& cache() { return *cache_; }
    const TextureCache& cache() const { return *cache_; }

    struct Stats {
        std::uint64_t frameRasters = 0;    // symbol frames rasterised while a render waited, ever
        std::uint64_t textRenders = 0;     // text fields rendered to textures, ever
        std::uint64_t pictureUploads = 0;  // pictures turned into textures, ever
        std::uint64_t draws = 0;           // textured quads in the last render
        std::uint64_t uploads = 0;         // worker rasters made into textures, ever
        std::uint64_t heldFrames = 0;      // renders that held back appearing overlays, ever
    };
    const Stats& stats() const { return stats_; }

    // The texture scale for an object drawn at objectScale times its own size on a stage of
    // pixelScale: objectScale is rounded to eighth-octave steps, so a scale animation
    // rasterises a handful of times, and scale 1 maps to pixelScale exactly.
    static double bucketScale(double pixelScale, double objectScale);

    // How many renders in a row overlays that appear when ready (DisplayObject::showWhenReady)
    // may be held back waiting for their art.
    static constexpr int kMaxHeldFrames = 4;

  private:
    Renderer(SDL_Renderer* renderer, SDL_Surface* surface);

    void drawObject(const DisplayObject& obj, const Matrix& m, double alpha);
    void drawChildren(const Container& c, const Matrix& m, double alpha);
    void drawFrame(const Clip& clip, const Matrix& m, double alpha);
    void drawText(const TextField& field, const Matrix& m, double alpha);
    void drawPicture(const Picture& picture, const Matrix& m, double alpha);
    void blit(const TextureCache::Entry& e, const Matrix& m, double alpha,
              const Rect* clipLocal = nullptr);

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
        // The plan of its half-resolution stand-in: the same drawing under the draft key.
        FramePlan draft() const {
            FramePlan d = *this;
            d.key.kind = TextureCache::Kind::Draft;
            d.width = std::max(1, width / 2);
            d.height = std::max(1, height / 2);
            return d;
        }
    };
    static bool planFrame(const Symbol& s, int frame, const Matrix& m, double pixelScale,
                          double outW, double outH, FramePlan& plan);
    TextureCache::Entry* frameEntry(const std::shared_ptr<const Symbol>& symbol,
                                    const FramePlan& plan);
    // A frame's cache entry from a raster of rw x rh pixels; frees the raster.
    TextureCache::Entry& storeFrame(const TextureCache::Key& key,
                                    const std::shared_ptr<const Symbol>& symbol, const Rect& local,
                                    SDL_Surface* raster, int rw, int rh, bool draft,
                                    bool warmed = false);
    SDL_Surface* rasterNow(const std::shared_ptr<const Symbol>& symbol, const FramePlan& plan,
                           int rw, int rh);
    void warmAt(const std::shared_ptr<const Symbol>& symbol, int frame, const Matrix& m);
    // Hands the warm requests held since the last render to the pool, within the budget.
    void submitWarmed();
    // Makes textures of rasters the pool has finished, within a small time budget.
    void uploadFinished();
    // Rasterises, on the pool and all at once, the frames this render needs and lacks.
    void rasteriseMissing(const Stage& stage, const Matrix& root);
    // Calls frame(clip, plan, matrix) for every symbol frame the subtree at o would draw under
    // parent;
    // enter(object, parent, alpha) may keep a subtree out of the walk by returning false.
    template <class Enter, class Frame>
    void forEachFrame(const DisplayObject& o, const Matrix& parent, double alpha, Enter&& enter,
                      Frame&& frame) const;
    // Whether some frame the subtree draws is neither cached nor rasterised yet; asks the pool
    // for what is lacking.
    bool lacksArt(const DisplayObject& o, const Matrix& parent, double alpha);
    // Asks the pool for the frame a playing clip shows next, unless it is cached.
    void askAhead(const Clip& clip, const Matrix& m);
    static double cappedScale(double textureScale, double width, double height);
    double currentPixelScale() const;
    // A blending texture of the surface; nullptr on failure. A scratch surface may be
    // rewritten on the way. Frees nothing.
    SDL_Texture* makeTexture(SDL_Surface* surface, bool scratch);

    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // owned, headless only
    std::unique_ptr<TextureCache> cache_;
    RasterPool* pool_ = nullptr;
    // The stage's matrix in the last render (warming places trees under it).
    Matrix rootMatrix_;
    std::uint32_t background_ = 0x000000;
    double pixelScale_ = 0;  // of the last rendered stage; 0 before the first
    double outputScale_ = 1;
    int maxTextureSide_ = 4096;
    int outW_ = 0, outH_ = 0;  // output size, read once per render
    Stats stats_;
    // Warm requests wait for the next render: a screen asks for them as it enters, while the
    // cache still counts the screen it leaves as drawn.
    std::vector<std::pair<std::shared_ptr<const Symbol>, FramePlan>> warmQueue_;
    bool draftsAllowed_ = false;
    bool rastersAsTheyCome_ = false;  // textures may be made in the rasteriser's byte order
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
    // Whether a texture of this many bytes that could wait still fits this render's uploads.
    bool uploadFits(std::size_t bytes) const;
};

}  // namespace plat
