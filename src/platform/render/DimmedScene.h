#pragma once

#include <SDL_rect.h>

#include <cstdint>
#include <vector>

#include "platform/render/RenderStats.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace plat {

// The scene beneath a dimmer (a still panel over a dimmed screen): the texture copies a render
// makes up to and including the dimmer are collected, composed once into a screen texture and
// put on screen as one copy; next frame only the regions whose copies changed are composed
// again, so a still dimmer costs one copy instead of a blend over every pixel.
class DimmedScene {
  public:
    // One texture copy as SDL is asked for it. Textures never change once made, so a copy is
    // known by its texture's serial (a texture made at a freed one's address gets a new one).
    struct Copy {
        SDL_Texture* texture = nullptr;
        std::uint64_t serial = 0;
        SDL_Rect src{};
        SDL_FRect dst{};
        double angle = 0;
        int flip = 0;
        std::uint8_t alpha = 0;
        // Texel on pixel (its own size, unrotated, at a whole pixel): sampled without smoothing.
        bool exact = false;
        bool operator==(const Copy& o) const;
    };

    DimmedScene(SDL_Renderer* renderer, RenderStats& stats);
    ~DimmedScene();
    DimmedScene(const DimmedScene&) = delete;
    DimmedScene& operator=(const DimmedScene&) = delete;

    // Draws one copy straight.
    void issue(const Copy& c);
    // A render starts collecting.
    void begin();
    void collect(Copy c);
    // Composes what was collected into the w x h output with that background (afresh only where
    // it differs from the last frame's), within clip when there is one, and puts it on screen.
    void close(int w, int h, std::uint32_t background, const SDL_Rect* clip);
    // Forgets the composition (no dimmer on stage any more).
    void drop();

  private:
    std::uint64_t serialOf(SDL_Texture* texture);
    // The regions of the output that changed since the last frame; false when so much changed
    // that the whole is composed again.
    bool changedRegions(std::vector<SDL_Rect>& regions, int w, int h) const;
    // False when there is no texture to compose in.
    bool compose(const std::vector<SDL_Rect>& regions, int w, int h, std::uint32_t background,
                 const SDL_Rect* clip);

    SDL_Renderer* renderer_;
    RenderStats& stats_;
    std::vector<Copy> pending_;
    std::vector<Copy> beneath_;
    SDL_Texture* beneathTexture_ = nullptr;
    bool beneathReady_ = false;
    int beneathW_ = 0, beneathH_ = 0;
    std::uint32_t beneathBackground_ = 0;
    std::uint64_t nextSerial_ = 0;
};

}  // namespace plat
