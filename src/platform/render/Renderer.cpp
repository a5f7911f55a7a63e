/*
 * Draws a stage's display tree through SDL, into a window or into a surface the renderer owns.
 * Each render sizes the output, places the stage, lets the scheduler prepare art, then walks the
 * tree in child order, multiplying matrices and alpha downward. Clips, pictures and text each
 * obtain a cached texture and end in blit, which cuts, culls and places one quad. While dimmer_ is
 * set, quads are collected in dimmed_ instead of issued; closeBeneath ends that, so the dimmer
 * must be found before the walk starts.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/render/RasterPool.h"
#include "platform/render/WindowFit.h"

namespace plat {

namespace {

// Where a local box lands on screen, as SDL can draw it: a rectangle rotated about its centre,
// mirrored by flips. Nested non-uniform scales with rotation can shear, which SDL cannot draw;
// the shear is dropped and the centre kept exact.
struct Placement {
    // The box before rotation; turning it about its own centre by angle gives the final position.
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

// Sizes this close (in pixels) are the same: a raster made for its placement lands within it.
constexpr double kSameSize = 0.02;

// Splits m into flip, rotation and two scales. Returns false when the box collapses to a line or
// point. Example: a=-2, d=3, b=c=0 has determinant -6, so it becomes a horizontal flip with a=2,
// giving scales 2 and 3 and angle 0.
bool place(const Matrix& m, const Rect& local, Placement& out) {
    double a = m.a, b = m.b, c = m.c, d = m.d;
    int flip = SDL_FLIP_NONE;
    // A negative determinant means mirroring, which no rotation can express, so one axis is
    // negated and handed to SDL as a flip. Choosing the horizontal one when a < 0 keeps a plain
    // left-right mirror at angle 0; a vertical flip would need a half turn as well.
    if (a * d - b * c < 0) {
        if (a < 0) {
            flip = SDL_FLIP_HORIZONTAL;
            a = -a;
            b = -b;
        } else {
            flip = SDL_FLIP_VERTICAL;
            c = -c;
            d = -d;
        }
    }
    double sx = b == 0 ? std::fabs(a) : std::hypot(a, b);
    if (sx == 0) return false;
    // Determinant over sx is the height perpendicular to the x axis, so a sheared box keeps its
    // area. With a=1, b=0, c=0.5, d=2 this gives 2, not the slanted side's 2.06.
    double sy = (a * d - b * c) / sx;
    // Written as a negation so that NaN is refused too.
    if (!(sy > 0)) return false;
    // Unrotated boxes get an exact 0, which blit compares against. A half turn (a and d both
    // negative) has a positive determinant, so it arrives here as a rotation and not as a flip.
    out.angle = (b == 0 && a > 0) ? 0.0 : std::atan2(b, a) * 180.0 / M_PI;
    out.flip = static_cast<SDL_RendererFlip>(flip);
    Point centre = m.apply({local.x + local.width / 2, local.y + local.height / 2});
    double w = sx * local.width, h = sy * local.height;
    out.dst = {static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2),
               static_cast<float>(w), static_cast<float>(h)};
    return true;
}

// Set on the thread that owns SDL's hints, before a window's renderer is made.
void chooseWindowRenderer() {
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
}

// Falls back to the software renderer, without vsync, when no accelerated one can be made; nullptr
// when both fail.
SDL_Renderer* makeForWindow(SDL_Window* window, bool vsync) {
    Uint32 flags =
        SDL_RENDERER_ACCELERATED | (vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : Uint32{0});
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return r;
}

}  // namespace

// Failure gives nullptr here, whereas startForWindow reports it by exception. The null surface
// marks the renderer as a window's.
std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window, bool vsync) {
    if (!window) return nullptr;
    chooseWindowRenderer();
    SDL_Renderer* r = makeForWindow(window, vsync);
    return r ? std::unique_ptr<Renderer>(new Renderer(r, nullptr)) : nullptr;
}

// Makes the renderer on another thread, without vsync. Failure surfaces as a runtime_error from
// the future's get(). The window must outlive the task, and dropping the future blocks until the
// task ends.
std::future<std::unique_ptr<Renderer>> Renderer::startForWindow(SDL_Window* window) {
    chooseWindowRenderer();
    return std::async(std::launch::async, [window] {
        SDL_Renderer* made = window ? makeForWindow(window, false) : nullptr;
        std::unique_ptr<Renderer> r(made ? new Renderer(made, nullptr) : nullptr);
        // Copied before the cleanup below, because SDL keeps its error text per thread.
        const std::string error = r ? "" : SDL_GetError();
        // The context is let go here, so the thread that draws makes it its own.
        if (SDL_GL_GetCurrentContext()) SDL_GL_MakeCurrent(window, nullptr);
        // SDL keeps per-thread state for threads it did not start until told.
        SDL_TLSCleanup();
        // Thrown only now, so that a failed start also lets go of SDL's per-thread state.
        if (!r) throw std::runtime_error(error);
        return r;
    });
}

std::unique_ptr<Renderer> Renderer::createHeadless(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, RenderTarget::textureFormat());
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        // No Renderer exists yet to own the surface, so it is freed here.
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, s));
}

// A surface, when given, is owned from here on, and its presence is what makes the renderer
// headless.
Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer),
      surface_(surface),
      target_(renderer, surface != nullptr),
      cache_(std::make_unique<TextureCache>()),
      scheduler_(target_, *cache_, stats_),
      warmer_(target_, *cache_, scheduler_),
      text_(target_, *cache_, stats_) {
    cache_->setBudget(TextureCache::budgetFor(target_.outW(), target_.outH()));
}

Renderer::~Renderer() {
    dimmed_.drop();
    cache_.reset();  // textures die before their renderer
    SDL_DestroyRenderer(renderer_);
    // Freed last, since the software renderer draws into it.
    if (surface_) SDL_FreeSurface(surface_);
}

int Renderer::outputWidth() const {
    return target_.outputWidth();
}

int Renderer::outputHeight() const {
    return target_.outputHeight();
}

void Renderer::render(const Stage& stage) {
    cache_->beginFrame();
    scheduler_.beginRender();
    stats_.draws = 0;
    target_.readOutputSize();
    const int outW = target_.outW(), outH = target_.outH();
    // background_ is read as 0xRRGGBB: 0x336699 gives 0x33, 0x66, 0x99. Clearing comes before the
    // clip rectangle is set, and the bands take this colour.
    SDL_SetRenderDrawColor(renderer_, (background_ >> 16) & 0xff, (background_ >> 8) & 0xff,
                           background_ & 0xff, 0xff);
    SDL_RenderClear(renderer_);
    // A window resized away from the stage's shape shows the whole picture between bands; the
    // bleed art beyond the stage stays out of the bands.
    Letterbox lb = WindowFit::letterbox(outW, outH, stage.screenWidth(), stage.screenHeight());
    // Half a pixel of slack keeps rounding from counting as a band: a width of 1919.7 on a 1920
    // output is not banded.
    banded_ = lb.width < outW - 0.5 || lb.height < outH - 0.5;
    if (banded_) {
        clip_ = {static_cast<int>(std::lround(lb.x)), static_cast<int>(std::lround(lb.y)),
                 static_cast<int>(std::lround(lb.width)), static_cast<int>(std::lround(lb.height))};
        SDL_RenderSetClipRect(renderer_, &clip_);
    }
    // The stage's offsets are scaled by the letterbox and then moved to its corner: offset 40 at
    // scale 0.5 with lb.x 100 lands at 120.
    double ps = stage.pixelScale() * lb.scale;
    Matrix root{ps, 0, 0, ps, lb.x + stage.offsetX() * lb.scale, lb.y + stage.offsetY() * lb.scale};
    // Must come before prepare, which plans its rasters from the target's scale and root.
    target_.place(stage.pixelScale(), lb.scale, root);
    scheduler_.prepare(stage);
    dimmer_ = topDimmer(stage, nullptr);
    if (!dimmer_) dimmed_.drop();
    dimmed_.begin();
    drawChildren(stage, root, 1.0);
    // A dimmer held back with its overlay: what was collected is simply drawn.
    if (dimmer_) closeBeneath();
    text_.endFrame();
    warmer_.submit();
    scheduler_.endRender();
    if (banded_) SDL_RenderSetClipRect(renderer_, nullptr);
    // SDL may batch draw calls; flushing hands them over now, so a headless surface holds the
    // finished picture without a present.
    SDL_RenderFlush(renderer_);
}

void Renderer::present() {
    if (!surface_) SDL_RenderPresent(renderer_);
}

// For a window, call this after render and before present, since the back buffer's content is not
// dependable once presented. Returns false when the pixels cannot be read or the PNG cannot be
// written.
bool Renderer::saveScreenshot(const std::string& path) {
    if (surface_) {
        SDL_RenderFlush(renderer_);
        return IMG_SavePNG(surface_, path.c_str()) == 0;
    }
    int w = outputWidth(), h = outputHeight();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, RenderTarget::textureFormat());
    if (!shot) return false;
    bool ok = SDL_RenderReadPixels(renderer_, nullptr, RenderTarget::textureFormat(), shot->pixels,
                                   shot->pitch) == 0 &&
              IMG_SavePNG(shot, path.c_str()) == 0;
    SDL_FreeSurface(shot);
    return ok;
}

void Renderer::drawChildren(const Container& c, const Matrix& m, double alpha) {
    for (const DisplayObject* child : c.children()) {
        if (child) drawObject(*child, m, alpha);
    }
}

void Renderer::drawObject(const DisplayObject& obj, const Matrix& parent, double parentAlpha) {
    if (!obj.visible) return;
    // Clamped per object, so an alpha above 1 cannot make up for a faded parent: 0.5 under 0.5
    // gives 0.25.
    double alpha = parentAlpha * std::clamp(obj.alpha, 0.0, 1.0);
    if (alpha <= 0) return;  // alpha multiplies down, so nothing below can show
    // Asked after the visibility and alpha tests because asking counts the overlay as shown.
    if (obj.showWhenReady && !scheduler_.shows(obj)) return;
    Matrix m = parent * obj.localMatrix();
    // Clip is tested before Container because a clip is also a container; the last branch would
    // draw its children but not its own frame, which belongs beneath them.
    if (auto* clip = dynamic_cast<const Clip*>(&obj)) {
        if (const TextureCache::Entry* e = scheduler_.frameOf(*clip, m); e && e->texture)
            blit(*e, m, alpha);
        drawChildren(*clip, m, alpha);
    } else if (auto* text = dynamic_cast<const TextField*>(&obj)) {
        drawText(*text, m, alpha);
    } else if (auto* picture = dynamic_cast<const Picture*>(&obj)) {
        drawPicture(*picture, m, alpha);
    } else if (auto* container = dynamic_cast<const Container*>(&obj)) {
        drawChildren(*container, m, alpha);
    }
    // Closed after the subtree is drawn, so the dimmer's own quads are collected along with
    // everything beneath it.
    if (&obj == dimmer_) closeBeneath();
}

void Renderer::closeBeneath() {
    dimmer_ = nullptr;
    // clip_ is refreshed only in banded renders, so it is passed only then; otherwise it may hold
    // an older rectangle.
    dimmed_.close(target_.outW(), target_.outH(), background_, banded_ ? &clip_ : nullptr);
}

// Returns the last visible dimmer in drawing order, carrying the best so far through the
// recursion: of a dimmer A followed by a container holding dimmer C, C wins. Hidden subtrees are
// skipped as drawObject skips them, since a dimmer never reached would not close the collection in
// its place.
const DisplayObject* Renderer::topDimmer(const Container& c, const DisplayObject* found) {
    for (const DisplayObject* child : c.children()) {
        if (!child || !child->visible || !(child->alpha > 0)) continue;
        if (child->dimmer) found = child;
        if (auto* inner = dynamic_cast<const Container*>(child)) found = topDimmer(*inner, found);
    }
    return found;
}

void Renderer::drawPicture(const Picture& picture, const Matrix& m, double alpha) {
    const auto& image = picture.image();
    if (!image || image->width <= 0 || image->height <= 0) return;
    // The surface made below reads width * height * 4 bytes straight from this buffer, so a
    // shorter one is refused: 10 x 10 needs 400. The cast keeps the product out of int range
    // limits.
    if (image->rgba.size() < static_cast<std::size_t>(image->width) * image->height * 4) return;
    TextureCache::Key key{TextureCache::Kind::Picture, nullptr, image->id, 0};
    TextureCache::Entry* e = cache_->find(key);
    if (!e) {
        TextureCache::Entry fresh;
        fresh.owner = image;
        fresh.hasOwner = true;
        fresh.local = {0, 0, static_cast<double>(image->width), static_cast<double>(image->height)};
        if (image->width <= target_.maxTextureSide() && image->height <= target_.maxTextureSide()) {
            // Borrows the image's pixels without copying. The const_cast holds only because
            // makeTexture gets scratch = false; true would let it swap red and blue inside the
            // shared image.
            SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<std::uint8_t*>(image->rgba.data()), image->width, image->height, 32,
                image->width * 4, SDL_PIXELFORMAT_RGBA32);
            fresh.texture = target_.makeTexture(view, false);
            if (view) SDL_FreeSurface(view);
        }
        if (fresh.texture) {
            fresh.width = image->width;
            fresh.height = image->height;
            fresh.bytes = static_cast<std::size_t>(image->width) * image->height * 4;
        }
        ++stats_.pictureUploads;
        // Stored even without a texture, so an oversized picture is found on later lookups and
        // simply not drawn, instead of being tried again.
        e = &cache_->insert(key, std::move(fresh));
    }
    if (e->texture) blit(*e, m, alpha);
}

void Renderer::drawText(const TextField& field, const Matrix& m, double alpha) {
    const TextureCache::Entry* e = text_.texture(field, m);
    if (!e) return;
    // The laid-out lines already carry the scroll; the box stays put and cuts them.
    if (field.clipToBox) {
        Rect box = field.textBox();
        blit(*e, m, alpha, &box);
    } else {
        blit(*e, m, alpha);
    }
}

// Draws the part of a texture inside clipLocal, or all of it when null. clipLocal is in the same
// local units as e.local.
void Renderer::blit(const TextureCache::Entry& e, const Matrix& m, double alpha,
                    const Rect* clipLocal) {
    Rect local = e.local;
    SDL_Rect src{0, 0, e.width, e.height};
    if (clipLocal) {
        double l = std::max(local.x, clipLocal->x), t = std::max(local.y, clipLocal->y);
        double r = std::min(local.right(), clipLocal->right());
        double b = std::min(local.bottom(), clipLocal->bottom());
        if (r <= l || b <= t) return;
        // Texels per local unit. With 200 texels over 100 units kx is 2, so a cut at 10.3 falls on
        // texel 20.6 and rounds to 21.
        double kx = e.width / local.width, ky = e.height / local.height;
        int x0 = std::clamp(static_cast<int>(std::lround((l - local.x) * kx)), 0, e.width);
        int y0 = std::clamp(static_cast<int>(std::lround((t - local.y) * ky)), 0, e.height);
        int x1 = std::clamp(static_cast<int>(std::lround((r - local.x) * kx)), 0, e.width);
        int y1 = std::clamp(static_cast<int>(std::lround((b - local.y) * ky)), 0, e.height);
        if (x1 <= x0 || y1 <= y0) return;
        src = {x0, y0, x1 - x0, y1 - y0};
        // Worked back from the rounded texels (21 / 2 = 10.5, not 10.3), so source and destination
        // cover the same area and the cut does not stretch the picture.
        local = {local.x + x0 / kx, local.y + y0 / ky, (x1 - x0) / kx, (y1 - y0) / ky};
    }
    // Off-screen quads cost the software renderer a rotation each; skip them.
    Rect onScreen = m.mapRect(local);
    if (onScreen.right() < 0 || onScreen.bottom() < 0 || onScreen.x > target_.outW() ||
        onScreen.y > target_.outH())
        return;
    Placement p;
    if (!place(m, local, p)) return;
    // Opacity that rounds to zero draws nothing: 0.001 gives 0, while 0.002 gives 1.
    int a = static_cast<int>(std::lround(alpha * 255));
    if (a <= 0) return;
    // A copy at its texture's own size moves to the nearest whole pixel (half a pixel at most)
    // and lands texel on pixel.
    const bool exact = target_.samplesWholePixels() && p.angle == 0 &&
                       std::fabs(p.dst.w - src.w) < kSameSize &&
                       std::fabs(p.dst.h - src.h) < kSameSize;
    if (exact)
        p.dst = {std::round(p.dst.x), std::round(p.dst.y), static_cast<float>(src.w),
                 static_cast<float>(src.h)};
    DimmedScene::Copy c{
        e.texture, 0, src, p.dst, p.angle, p.flip, static_cast<std::uint8_t>(std::min(a, 255)),
        exact};
    if (dimmer_)
        dimmed_.collect(c);
    else
        dimmed_.issue(c);
}

void Renderer::warm(const std::shared_ptr<const Symbol>& symbol, int frame, double scale) {
    warmer_.warm(symbol, frame, scale);
}

void Renderer::warmSymbol(const Library& library, const std::string& name, double scale) {
    warmer_.warmSymbol(library, name, scale);
}

void Renderer::warmTree(const DisplayObject& root) {
    warmer_.warmTree(root);
}

// Uses Warmer's static function, so pool and stage come from the caller and not from this
// renderer's last render.
void Renderer::prefetchTree(RasterPool& pool, const DisplayObject& root, const Stage& stage) {
    Warmer::prefetchTree(pool, root, stage);
}

TextPainter::Ahead Renderer::paintTextAhead(const DisplayObject& root, const Stage& stage) {
    return TextPainter::paintAhead(root, stage);
}

}  // namespace plat
