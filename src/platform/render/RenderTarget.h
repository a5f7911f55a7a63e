#pragma once

#include <cstdint>

#include "platform/Geometry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace plat {

// What a renderer draws into and where the last render placed the stage on it: the SDL
// renderer, how textures are made for it, and the scale and output size that every part of the
// renderer plans its rasters by.
class RenderTarget {
  public:
    // Headless composition keeps one format for every texture; a window's accelerated renderer
    // may take rasters in the rasteriser's byte order.
    RenderTarget(SDL_Renderer* renderer, bool headless);

    // The format of every texture and of the headless frame.
    static std::uint32_t textureFormat();

    int maxTextureSide() const { return maxTextureSide_; }
    // A window's GPU draws a copy that lands texel on pixel fastest sampled without smoothing,
    // which then changes nothing; headless composition blits such copies already.
    bool samplesWholePixels() const { return wholePixels_; }
    // A blending texture of the surface; nullptr on failure. A scratch surface may be
    // rewritten on the way. Frees nothing.
    SDL_Texture* makeTexture(SDL_Surface* surface, bool scratch) const;

    // The output's size now, asked of SDL.
    int outputWidth() const;
    int outputHeight() const;
    // Reads the output's size for the render about to begin.
    void readOutputSize();
    // Where this render puts the stage: its pixels per design unit, the window's letterbox
    // scale on top, and the stage's matrix.
    void place(double pixelScale, double outputScale, const Matrix& root);

    // The output's size as read for the current render.
    int outW() const { return outW_; }
    int outH() const { return outH_; }
    double outputScale() const { return outputScale_; }
    // The stage's matrix in the last render (warming places trees under it).
    const Matrix& root() const { return root_; }
    // Output pixels per design unit in the last render; 1 before the first.
    double drawScale() const { return pixelScale_ > 0 ? pixelScale_ * outputScale_ : 1.0; }
    // The same, except that before the first render the output's size gives it.
    double currentPixelScale() const;

  private:
    SDL_Renderer* renderer_ = nullptr;
    int maxTextureSide_ = 4096;
    bool rastersAsTheyCome_ = false;  // textures may be made in the rasteriser's byte order
    bool wholePixels_ = false;        // copies at their texture's own size snap to whole pixels
    double pixelScale_ = 0;           // of the last rendered stage; 0 before the first
    double outputScale_ = 1;
    int outW_ = 0, outH_ = 0;
    Matrix root_;
};

}  // namespace plat
