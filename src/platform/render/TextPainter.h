#pragma once

#include "platform/Geometry.h"
#include "platform/render/RenderStats.h"
#include "platform/render/TextureCache.h"

namespace plat {

class RenderTarget;
class TextField;

// Turns a text field's laid-out lines into one texture at the size the field is drawn at, made
// again only when its text, layout or drawn size changes.
class TextPainter {
  public:
    TextPainter(const RenderTarget& target, TextureCache& cache, RenderStats& stats);

    // The texture of the field drawn under m; nullptr when it shows nothing.
    const TextureCache::Entry* texture(const TextField& field, const Matrix& m);

  private:
    const RenderTarget& target_;
    TextureCache& cache_;
    RenderStats& stats_;
};

}  // namespace plat
