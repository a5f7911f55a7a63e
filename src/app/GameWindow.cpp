/*
 * Opens the SDL window and converts its mouse positions into stage pixels, leaving the size
 * arithmetic to WindowFit. open() works in two passes when no size is given: a first size from the
 * usable area, then a correction for the borders, which can be asked for only once the window
 * exists. No state is kept here; each call works on the window it is handed.
 */
#include "app/GameWindow.h"

#include <SDL.h>
#include <SDL_image.h>

namespace app {

namespace {

// Without a readable usable area the window takes the largest size it may have.
SDL_Rect usableArea(int display) {
    SDL_Rect r{0, 0, plat::WindowFit::kMaxWidth, plat::WindowFit::kMaxHeight};
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(display, &usable) == 0 && usable.w > 0 && usable.h > 0)
        r = usable;
    return r;
}

void setIcon(SDL_Window* window, const std::string& iconFile) {
    if (iconFile.empty()) return;
    // A missing or unreadable icon leaves the system's default one.
    if (SDL_Surface* icon = IMG_Load(iconFile.c_str())) {
        SDL_SetWindowIcon(window, icon);
        // SDL keeps its own copy of the icon, so the surface can go at once.
        SDL_FreeSurface(icon);
    }
}

}  // namespace

SDL_Window* GameWindow::open(int width, int height, const std::string& iconFile,
                             std::string& error) {
    // One missing dimension is enough to have both replaced: 800 by 0 also gets the fitted size.
    const bool fit = width <= 0 || height <= 0;
    SDL_Rect usable = usableArea(0);
    if (fit) plat::WindowFit::windowSize(usable.w, usable.h, width, height);
    SDL_Window* window =
        SDL_CreateWindow("Tarrowby", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    if (fit) {
        // The title bar and frame count against the usable area too, once the system tells them.
        int top = 0, left = 0, bottom = 0, right = 0;
        // When the borders cannot be read or are all zero there is nothing to subtract, and the
        // first size stands.
        if (SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
            (top + bottom > 0 || left + right > 0)) {
            int w = 0, h = 0;
            plat::WindowFit::windowSize(usable.w - left - right, usable.h - top - bottom, w, h);
            if (w != width || h != height) {
                SDL_SetWindowSize(window, w, h);
                // The window was centred for its old size, so it is centred again after the
                // change.
                SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
            }
        }
    }
    SDL_SetWindowMinimumSize(window, 160, 240);
    setIcon(window, iconFile);
    return window;
}

void GameWindow::size(SDL_Window* window, int& w, int& h) {
    w = h = 0;
    if (window) SDL_GetWindowSize(window, &w, &h);
}

plat::Point GameWindow::toStage(SDL_Window* window, double x, double y, int stageW, int stageH) {
    int winW = 0, winH = 0, outW = 0, outH = 0;
    SDL_GetWindowSize(window, &winW, &winH);
    if (SDL_Renderer* r = SDL_GetRenderer(window)) SDL_GetRendererOutputSize(r, &outW, &outH);
    // Fallback for a window without a renderer, or whose renderer gave no usable output size.
    if (outW <= 0 || outH <= 0) SDL_GetWindowSizeInPixels(window, &outW, &outH);
    // With a size unknown the position is returned unscaled, which also keeps the divisions below
    // from dividing by zero.
    if (winW <= 0 || winH <= 0 || outW <= 0 || outH <= 0) return {x, y};
    plat::Letterbox lb = plat::WindowFit::letterbox(outW, outH, stageW, stageH);
    // Points become output pixels before the letterbox is undone, because the letterbox was
    // computed in output pixels. On a 540-point window with 1080 output pixels, x = 270 goes in as
    // 540.
    return lb.toStage(x * outW / winW, y * outH / winH);
}

}  // namespace app
