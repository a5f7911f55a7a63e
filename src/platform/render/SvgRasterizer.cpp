#include "platform/render/SvgRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

namespace plat {

SDL_Surface* SvgRasterizer::rasterize(const std::string& svg, int widthPx, int heightPx) {
    if (svg.empty() || widthPx <= 0 || heightPx <= 0) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, widthPx, heightPx);
    SDL_RWclose(rw);
    return surface;
}

}  // namespace plat
