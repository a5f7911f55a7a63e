// The floor of a windowed cold start: a bare SDL program that opens a window and a renderer the
// way the game does, clears and presents one frame, and exits. The start-up benchmark runs it
// beside the game so the two are measured in the same conditions. Given a number of frames, it
// goes on redrawing one full-screen quad every 40 ms for that many: the floor of an idle screen.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    int w = 540, h = 960;
    if (argc > 1 && std::sscanf(argv[1], "%dx%d", &w, &h) != 2) return 2;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return 1;
    SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                          h, SDL_WINDOW_SHOWN);
    if (!window) return 1;
    SDL_Renderer* r = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (!r) r = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!r) return 1;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
    }
    SDL_SetRenderDrawColor(r, 0xff, 0x7a, 0xb8, 0xff);
    SDL_RenderClear(r);
    SDL_RenderPresent(r);
    if (std::getenv("TARROWBY_REPORT_FIRST_FRAME")) std::fputs("first frame presented\n", stderr);
    const int frames = argc > 2 ? std::atoi(argv[2]) : 0;
    if (frames > 0) {
        SDL_Texture* quad =
            SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!quad) return 1;
        std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h, 0xffff7ab8);
        SDL_UpdateTexture(quad, nullptr, pixels.data(), w * 4);
        auto next = std::chrono::steady_clock::now();
        for (int i = 1; i < frames; ++i) {
            next += std::chrono::milliseconds(40);
            std::this_thread::sleep_until(next);
            while (SDL_PollEvent(&e)) {
            }
            SDL_RenderClear(r);
            SDL_RenderCopy(r, quad, nullptr, nullptr);
            SDL_RenderPresent(r);
        }
        SDL_DestroyTexture(quad);
    }
    SDL_DestroyRenderer(r);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
