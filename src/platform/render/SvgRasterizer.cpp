/*
 * Rasterises SVG text from memory through SDL_image, and crops a drawing by editing only the text
 * of its root tag, so the cropped result is again SVG that can be rasterised.
 */
#include "platform/render/SvgRasterizer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace plat {

SDL_Surface* SvgRasterizer::rasterize(const std::string& svg, int widthPx, int heightPx) {
    if (svg.empty() || widthPx <= 0 || heightPx <= 0) return nullptr;
    // The stream reads svg's bytes in place, so the string must outlive it.
    SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!rw) return nullptr;
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(rw, widthPx, heightPx);
    // The SVG loader leaves the stream open, so it is closed here whether or not a surface came
    // back.
    SDL_RWclose(rw);
    return surface;
}

namespace {

std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.3f", v);
    return buf;
}

// Sets attribute `name` of the tag text to value, adding it when absent; the value may stand
// in either kind of quotes.
void setAttribute(std::string& tag, const std::string& name, const std::string& value) {
    for (const char quote : {'"', '\''}) {
        // The leading space keeps "width" from matching inside "stroke-width".
        const std::string key = " " + name + "=" + quote;
        const std::size_t at = tag.find(key);
        if (at == std::string::npos) continue;
        const std::size_t start = at + key.size();
        const std::size_t end = tag.find(quote, start);
        if (end == std::string::npos) return;
        tag.replace(start, end - start, value);
        return;
    }
    // Index 4 is just past "<svg", which the tag must start with.
    tag.insert(4, " " + name + "=\"" + value + "\"");
}

}  // namespace

std::string SvgRasterizer::crop(const std::string& svg, const Rect& box) {
    const std::size_t open = svg.find("<svg");
    if (open == std::string::npos) return svg;
    const std::size_t close = svg.find('>', open);
    if (close == std::string::npos) return svg;
    // The tag stops before its '>', which the final substr(close) puts back.
    std::string tag = svg.substr(open, close - open);
    setAttribute(
        tag, "viewBox",
        number(box.x) + " " + number(box.y) + " " + number(box.width) + " " + number(box.height));
    // A box 30 wide gives width="30.000", matching the viewBox so the proportions hold.
    setAttribute(tag, "width", number(box.width));
    setAttribute(tag, "height", number(box.height));
    return svg.substr(0, open) + tag + svg.substr(close);
}

}  // namespace plat
