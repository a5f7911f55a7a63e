// Composition cost of a busy screen at 1080 x 1920, against a floor of the same quads drawn with
// bare SDL calls, plus the process's peak memory after composing.
#include <SDL.h>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/library/Library.h"
#include "platform/render/Renderer.h"
#include "platform/render/SvgRasterizer.h"

namespace {

// Every size is fixed at compile time so that the composed scene and its floor draw the same 66
// quads, 6 layers and 60 tokens, and the ratio of their times compares like with like.
constexpr int kWidth = 1080, kHeight = 1920;
constexpr int kLayers = 6, kSmall = 60;
// Full-screen art bleeds well past the 640 x 960 design area, as the game's backgrounds do.
constexpr double kLayerW = 900, kLayerH = 1300, kLayerOX = 130, kLayerOY = 170;
// smallSvg writes 64 into its markup as plain text, so a change here has to be made there too.
constexpr double kSmallSize = 64;

// Only layer 0 ends its gradient fully opaque. The others fade to 0.35, so each of them has to be
// blended over what lies beneath. std::to_string turns 900 into "900.000000", which SVG accepts as
// a number. The circle's centre moves down 120 units a layer, from 300 to 900, and stays inside
// the 1300 height.
std::string layerSvg(int i) {
    const char* colours[] = {"#ff6fb5", "#7fd8ff", "#ffe066", "#9bff8a", "#c49bff", "#ff9a5c"};
    std::string w = std::to_string(kLayerW), h = std::to_string(kLayerH);
    return "<svg xmlns='http://www.w3.org/2000/svg' width='" + w + "' height='" + h +
           "'><defs><linearGradient id='g' gradientUnits='userSpaceOnUse' x1='0' y1='0' x2='0' "
           "y2='" +
           h + "'><stop offset='0' stop-color='" + colours[i % 6] +
           "'/><stop offset='1' stop-color='#ffffff' stop-opacity='" + (i == 0 ? "1" : "0.35") +
           "'/></linearGradient></defs><rect width='" + w + "' height='" + h +
           "' fill='url(#g)'/><circle cx='450' cy='" + std::to_string(300 + 120 * i) +
           "' r='160' fill='#ffffff' fill-opacity='0.5'/></svg>";
}

std::string smallSvg(int i) {
    const char* colours[] = {"#ff3366", "#33ccff", "#ffcc00", "#66dd44"};
    return "<svg xmlns='http://www.w3.org/2000/svg' width='64' height='64'><circle cx='32' "
           "cy='32' r='30' fill='" +
           std::string(colours[i % 4]) + "' stroke='#402040' stroke-width='4'/></svg>";
}

struct Scene {
    // Members are destroyed in reverse order, so the clips go first, while the stage that was
    // handed their raw pointers and the library that made them still exist. Holding the clips by
    // unique_ptr also keeps their addresses steady as the vector grows.
    plat::Library lib;
    plat::Stage stage;
    std::vector<std::unique_ptr<plat::Clip>> clips;

    Scene() {
        stage.setScreenSize(kWidth, kHeight);
        // The layers must be the first kLayers entries of clips, because Floor tells a layer from
        // a token by its index alone.
        for (int i = 0; i < kLayers; ++i) {
            plat::Symbol s;
            s.name = "layer" + std::to_string(i);
            s.width = kLayerW;
            s.height = kLayerH;
            s.originX = kLayerOX;
            s.originY = kLayerOY;
            s.svg = {layerSvg(i)};
            lib.add(s);
            clips.push_back(lib.create(s.name));
            stage.addChild(clips.back().get());
        }
        for (int i = 0; i < 4; ++i) {
            plat::Symbol s;
            s.name = "token" + std::to_string(i);
            s.width = s.height = kSmallSize;
            s.svg = {smallSvg(i)};
            lib.add(s);
        }
        // Tokens stand eight to a row and take the four symbols in turn. Token 59, for example, is
        // in column 3 of row 7, at x 248 and y 810, and shows token3. The last column starts at
        // 552 and ends at 616, inside the 640 design width.
        for (int i = 0; i < kSmall; ++i) {
            clips.push_back(lib.create("token" + std::to_string(i % 4)));
            plat::Clip& c = *clips.back();
            c.x = 20 + (i % 8) * 76;
            c.y = 40 + (i / 8) * 110;
            stage.addChild(&c);
        }
    }
};

// The same quads with bare SDL: textures of the same sizes and pixels, the same blend, at the
// same places.
struct Floor {
    // The renderer draws into target and the textures belong to the renderer, so they are made in
    // that order and released in the opposite one. places and which run parallel, with one entry
    // for each clip in drawing order.
    SDL_Surface* target = nullptr;
    SDL_Renderer* renderer = nullptr;
    std::vector<SDL_Texture*> textures;
    std::vector<SDL_FRect> places;
    std::vector<int> which;

    explicit Floor(const Scene& scene) {
        target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer = SDL_CreateSoftwareRenderer(target);
        const double ps = scene.stage.pixelScale();
        // Each picture is rasterised at its final pixel size, so the copies in draw need no
        // scaling. At a scale of 1.5, a 64-unit token would become 96 pixels square.
        // SDL_UpdateTexture copies the pixels, which is why both surfaces can be freed straight
        // away.
        auto make = [&](const std::string& svg, double w, double h) {
            int pw = static_cast<int>(std::lround(w * ps)),
                ph = static_cast<int>(std::lround(h * ps));
            SDL_Surface* raw = plat::SvgRasterizer::rasterize(svg, pw, ph);
            SDL_Surface* argb = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                               SDL_TEXTUREACCESS_STATIC, pw, ph);
            SDL_UpdateTexture(t, nullptr, argb->pixels, argb->pitch);
            SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
            SDL_FreeSurface(argb);
            SDL_FreeSurface(raw);
            textures.push_back(t);
        };
        // The order of these calls fixes the texture indices: layers take 0 to 5 and tokens 6 to
        // 9.
        for (int i = 0; i < kLayers; ++i) make(layerSvg(i), kLayerW, kLayerH);
        for (int i = 0; i < 4; ++i) make(smallSvg(i), kSmallSize, kSmallSize);
        for (std::size_t i = 0; i < scene.clips.size(); ++i) {
            const plat::Clip& c = *scene.clips[i];
            // Clip 6, the first token, gets texture 6, and clip 65 gets 6 + 59 % 4 = 9, the same
            // cycle of four that Scene used.
            int t = i < kLayers ? static_cast<int>(i) : kLayers + static_cast<int>(i - kLayers) % 4;
            int tw = 0, th = 0;
            SDL_QueryTexture(textures[t], nullptr, nullptr, &tw, &th);
            // The origin is taken off in design units before the conversion, so a clip at x 0 with
            // an originX of 130 has its left edge at design x -130.
            plat::Point p =
                scene.stage.designToPixel(c.x - c.symbol().originX, c.y - c.symbol().originY);
            places.push_back({static_cast<float>(p.x), static_cast<float>(p.y),
                              static_cast<float>(tw), static_cast<float>(th)});
            which.push_back(t);
        }
    }
    ~Floor() {
        for (SDL_Texture* t : textures) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(target);
    }
    void draw() {
        SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
        SDL_RenderClear(renderer);
        for (std::size_t i = 0; i < places.size(); ++i) {
            SDL_SetTextureAlphaMod(textures[which[i]], 255);
            SDL_RenderCopyF(renderer, textures[which[i]], nullptr, &places[i]);
        }
        // SDL may queue render commands. Without the flush, the timed span could end before the
        // quads were drawn.
        SDL_RenderFlush(renderer);
    }
};

// This is a high-water mark for the whole process and never falls, so the moment of the call
// decides what it covers.
double peakMiB() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_maxrss) / 1024.0;  // Linux reports kilobytes
}

void BM_Composition(benchmark::State& state) {
    using clock = std::chrono::steady_clock;
    Scene scene;
    auto renderer = plat::Renderer::createHeadless(kWidth, kHeight);
    auto t0 = clock::now();
    renderer->render(scene.stage);  // rasterises every symbol once
    const double coldMs = std::chrono::duration<double, std::milli>(clock::now() - t0).count();
    renderer->render(scene.stage);
    // Taken once, before any floor's own copies of the textures ever existed (the benchmark
    // body runs more than once), so the figure is the renderer's alone.
    static const double peakAfterCompose = peakMiB();
    Floor floor(scene);

    double composeTotal = 0, floorTotal = 0;
    // Both versions are timed back to back in every round, so a change in the machine's load
    // touches both. Only the composed time is handed to the benchmark as the iteration's time.
    for (auto _ : state) {
        auto a = clock::now();
        renderer->render(scene.stage);
        auto b = clock::now();
        floor.draw();
        auto c = clock::now();
        double compose = std::chrono::duration<double>(b - a).count();
        composeTotal += compose;
        floorTotal += std::chrono::duration<double>(c - b).count();
        state.SetIterationTime(compose);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["compose_ms"] = composeTotal / n * 1000.0;
    state.counters["floor_ms"] = floorTotal / n * 1000.0;
    // Dividing the totals gives the same result as dividing the means: 12 ms against 8 ms is 1.5.
    state.counters["ratio"] = floorTotal > 0 ? composeTotal / floorTotal : 0;
    state.counters["cold_frame_ms"] = coldMs;
    state.counters["quads"] = static_cast<double>(renderer->stats().draws);
    state.counters["cache_MiB"] =
        static_cast<double>(renderer->cache().bytes()) / (1024.0 * 1024.0);
    state.counters["peak_rss_MiB"] = peakAfterCompose;
}
// The two seconds are counted in manual time, which leaves out the floor's drawing, so the run
// lasts longer than that on the clock.
BENCHMARK(BM_Composition)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
