#pragma once

#include <string>

#include "platform/Geometry.h"

struct SDL_Surface;

namespace plat {

// Turns SVG text into straight-alpha RGBA pixels with SDL_image's rasteriser. Needs no video
// subsystem, so hit masks and headless renders can use it anywhere.
class SvgRasterizer {
  public:
    // The drawing scaled to fit widthPx x heightPx; nullptr when the text is empty or does not
    // parse. The caller frees the surface.
    static SDL_Surface* rasterize(const std::string& svg, int widthPx, int heightPx);
    // The same drawing showing only the part `box` of its own units: the root element's
    // viewBox, width and height become the box's.
    static std::string crop(const std::string& svg, const Rect& box);
};

}  // namespace plat
