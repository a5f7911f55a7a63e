/*
 * Builds one-rectangle symbols for the render tests and reads back the pixels they produce. The
 * same SVG text serves any size and fill, and the symbol is added to the library before it is
 * looked up.
 */
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Symbol.h"
#include "platform/library/Library.h"

namespace rendertest {

struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// A pixel of any 32-bit surface.
inline Rgba pixelAt(SDL_Surface* s, int x, int y) {
    // The pitch is in bytes and can include padding after a row, so pitch / 4, not the width, is
    // the step between rows.
    Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
    Uint8 r, g, b, a;
    SDL_GetRGBA(p, s->format, &r, &g, &b, &a);
    return {r, g, b, a};
}

inline std::string rectSvg(double w, double h, const std::string& fill) {
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "'><rect width='" + std::to_string(w) + "' height='" +
           std::to_string(h) + "' fill='" + fill + "'/></svg>";
}

// A library symbol of one filled rectangle, its registration point at the top-left.
inline std::shared_ptr<const plat::Symbol> addRect(plat::Library& lib, const std::string& name,
                                                   double w, double h, const std::string& fill) {
    plat::Symbol s;
    s.name = name;
    s.width = w;
    s.height = h;
    s.svg = {rectSvg(w, h, fill)};
    lib.add(s);
    return lib.find(name);
}

}  // namespace rendertest
