#include "platform/render/RenderTarget.h"

#include <SDL.h>

#include <algorithm>
#include <cstddef>

#include "platform/display/Stage.h"

namespace plat {

namespace {

// Every texture is made in the format of the headless frame, so software composition blends
// like with like and takes SDL's fastest blitters.
constexpr Uint32 kTextureFormat = SDL_PIXELFORMAT_ARGB8888;

}  // namespace

std::uint32_t RenderTarget::textureFormat() {
    return kTextureFormat;
}

RenderTarget::RenderTarget(SDL_Renderer* renderer, bool headless) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        int side = std::min(info.max_texture_width > 0 ? info.max_texture_width : 8192,
                            info.max_texture_height > 0 ? info.max_texture_height : 8192);
        maxTextureSide_ = std::min(side, 8192);
        // A window's accelerated renderer that takes the rasteriser's byte order gets it
        // unchanged; headless composition keeps one format for every texture.
        wholePixels_ = !headless && (info.flags & SDL_RENDERER_ACCELERATED);
        if (wholePixels_)
            for (Uint32 i = 0; i < info.num_texture_formats; ++i)
                if (info.texture_formats[i] == SDL_PIXELFORMAT_ABGR8888) rastersAsTheyCome_ = true;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    readOutputSize();
}

int RenderTarget::outputWidth() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int RenderTarget::outputHeight() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void RenderTarget::readOutputSize() {
    SDL_GetRendererOutputSize(renderer_, &outW_, &outH_);
}

void RenderTarget::place(double pixelScale, double outputScale, const Matrix& root) {
    pixelScale_ = pixelScale;
    outputScale_ = outputScale;
    root_ = root;
}

double RenderTarget::currentPixelScale() const {
    if (pixelScale_ > 0) return pixelScale_ * outputScale_;
    return std::min(outputWidth() / Stage::kDesignWidth, outputHeight() / Stage::kDesignHeight);
}

SDL_Texture* RenderTarget::makeTexture(SDL_Surface* surface, bool scratch) const {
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

}  // namespace plat
