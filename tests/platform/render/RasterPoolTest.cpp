#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

#include "RenderTestSupport.h"
#include "platform/render/RasterPool.h"

using plat::RasterPool;
using plat::Rect;
using plat::Symbol;

namespace {

// Shapes that would show a seam or a shifted band: a gradient over every row, a circle and a
// translucent rounded bar crossing the band boundaries, antialiased all the way. (A long steep
// straight edge is left out: the rasteriser steps along it in fixed point, so in a whole raster
// it drifts by up to a pixel where each band starts it afresh.)
std::shared_ptr<const Symbol> busyDrawing() {
    auto s = std::make_shared<Symbol>();
    s->name = "busy";
    s->width = 400;
    s->height = 600;
    s->svg = {
        "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 400 600' width='400' "
        "height='600'><defs><linearGradient id='g' gradientUnits='userSpaceOnUse' x1='0' y1='0' "
        "x2='0' y2='600'><stop offset='0' stop-color='#ffd1e5'/><stop offset='1' "
        "stop-color='#3050b0'/></linearGradient></defs><rect width='400' height='600' "
        "fill='url(#g)'/><circle cx='200' cy='300' r='170' fill='#ff6fae' stroke='#b3245f' "
        "stroke-width='9'/><rect x='30' y='280' width='340' height='50' rx='12' fill='#ffe066' "
        "opacity='0.7'/></svg>"};
    return s;
}

// The largest difference of any channel between two rasters of one size.
int largestDifference(SDL_Surface* a, SDL_Surface* b) {
    int worst = 0;
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x) {
            const rendertest::Rgba p = rendertest::pixelAt(a, x, y),
                                   q = rendertest::pixelAt(b, x, y);
            worst = std::max({worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b),
                              std::abs(p.a - q.a)});
        }
    return worst;
}

TEST(RasterPool, BandsAreSharedOnlyForBigRastersAndStayTallEnough) {
    struct Case {
        int width, height;
        unsigned threads;
        int bands;
        bool draft = false;
    } cases[] = {
        {300, 400, 4, 1},        // small: whole
        {1080, 1620, 4, 5},      // a full-screen drawing: every thread and the caller
        {1080, 1620, 0, 1},      // no workers: the caller alone
        {1080, 1620, 15, 6},     // no more bands than its pixels are worth
        {4000, 200, 4, 3},       // wide and short: bands of at least 64 rows
        {360, 650, 4, 4, true},  // a draft a frame waits for: in smaller bands
        {300, 100, 4, 1, true},  // too few rows to share
    };
    for (const Case& c : cases)
        EXPECT_EQ(RasterPool::bandsFor(c.width, c.height, c.threads, c.draft), c.bands)
            << c.width << "x" << c.height << " on " << c.threads;
}

TEST(RasterPool, ABandedRasterMatchesTheWholeOneWholeAndCropped) {
    RasterPool pool(3);
    const auto drawing = busyDrawing();
    const Rect crops[] = {{}, {37.5, 81.25, 300, 450}};
    for (const Rect& crop : crops) {
        RasterPool::Request q{drawing, 1, 720, 1080, crop, {}};
        ASSERT_GT(RasterPool::bandsFor(q.width, q.height, pool.threads()), 1);
        SDL_Surface* whole = RasterPool::rasterise(q);
        SDL_Surface* banded = pool.rasteriseNow(q);
        ASSERT_NE(whole, nullptr);
        ASSERT_NE(banded, nullptr);
        ASSERT_EQ(banded->w, whole->w);
        ASSERT_EQ(banded->h, whole->h);
        // Rounding inside the rasteriser moves an edge by a shade; a band out of place or
        // scaled apart differs by far more.
        EXPECT_LE(largestDifference(whole, banded), 6) << "crop at " << crop.x;
        SDL_FreeSurface(whole);
        SDL_FreeSurface(banded);
    }
}

TEST(RasterPool, BigJobsTakenWhileWorkersShareThemOutAllArrive) {
    // More big jobs than workers, taken at once: the taker runs queued ones itself, helps with
    // the bands of running ones and waits for the rest, and every raster comes back whole.
    RasterPool pool(2);
    const auto drawing = busyDrawing();
    SDL_Surface* expected = RasterPool::rasterise({drawing, 1, 600, 900, {}, {}});
    ASSERT_NE(expected, nullptr);
    std::vector<RasterPool::Key> keys;
    for (int i = 0; i < 6; ++i) {
        keys.push_back({plat::TextureCache::Kind::Frame, drawing.get(), std::uint64_t(i), 0});
        ASSERT_TRUE(pool.submit(keys.back(), {drawing, 1, 600, 900, {}, {}}));
    }
    for (const auto& key : keys) {
        RasterPool::Raster r;
        ASSERT_TRUE(pool.take(key, r));
        ASSERT_NE(r.surface, nullptr);
        EXPECT_LE(largestDifference(expected, r.surface), 6);
        SDL_FreeSurface(r.surface);
    }
    EXPECT_EQ(pool.pendingBytes(), 0u);
    SDL_FreeSurface(expected);
}

TEST(RasterPool, RequestsPastTheBudgetWaitInTheQueueInsteadOfBeingTurnedAway) {
    RasterPool pool(1);
    const auto drawing = busyDrawing();
    const RasterPool::Request q{drawing, 1, 200, 300, {}, {}};
    pool.setBudget(200u * 300 * 4);  // room for one finished raster
    std::vector<RasterPool::Key> keys;
    for (int i = 0; i < 3; ++i) {
        keys.push_back({plat::TextureCache::Kind::Frame, drawing.get(), std::uint64_t(i), 0});
        EXPECT_TRUE(pool.submit(keys.back(), q));
        EXPECT_TRUE(pool.known(keys.back()));
    }
    for (const auto& key : keys) {
        RasterPool::Raster r;
        ASSERT_TRUE(pool.take(key, r));
        EXPECT_NE(r.surface, nullptr);
        SDL_FreeSurface(r.surface);
    }
    EXPECT_EQ(pool.pendingBytes(), 0u);
}

TEST(RasterPool, AnUrgentBigRasterWaitsForThePixelsHeldWhileASmallOneGoesPastTheBudget) {
    RasterPool pool(2);
    const auto drawing = busyDrawing();
    // Big enough to be shared out in bands, so running two side by side gains nothing.
    const RasterPool::Request big{drawing, 1, 800, 1200, {}, {}};
    const RasterPool::Request small{drawing, 1, 100, 150, {}, {}};
    ASSERT_GT(RasterPool::bandsFor(big.width, big.height, pool.threads()), 1);
    ASSERT_EQ(RasterPool::bandsFor(small.width, small.height, pool.threads()), 1);
    pool.setBudget(800u * 1200 * 4);
    auto key = [&](int i) {
        return RasterPool::Key{plat::TextureCache::Kind::Frame, drawing.get(), std::uint64_t(i), 0};
    };
    auto waitFinished = [&](const RasterPool::Key& k) {
        for (int i = 0; i < 1000 && !pool.finished(k); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        return pool.finished(k);
    };
    ASSERT_TRUE(pool.submit(key(0), big, true));
    ASSERT_TRUE(waitFinished(key(0)));  // held, untaken: the budget is full
    ASSERT_TRUE(pool.submit(key(1), big, true));
    ASSERT_TRUE(pool.submit(key(2), small, true));
    EXPECT_TRUE(waitFinished(key(2)));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_FALSE(pool.running(key(1)) || pool.finished(key(1)));
    for (int i : {0, 2, 1}) {
        RasterPool::Raster r;
        ASSERT_TRUE(pool.take(key(i), r));
        EXPECT_NE(r.surface, nullptr);
        SDL_FreeSurface(r.surface);
    }
    EXPECT_EQ(pool.pendingBytes(), 0u);
}

}  // namespace
