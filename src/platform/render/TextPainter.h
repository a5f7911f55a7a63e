#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Geometry.h"
#include "platform/render/RenderStats.h"
#include "platform/render/TextureCache.h"

struct SDL_Surface;

namespace plat {

class DisplayObject;
class RenderTarget;
class Stage;
class TextField;

// A field's lines painted at one pixel size, before they become a texture.
struct PaintedText {
    std::shared_ptr<SDL_Surface> surface;  // none when nothing shows
    Rect local;                            // the box it covers, in the field's own units
    std::uint64_t revision = 0, layout = 0;
    int pixelSize = 0;
    std::string text;
};

// Turns a text field's laid-out lines into one texture at the size the field is drawn at, made
// again only when its text, layout or drawn size changes.
class TextPainter {
  public:
    TextPainter(const RenderTarget& target, TextureCache& cache, RenderStats& stats);

    // Text painted before its renderer could draw it, by field.
    using Ahead = std::unordered_map<const TextField*, PaintedText>;

    // The texture of the field drawn under m; nullptr when it shows nothing.
    const TextureCache::Entry* texture(const TextField& field, const Matrix& m);

    // Paints the visible fields of a tree on stage before any renderer can draw them (while a
    // window's renderer starts), at the size the stage's first frame draws them. Text is
    // painted on the thread that draws, so this runs there too.
    static Ahead paintAhead(const DisplayObject& root, const Stage& stage);
    // The next frame's fields take their painting from what was painted ahead where it still
    // matches; what it leaves is dropped with the frame.
    void adopt(Ahead ahead) { ahead_ = std::move(ahead); }
    void endFrame() { ahead_.clear(); }

  private:
    static int pixelSizeOf(const TextField& field, double drawScale, const Matrix& m);
    static PaintedText paint(const TextField& field, int pixelSize);

    const RenderTarget& target_;
    TextureCache& cache_;
    RenderStats& stats_;
    Ahead ahead_;
};

}  // namespace plat
