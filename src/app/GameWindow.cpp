#include "app/GameWindow.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>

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

struct Borders {
    int top = 0, left = 0, bottom = 0, right = 0;
    int width() const { return left + right; }
    int height() const { return top + bottom; }
};

// The largest portrait window whose frame fits inside the usable area.
void fitInside(const SDL_Rect& usable, const Borders& frame, int& w, int& h) {
    plat::WindowFit::windowSize(usable.w - frame.width(), usable.h - frame.height(), w, h);
    w = std::max(w, GameWindow::kMinWidth);
    h = std::max(h, GameWindow::kMinHeight);
}

}  // namespace

SDL_Window* GameWindow::open(int width, int height, std::string& error) {
    const bool fit = width <= 0 || height <= 0;
    const SDL_Rect usable = usableArea(0);
    // Until the window manager says how big its frame is, a title bar's worth of the height is
    // kept free, so the window never opens taller than the usable area with its decorations.
    Borders frame{kUnknownTitleBar, 0, 0, 0};
    if (fit) {
        fitInside(usable, frame, width, height);
    } else {
        width = std::max(width, kMinWidth);
        height = std::max(height, kMinHeight);
    }
    SDL_Window* window =
        SDL_CreateWindow("Tarrowby", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        error = std::string("cannot open a window: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window, kMinWidth, kMinHeight);
    SDL_ShowWindow(window);
    if (fit) {
        // Shown, the window knows its real frame where the system tells it.
        Borders real;
        if (SDL_GetWindowBordersSize(window, &real.top, &real.left, &real.bottom, &real.right) ==
                0 &&
            real.top + real.bottom + real.left + real.right > 0)
            frame = real;
        int w = 0, h = 0;
        fitInside(usable, frame, w, h);
        if (w != width || h != height) SDL_SetWindowSize(window, w, h);
        // Centred in the usable area (clear of panels), its frame included.
        SDL_SetWindowPosition(window, usable.x + frame.left + (usable.w - frame.width() - w) / 2,
                              usable.y + frame.top + (usable.h - frame.height() - h) / 2);
    }
    return window;
}

void GameWindow::setIcon(SDL_Window* window, const std::string& iconFile) {
    if (!window || iconFile.empty()) return;
    // A missing or unreadable icon leaves the system's default one.
    if (SDL_Surface* icon = IMG_Load(iconFile.c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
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
