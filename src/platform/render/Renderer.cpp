#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Fonts.h"
#include "platform/display/Picture.h"
#include "platform/display/Stage.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/render/RasterPool.h"
#include "platform/render/SvgRasterizer.h"
#include "platform/render/WindowFit.h"

namespace plat {

namespace {

// Every texture is made in the format of the headless frame, so software composition blends
// like with like and takes SDL's fastest blitters.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;
// A rasterised frame is never bigger than this, whatever the zoom: beyond it, it is stretched.
constexpr double kMaxTexturePixels = 12.0 * 1024 * 1024;
constexpr double kMaxObjectScale = 4.0;
constexpr double kMinObjectScale = 1.0 / 64;
constexpr int kMaxTextPixelSize = 400;
// Frames above this many pixels get a half-resolution draft first when drafts are allowed: a
// quarter of the work, so a screen full of new art shows at once and sharpens a few frames on.
constexpr double kDraftPixels = 256.0 * 1024;
// The longest side of a rasterised frame; the same for every renderer, so rasters made before a
// renderer exists (or for another one) have the keys it will look for.
constexpr double kMaxFrameSide = 4096;
// Frames whose raster would cover more pixels than the output are cropped to what it shows,
// when that spares at least this share of the raster.
constexpr double kCropSaving = 0.05;

// Where a local box lands on screen, as SDL can draw it: a rectangle rotated about its centre,
// mirrored by flips. Nested non-uniform scales with rotation can shear, which SDL cannot draw;
// the shear is dropped and the centre kept exact.
struct Placement {
    SDL_FRect dst{};
    double angle = 0;
    SDL_RendererFlip flip = SDL_FLIP_NONE;
};

bool place(const Matrix& m, const Rect& local, Placement& out) {
    double a = m.a, b = m.b, c = m.c, d = m.d;
    int flip = SDL_FLIP_NONE;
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
    double sy = (a * d - b * c) / sx;
    if (!(sy > 0)) return false;
    out.angle = (b == 0 && a > 0) ? 0.0 : std::atan2(b, a) * 180.0 / M_PI;
    out.flip = static_cast<SDL_RendererFlip>(flip);
    Point centre = m.apply({local.x + local.width / 2, local.y + local.height / 2});
    double w = sx * local.width, h = sy * local.height;
    out.dst = {static_cast<float>(centre.x - w / 2), static_cast<float>(centre.y - h / 2),
               static_cast<float>(w), static_cast<float>(h)};
    return true;
}

// How many pixels one local unit covers on screen (the larger axis), from the matrix.
double screenScale(const Matrix& m) {
    double sx = m.b == 0 ? std::fabs(m.a) : std::hypot(m.a, m.b);
    double sy = m.c == 0 ? std::fabs(m.d) : std::hypot(m.c, m.d);
    return std::max(sx, sy);
}

// Frames that share one drawing share one texture: a drawing with no template numbers is the
// same on every frame it covers, and a list of drawings repeats its last.
int drawingFrame(const Symbol& s, int frame) {
    int f = std::clamp(frame, 1, std::max(1, s.frames));
    if (!s.vars.empty() || s.svg.empty()) return f;
    std::size_t i = std::min<std::size_t>(f, s.svg.size()) - 1;
    if (s.svg[i].find("{{") != std::string::npos) return f;
    return static_cast<int>(i) + 1;
}

// A fingerprint of how a field's lines are set: together with its revision and text it tells
// one field from another that was later made at the same address.
std::uint64_t layoutStamp(const TextField& field) {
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

// What the pool is asked to rasterise for a frame's plan.
template <typename Plan>
RasterPool::Request requestOf(const std::shared_ptr<const Symbol>& symbol, const Plan& p) {
    return {symbol, p.frame, p.width, p.height, p.crop, p.local};
}

}  // namespace

double Renderer::bucketScale(double pixelScale, double objectScale) {
    if (!(objectScale > 0) || !(pixelScale > 0)) return 0;
    objectScale = std::clamp(objectScale, kMinObjectScale, kMaxObjectScale);
    long q = std::lround(8.0 * std::log2(objectScale));
    return q == 0 ? pixelScale : pixelScale * std::exp2(static_cast<double>(q) / 8.0);
}

std::unique_ptr<Renderer> Renderer::createForWindow(SDL_Window* window, bool vsync) {
    if (!window) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    Uint32 flags =
        SDL_RENDERER_ACCELERATED | (vsync ? Uint32{SDL_RENDERER_PRESENTVSYNC} : Uint32{0});
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, flags);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return nullptr;
    return std::unique_ptr<Renderer>(new Renderer(r, nullptr));
}

std::unique_ptr<Renderer> Renderer::createHeadless(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return nullptr;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, widthPx, heightPx, 32, kTextureFormat);
    if (!s) return nullptr;
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(s);
    if (!r) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    return std::unique_ptr<Renderer>(new Renderer(r, s));
}

Renderer::Renderer(SDL_Renderer* renderer, SDL_Surface* surface)
    : renderer_(renderer), surface_(surface), cache_(std::make_unique<TextureCache>()) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        int side = std::min(info.max_texture_width > 0 ? info.max_texture_width : 8192,
                            info.max_texture_height > 0 ? info.max_texture_height : 8192);
        maxTextureSide_ = std::min(side, 8192);
        // A window's accelerated renderer that takes the rasteriser's byte order gets it
        // unchanged; headless composition keeps one format for every texture.
        if (!surface_ && (info.flags & SDL_RENDERER_ACCELERATED))
            for (Uint32 i = 0; i < info.num_texture_formats; ++i)
                if (info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888) rastersAsTheyCome_ = true;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    // Room for about five full screens of pixels: the screen shown with the frames of its
    // animations, and what comes next.
    cache_->setBudget(
        std::max<std::size_t>(24u * 1024 * 1024, static_cast<std::size_t>(outW_) * outH_ * 4 * 5));
}

Renderer::~Renderer() {
    cache_.reset();  // textures die before their renderer
    SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

int Renderer::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Renderer::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

double Renderer::currentPixelScale() const {
    if (pixelScale_ > 0) return pixelScale_ * outputScale_;
    return std::min(outputWidth() / Stage::kDesignWidth, outputHeight() / Stage::kDesignHeight);
}

void Renderer::render(const Stage& stage) {
    cache_->beginFrame();
    refinedThisFrame_ = false;
    uploadMs_ = 0;
    uploadFinished();
    stats_.draws = 0;
    pixelScale_ = stage.pixelScale();
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
    SDL_SetRenderDrawColor(renderer_, (background_ >> 16) & 0xff, (background_ >> 8) & 0xff,
                           background_ & 0xff, 0xff);
    SDL_RenderClear(renderer_);
    // A window resized away from the stage's shape shows the whole picture between bands; the
    // bleed art beyond the stage stays out of the bands.
    Letterbox lb = WindowFit::letterbox(outW_, outH_, stage.screenWidth(), stage.screenHeight());
    outputScale_ = lb.scale;
    bool banded = lb.width < outW_ - 0.5 || lb.height < outH_ - 0.5;
    if (banded) {
        SDL_Rect clip{static_cast<int>(std::lround(lb.x)), static_cast<int>(std::lround(lb.y)),
                      static_cast<int>(std::lround(lb.width)),
                      static_cast<int>(std::lround(lb.height))};
        SDL_RenderSetClipRect(renderer_, &clip);
    }
    double ps = pixelScale_ * lb.scale;
    Matrix root{ps, 0, 0, ps, lb.x + stage.offsetX() * lb.scale, lb.y + stage.offsetY() * lb.scale};
    rootMatrix_ = root;
    shownBefore_.swap(shown_);
    shown_.clear();
    held_.clear();
    if (pool_) rasteriseMissing(stage, root);
    drawChildren(stage, root, 1.0);
    submitWarmed();
    // Rasters on their way will become textures: what they will push out goes now, so pixels
    // and textures together stay within the budget where the screen allows.
    if (pool_) cache_->makeRoomForRasters(pool_->pendingBytes());
    if (banded) SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderFlush(renderer_);
}

void Renderer::present() {
    if (!surface_) SDL_RenderPresent(renderer_);
}

bool Renderer::saveScreenshot(const std::string& path) {
    if (surface_) {
        SDL_RenderFlush(renderer_);
        return IMG_SavePNG(surface_, path.c_str()) == 0;
    }
    int w = outputWidth(), h = outputHeight();
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kTextureFormat);
    if (!shot) return false;
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, kTextureFormat, shot->pixels, shot->pitch) == 0 &&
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
    double alpha = parentAlpha * std::clamp(obj.alpha, 0.0, 1.0);
    if (alpha <= 0) return;  // alpha multiplies down, so nothing below can show
    if (obj.showWhenReady) {
        if (held_.contains(&obj)) return;
        shown_.insert(&obj);
    }
    Matrix m = parent * obj.localMatrix();
    if (auto* clip = dynamic_cast<const Clip*>(&obj)) {
        drawFrame(*clip, m, alpha);
        drawChildren(*clip, m, alpha);
    } else if (auto* text = dynamic_cast<const TextField*>(&obj)) {
        drawText(*text, m, alpha);
    } else if (auto* picture = dynamic_cast<const Picture*>(&obj)) {
        drawPicture(*picture, m, alpha);
    } else if (auto* container = dynamic_cast<const Container*>(&obj)) {
        drawChildren(*container, m, alpha);
    }
}

double Renderer::cappedScale(double ts, double width, double height) {
    if (width <= 0 || height <= 0) return ts;
    const double side = kMaxFrameSide;
    ts = std::min({ts, side / width, side / height});
    double pixels = width * height * ts * ts;
    if (pixels > kMaxTexturePixels) ts *= std::sqrt(kMaxTexturePixels / pixels);
    return ts;
}

SDL_Texture* Renderer::makeTexture(SDL_Surface* surface, bool scratch) {
    if (!surface) return nullptr;
    SDL_Surface* converted = surface;
    Uint32 format = kTextureFormat;
    if (rastersAsTheyCome_ && surface->format->format == SDL_PIXELFORMAT_ABGR8888) {
        // The GPU takes the rasteriser's byte order as it is: no pass over the pixels.
        format = SDL_PIXELFORMAT_ABGR8888;
    } else if (scratch && surface->format->format == SDL_PIXELFORMAT_ABGR8888) {
        // Swapping red and blue in place spares a second full-size copy of a big frame.
        for (int y = 0; y < surface->h; ++y) {
            auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) +
                                                  static_cast<std::size_t>(y) * surface->pitch);
            for (int x = 0; x < surface->w; ++x) {
                Uint32 p = row[x];
                row[x] = (p & 0xff00ff00u) | ((p & 0xffu) << 16) | ((p >> 16) & 0xffu);
            }
        }
    } else if (surface->format->format != kTextureFormat) {
        converted = SDL_ConvertSurfaceFormat(surface, kTextureFormat, 0);
        if (!converted) return nullptr;
    }
    SDL_Texture* t =
        SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_STATIC, converted->w, converted->h);
    if (t) {
        SDL_UpdateTexture(t, nullptr, converted->pixels, converted->pitch);
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    if (converted != surface) SDL_FreeSurface(converted);
    return t;
}

bool Renderer::planFrame(const Symbol& s, int frame, const Matrix& m, double ps, double outW,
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

TextureCache::Entry& Renderer::storeFrame(const TextureCache::Key& key,
                                          const std::shared_ptr<const Symbol>& symbol,
                                          const Rect& local, SDL_Surface* raster, int rw, int rh,
                                          bool draft, bool warmed) {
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
        cache_->makeRoom(static_cast<std::size_t>(box.w) * box.h * 4);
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
                e.texture = makeTexture(part, true);
                SDL_FreeSurface(part);
                rw = box.w;
                rh = box.h;
            } else {
                e.local = local;
            }
        }
    }
    if (raster) {
        if (!e.texture) e.texture = makeTexture(raster, true);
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
    return cache_->insert(key, std::move(e));
}

SDL_Surface* Renderer::rasterNow(const std::shared_ptr<const Symbol>& symbol, const FramePlan& p,
                                 int rw, int rh) {
    ++stats_.frameRasters;
    RasterPool::Request q{symbol, p.frame, rw, rh, p.crop, p.local};
    return pool_ ? pool_->rasteriseNow(q) : RasterPool::rasterise(q);
}

TextureCache::Entry* Renderer::frameEntry(const std::shared_ptr<const Symbol>& symbol,
                                          const FramePlan& p) {
    const TextureCache::Key& key = p.key;
    RasterPool::Raster r;
    bool refining = false;
    if (TextureCache::Entry* e = cache_->find(key)) {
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
    const int hw = half.width, hh = half.height;
    if (pool_ && !refining) {
        if (draftsAllowed_ && p.big && !pool_->finished(key) && !pool_->running(key)) {
            // Not ready: the worker makes the full raster while a quick draft stands in, made
            // ahead too where warming asked for one.
            pool_->submit(key, requestOf(symbol, p), true);
            if (pool_->take(half.key, r)) {
                ++stats_.uploads;
                return &storeFrame(key, symbol, p.local, r.surface, r.width, r.height, true);
            }
            return &storeFrame(key, symbol, p.local, rasterNow(symbol, p, hw, hh), hw, hh, true);
        }
        if (pool_->take(key, r)) {
            ++stats_.uploads;
            return &storeFrame(key, symbol, p.local, r.surface, r.width, r.height, false);
        }
    }
    const bool draft = !refining && draftsAllowed_ && p.big && !pool_;
    const int rw = draft ? hw : p.width, rh = draft ? hh : p.height;
    return &storeFrame(key, symbol, p.local, rasterNow(symbol, p, rw, rh), rw, rh, draft);
}

template <class Enter, class Frame>
void Renderer::forEachFrame(const DisplayObject& o, const Matrix& parent, double alpha,
                            Enter&& enter, Frame&& frame) const {
    if (!o.visible) return;
    const double a = alpha * std::clamp(o.alpha, 0.0, 1.0);
    if (a <= 0) return;
    if (!enter(o, parent, alpha)) return;
    const Matrix m = parent * o.localMatrix();
    if (auto* clip = dynamic_cast<const Clip*>(&o)) {
        const Symbol& sym = clip->symbol();
        const double ps = pixelScale_ > 0 ? pixelScale_ * outputScale_ : 1.0;
        FramePlan p;
        if (sym.drawsFrame(clip->currentFrame()) &&
            planFrame(sym, clip->currentFrame(), m, ps, outW_, outH_, p))
            frame(*clip, p, m);
    }
    if (auto* c = dynamic_cast<const Container*>(&o))
        for (const DisplayObject* child : c->children())
            if (child) forEachFrame(*child, m, a, enter, frame);
}

void Renderer::askAhead(const Clip& clip, const Matrix& m) {
    // A playing clip shows its next frame on the next tick: a worker makes it meanwhile, so
    // an animation seen for the first time is not rasterised frame by frame on this thread.
    if (!clip.isPlaying() || clip.totalFrames() < 2) return;
    const Symbol& sym = clip.symbol();
    const int next = clip.currentFrame() % clip.totalFrames() + 1;
    const double ps = pixelScale_ > 0 ? pixelScale_ * outputScale_ : 1.0;
    FramePlan p;
    if (!sym.drawsFrame(next) || !planFrame(sym, next, m, ps, outW_, outH_, p) || p.big) return;
    const TextureCache::Entry* e = cache_->peek(p.key);
    if (e && !e->owner.expired()) return;
    pool_->submit(p.key, requestOf(clip.symbolPtr(), p), true);
}

bool Renderer::lacksArt(const DisplayObject& o, const Matrix& parent, double alpha) {
    // What an animation moves on to while the overlay waits is asked for as it comes, but only
    // what was asked for in an earlier render (or anything, in the first) keeps it waiting: an
    // animated overlay would otherwise never be ready.
    bool lacking = false;
    forEachFrame(
        o, parent, alpha, [](const DisplayObject&, const Matrix&, double) { return true; },
        [&](const Clip& clip, const FramePlan& p, const Matrix& m) {
            askAhead(clip, m);
            // What it will draw counts as drawn, so what it lacks cannot push it out.
            const TextureCache::Entry* e = cache_->find(p.key);
            if ((e && !e->owner.expired()) || pool_->finished(p.key)) return;
            if (askedWhileHeld_.contains(p.key) || heldRun_ == 0) lacking = true;
            if (askedWhileHeld_.insert(p.key).second)
                pool_->submit(p.key, requestOf(clip.symbolPtr(), p), true);
        });
    return lacking;
}

void Renderer::rasteriseMissing(const Stage& stage, const Matrix& root) {
    // The frames this render will need and nothing holds yet, found the way drawing walks the
    // tree. They go to the workers at the head of the queue and are taken back together (this
    // thread works through the queue too), so a screen with many new parts costs a fraction of
    // rasterising them one by one. A big one is taken as its draft, its full raster left to a
    // worker.
    std::vector<std::pair<std::shared_ptr<const Symbol>, FramePlan>> missing;
    auto need = [&](const Clip& clip, const FramePlan& p, const Matrix& m) {
        askAhead(clip, m);
        // Found as drawn: nothing this render draws can be pushed out before it is.
        const TextureCache::Entry* e = cache_->find(p.key);
        const bool absent = !e || e->owner.expired();
        const std::shared_ptr<const Symbol> symbol = clip.symbolPtr();
        if (draftsAllowed_ && p.big) {
            if (absent && pool_->finished(p.key)) {
                missing.emplace_back(symbol, p);  // made ahead: take it
            } else if (absent) {
                pool_->submit(p.key, requestOf(symbol, p), true);
                const FramePlan draft = p.draft();
                if (pool_->submit(draft.key, requestOf(symbol, draft), true))
                    missing.emplace_back(symbol, draft);
            }
        } else if (absent || e->draft) {
            if (pool_->submit(p.key, requestOf(symbol, p), true)) missing.emplace_back(symbol, p);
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
    // Every frame this render draws is known now: what the rasters just asked for will push out
    // goes before they are drawn, not after.
    cache_->makeRoomForRasters(pool_->pendingBytes());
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

bool Renderer::uploadFits(std::size_t bytes) const {
    // Textures made ahead of their use, and full rasters replacing drafts, take a few
    // milliseconds of a frame: one at least, more while their expected cost fits.
    constexpr double kUploadBudgetMs = 6;
    return uploadMs_ == 0 ||
           uploadMs_ + uploadMsPerMb_ * static_cast<double>(bytes) / 1048576.0 <= kUploadBudgetMs;
}

void Renderer::uploadFinished() {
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
            if (const TextureCache::Entry* whole = cache_->peek(frameKey); whole && !whole->draft) {
                if (r.surface) SDL_FreeSurface(r.surface);
                continue;
            }
            ++stats_.uploads;
            storeFrame(frameKey, r.symbol, r.local, r.surface, r.width, r.height, true, true);
            continue;
        }
        const TextureCache::Entry* have = cache_->peek(key);
        if (!r.symbol || (have && !have->draft)) {
            if (r.surface) SDL_FreeSurface(r.surface);
            continue;
        }
        ++stats_.uploads;
        storeFrame(key, r.symbol, r.local, r.surface, r.width, r.height, false, !have);
    }
}

void Renderer::drawFrame(const Clip& clip, const Matrix& m, double alpha) {
    const Symbol& s = clip.symbol();
    if (s.width <= 0 || s.height <= 0 || !s.drawsFrame(clip.currentFrame())) return;
    const double ps = pixelScale_ > 0 ? pixelScale_ * outputScale_ : 1.0;
    FramePlan p;
    if (!planFrame(s, clip.currentFrame(), m, ps, outW_, outH_, p)) return;
    TextureCache::Entry* e = frameEntry(clip.symbolPtr(), p);
    if (!e) return;
    e->animated = clip.isPlaying();
    if (e->texture) blit(*e, m, alpha);
}

void Renderer::drawPicture(const Picture& picture, const Matrix& m, double alpha) {
    const auto& image = picture.image();
    if (!image || image->width <= 0 || image->height <= 0) return;
    if (image->rgba.size() < static_cast<std::size_t>(image->width) * image->height * 4) return;
    TextureCache::Key key{TextureCache::Kind::Picture, nullptr, image->id, 0};
    TextureCache::Entry* e = cache_->find(key);
    if (!e) {
        TextureCache::Entry fresh;
        fresh.owner = image;
        fresh.hasOwner = true;
        fresh.local = {0, 0, static_cast<double>(image->width), static_cast<double>(image->height)};
        if (image->width <= maxTextureSide_ && image->height <= maxTextureSide_) {
            SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(
                const_cast<std::uint8_t*>(image->rgba.data()), image->width, image->height, 32,
                image->width * 4, SDL_PIXELFORMAT_RGBA32);
            fresh.texture = makeTexture(view, false);
            if (view) SDL_FreeSurface(view);
        }
        if (fresh.texture) {
            fresh.width = image->width;
            fresh.height = image->height;
            fresh.bytes = static_cast<std::size_t>(image->width) * image->height * 4;
        }
        ++stats_.pictureUploads;
        e = &cache_->insert(key, std::move(fresh));
    }
    if (e->texture) blit(*e, m, alpha);
}

void Renderer::drawText(const TextField& field, const Matrix& m, double alpha) {
    const auto& lines = field.lines();
    if (lines.empty() || field.text().empty()) return;
    const TextFormat& fmt = field.format();
    if (!(fmt.size > 0)) return;
    double ps = pixelScale_ > 0 ? pixelScale_ * outputScale_ : 1.0;
    double ts = bucketScale(ps, screenScale(m) / ps);
    int pixelSize = std::clamp(static_cast<int>(std::lround(fmt.size * ts)), 0, kMaxTextPixelSize);
    if (pixelSize < 1) return;

    TextureCache::Key key{TextureCache::Kind::Text, &field, 0, 0};
    TextureCache::Entry* e = cache_->find(key);
    const std::uint64_t layout = layoutStamp(field);
    if (!e || e->stampRevision != field.revision() || e->stampSize != pixelSize ||
        e->stampLayout != layout || e->stampText != field.text()) {
        TextureCache::Entry fresh;
        fresh.stampRevision = field.revision();
        fresh.stampLayout = layout;
        fresh.stampSize = pixelSize;
        fresh.stampText = field.text();
        auto* font = static_cast<TTF_Font*>(Fonts::face(fmt.face, pixelSize));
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
        for (const auto& line : lines) {
            if (!font || line.text.empty()) continue;
            SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.text.c_str(), colour);
            if (!s) continue;
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, kTextureFormat, 0);
            SDL_FreeSurface(s);
            if (!argb) continue;
            double r = line.x + argb->w / k, b = line.y + argb->h / k;
            if (pieces.empty()) {
                minX = line.x, minY = line.y, maxX = r, maxY = b;
            } else {
                minX = std::min(minX, line.x), minY = std::min(minY, line.y);
                maxX = std::max(maxX, r), maxY = std::max(maxY, b);
            }
            pieces.push_back({argb, line.x, line.y});
        }
        if (!pieces.empty()) {
            int w = std::max(1, static_cast<int>(std::ceil((maxX - minX) * k)));
            int h = std::max(1, static_cast<int>(std::ceil((maxY - minY) * k)));
            SDL_Surface* all = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, kTextureFormat);
            if (all && w <= maxTextureSide_ && h <= maxTextureSide_) {
                // One colour throughout, so lines merge by coverage alone: no dark fringes
                // where antialiased edges of neighbouring lines meet.
                Uint32 rgb = fmt.color & 0xffffffu;
                auto* dst = static_cast<Uint32*>(all->pixels);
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
                            if (sa > (d >> 24)) d = (sa << 24) | rgb;
                        }
                    }
                }
                fresh.texture = makeTexture(all, true);
                if (fresh.texture) {
                    fresh.width = w;
                    fresh.height = h;
                    fresh.bytes = static_cast<std::size_t>(w) * h * 4;
                    fresh.local = {minX, minY, w / k, h / k};
                }
            }
            if (all) SDL_FreeSurface(all);
            for (const Piece& p : pieces) SDL_FreeSurface(p.surface);
        }
        ++stats_.textRenders;
        e = &cache_->insert(key, std::move(fresh));
    }
    if (!e->texture) return;

    // The laid-out lines already carry the scroll; the box stays put and cuts them.
    if (field.clipToBox) {
        Rect box = field.textBox();
        blit(*e, m, alpha, &box);
    } else {
        blit(*e, m, alpha);
    }
}

void Renderer::blit(const TextureCache::Entry& e, const Matrix& m, double alpha,
                    const Rect* clipLocal) {
    Rect local = e.local;
    SDL_Rect src{0, 0, e.width, e.height};
    if (clipLocal) {
        double l = std::max(local.x, clipLocal->x), t = std::max(local.y, clipLocal->y);
        double r = std::min(local.right(), clipLocal->right());
        double b = std::min(local.bottom(), clipLocal->bottom());
        if (r <= l || b <= t) return;
        double kx = e.width / local.width, ky = e.height / local.height;
        int x0 = std::clamp(static_cast<int>(std::lround((l - local.x) * kx)), 0, e.width);
        int y0 = std::clamp(static_cast<int>(std::lround((t - local.y) * ky)), 0, e.height);
        int x1 = std::clamp(static_cast<int>(std::lround((r - local.x) * kx)), 0, e.width);
        int y1 = std::clamp(static_cast<int>(std::lround((b - local.y) * ky)), 0, e.height);
        if (x1 <= x0 || y1 <= y0) return;
        src = {x0, y0, x1 - x0, y1 - y0};
        local = {local.x + x0 / kx, local.y + y0 / ky, (x1 - x0) / kx, (y1 - y0) / ky};
    }
    // Off-screen quads cost the software renderer a rotation each; skip them.
    Rect onScreen = m.mapRect(local);
    if (onScreen.right() < 0 || onScreen.bottom() < 0 || onScreen.x > outW_ || onScreen.y > outH_)
        return;
    Placement p;
    if (!place(m, local, p)) return;
    int a = static_cast<int>(std::lround(alpha * 255));
    if (a <= 0) return;
    SDL_SetTextureAlphaMod(e.texture, static_cast<Uint8>(std::min(a, 255)));
    if (p.angle == 0 && p.flip == SDL_FLIP_NONE) {
        SDL_RenderCopyF(renderer_, e.texture, &src, &p.dst);
    } else {
        SDL_RenderCopyExF(renderer_, e.texture, &src, &p.dst, p.angle, nullptr, p.flip);
    }
    ++stats_.draws;
}

void Renderer::warm(const std::shared_ptr<const Symbol>& symbol, int frame, double scale) {
    // Drawn at `scale` times its own size with its registration point at the stage's origin.
    const double ps = currentPixelScale();
    warmAt(symbol, frame, Matrix{ps * scale, 0, 0, ps * scale, rootMatrix_.tx, rootMatrix_.ty});
}

void Renderer::warmAt(const std::shared_ptr<const Symbol>& symbol, int frame, const Matrix& m) {
    if (!symbol || symbol->width <= 0 || symbol->height <= 0 || symbol->svg.empty()) return;
    FramePlan p;
    if (!planFrame(*symbol, frame, m, currentPixelScale(), outW_ > 0 ? outW_ : outputWidth(),
                   outH_ > 0 ? outH_ : outputHeight(), p))
        return;
    if (!pool_) {
        const std::size_t bytes = static_cast<std::size_t>(p.width) * p.height * 4;
        if (cache_->committedBytes() + bytes > cache_->budget()) return;
        frameEntry(symbol, p);
        return;
    }
    warmQueue_.emplace_back(symbol, p);
}

void Renderer::submitWarmed() {
    // A screen's requests replace what earlier screens warmed and nobody showed: that stays
    // only where this screen asks for it again. Warming may take the room of older screens,
    // never that of this screen or of what is already warmed and waiting, and it leaves a
    // screen's worth for what the screen needs at once (an overlay opening, a draft refined);
    // the first asked are the first served.
    if (warmQueue_.empty()) return;
    cache_->releaseWarmed();
    std::size_t ahead = pool_ ? pool_->pendingBytes() : 0;
    const std::size_t screen = static_cast<std::size_t>(outW_) * outH_ * 4;
    const std::size_t room = cache_->budget() > screen ? cache_->budget() - screen : 0;
    for (auto& [symbol, p] : warmQueue_) {
        const std::size_t bytes = static_cast<std::size_t>(p.width) * p.height * 4;
        const bool fits = cache_->committedBytes() + ahead + bytes <= room;
        if (const TextureCache::Entry* e = cache_->peek(p.key);
            e && !e->draft && !e->owner.expired()) {
            if (fits) cache_->keepWarmed(p.key);
            continue;
        }
        if (!fits) continue;
        if (pool_->known(p.key)) continue;
        if (pool_->submit(p.key, requestOf(symbol, p))) ahead += bytes;
    }
    warmQueue_.clear();
}

namespace {

// How many distinct drawings a symbol's frames show.
int drawnFrames(const Symbol& sym) {
    int n = 0, last = 0;
    for (int f = 1; f <= sym.frames; ++f) {
        int d = drawingFrame(sym, f);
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
    // The root is warmed even while hidden: a screen's overlay is made ahead of being shown.
    auto visit = [&](auto& self, const DisplayObject& o, const Matrix& parent, int depth) -> void {
        if (depth > 32 || (depth > 0 && !o.visible)) return;
        const Matrix m = parent * o.localMatrix();
        if (auto* clip = dynamic_cast<const Clip*>(&o)) {
            auto sym = clip->symbolPtr();
            if (sym && sym->width > 0 && sym->height > 0 && !sym->svg.empty()) {
                if (!warmsEveryFrame(*sym)) {
                    if (sym->drawsFrame(clip->currentFrame())) fn(sym, clip->currentFrame(), m);
                } else {
                    int last = 0;
                    for (int f = 1; f <= sym->frames; ++f) {
                        int d = drawingFrame(*sym, f);
                        if (d == last || !sym->drawsFrame(f)) continue;
                        last = d;
                        fn(sym, d, m);
                    }
                }
            }
        }
        if (auto* c = dynamic_cast<const Container*>(&o))
            for (const DisplayObject* child : c->children())
                if (child) self(self, *child, m, depth + 1);
    };
    visit(visit, root, rootParent, 0);
}

}  // namespace

void Renderer::prefetchTree(RasterPool& pool, const DisplayObject& root, const Stage& stage) {
    const double ps = stage.pixelScale();
    const double outW = stage.screenWidth(), outH = stage.screenHeight();
    const Matrix rootMatrix{ps, 0, 0, ps, stage.offsetX(), stage.offsetY()};
    eachTreeFrame(root, rootMatrix,
                  [&](const std::shared_ptr<const Symbol>& sym, int f, const Matrix& m) {
                      FramePlan p;
                      if (!planFrame(*sym, f, m, ps, outW, outH, p)) return;
                      if (p.big) {
                          // A big frame may be needed before its full raster is done: its
                          // draft comes first.
                          const FramePlan draft = p.draft();
                          pool.submit(draft.key, requestOf(sym, draft));
                      }
                      pool.submit(p.key, requestOf(sym, p));
                  });
}

void Renderer::warmTree(const DisplayObject& root) {
    // A tree not on stage is taken as placed at the stage's origin, as screens and tasks are.
    Matrix parent = rootMatrix_;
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

void Renderer::warmSymbol(const Library& library, const std::string& name, double scale) {
    // A new clip of it as a screen would place it at the stage's origin, from its first frame,
    // so its parts are warmed where they will be drawn.
    if (!library.find(name)) return;
    std::unique_ptr<Clip> clip = library.create(name);
    clip->scaleX = clip->scaleY = scale;
    warmTree(*clip);
}

}  // namespace plat
