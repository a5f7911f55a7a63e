#include <gtest/gtest.h>

#include "platform/render/TextureCache.h"

using plat::TextureCache;

namespace {

TextureCache::Key key(int n) {
    return {TextureCache::Kind::Frame, nullptr, std::uint64_t(n), 0};
}

TextureCache::Entry sized(std::size_t bytes) {
    TextureCache::Entry e;
    e.bytes = bytes;
    return e;
}

TEST(TextureCache, EvictsLeastRecentlyDrawnButNeverWhatTheCurrentFrameDrew) {
    TextureCache cache(300);
    cache.insert(key(1), sized(100));
    cache.insert(key(2), sized(100));
    cache.beginFrame();
    cache.insert(key(3), sized(100));
    ASSERT_NE(cache.find(key(1)), nullptr);  // 1 is now newer than 2
    cache.insert(key(4), sized(100));
    EXPECT_EQ(cache.find(key(2)), nullptr);
    EXPECT_NE(cache.find(key(1)), nullptr);
    EXPECT_EQ(cache.bytes(), 300u);

    // All three were drawn this frame: a fourth overflows the budget rather than evicting them.
    cache.insert(key(5), sized(100));
    EXPECT_EQ(cache.bytes(), 400u);
    cache.beginFrame();
    cache.setBudget(200);
    EXPECT_LE(cache.bytes(), 200u);
    EXPECT_NE(cache.find(key(5)), nullptr);  // newest survive
}

TextureCache::Entry warmed(std::size_t bytes) {
    TextureCache::Entry e = sized(bytes);
    e.warmed = true;
    return e;
}

TEST(TextureCache, ArtMadeAheadOutlivesAnimationFramesButNotTheScreenShown) {
    // One frame drawn per tick, as an animation does: what the screen stopped drawing goes
    // before what was made ahead for the next screen.
    TextureCache cache(300);
    cache.insert(key(0), warmed(100));
    for (int f = 1; f <= 6; ++f) {
        cache.beginFrame();
        cache.insert(key(f), sized(100));
    }
    EXPECT_NE(cache.peek(key(0)), nullptr);
    EXPECT_NE(cache.peek(key(5)), nullptr);  // the last frame's
    EXPECT_EQ(cache.peek(key(4)), nullptr);
    EXPECT_EQ(cache.committedBytes(), 200u);

    // Once the next screen asks for its own, unused art made ahead is first to go; asked
    // again, it is kept.
    cache.releaseWarmed();
    EXPECT_EQ(cache.committedBytes(), 100u);
    cache.beginFrame();
    cache.insert(key(7), sized(100));
    EXPECT_EQ(cache.peek(key(0)), nullptr);
    cache.insert(key(8), warmed(100));
    cache.releaseWarmed();
    EXPECT_TRUE(cache.keepWarmed(key(8)));
    cache.beginFrame();
    cache.insert(key(9), sized(100));
    EXPECT_NE(cache.peek(key(8)), nullptr);

    // What the screen drew in the last frame is worth more than art made ahead.
    TextureCache tight(200);
    tight.insert(key(0), warmed(100));
    tight.beginFrame();
    tight.insert(key(1), sized(100));
    tight.beginFrame();
    tight.insert(key(2), sized(100));
    EXPECT_EQ(tight.peek(key(0)), nullptr);
    EXPECT_NE(tight.peek(key(1)), nullptr);
}

TEST(TextureCache, FramesOfAPlayingAnimationGoBeforeOlderStillArt) {
    // A panel shown a few frames ago outlives the animation frames drawn since: those are
    // made again ahead of their next showing.
    TextureCache cache(300);
    cache.insert(key(0), sized(100));
    for (int f = 1; f <= 4; ++f) {
        cache.beginFrame();
        cache.insert(key(f), sized(100)).animated = true;
    }
    EXPECT_NE(cache.peek(key(0)), nullptr);
    EXPECT_NE(cache.peek(key(3)), nullptr);  // the last frame's
    EXPECT_EQ(cache.peek(key(1)), nullptr);
    EXPECT_EQ(cache.peek(key(2)), nullptr);
}

TEST(TextureCache, RoomForRastersOnTheirWayTakesOnlyFramesTheScreenNoLongerDraws) {
    // The screen left behind: two frames and a text drawn in the last frame; one frame made
    // ahead for the screen to come. The new screen draws frame 4.
    TextureCache cache(500);
    const TextureCache::Key text{TextureCache::Kind::Text, nullptr, 9, 0};
    cache.insert(key(1), sized(100));
    cache.insert(key(2), sized(100));
    cache.insert(text, sized(100));
    cache.insert(key(3), warmed(100));
    cache.beginFrame();
    cache.insert(key(4), sized(100));

    // Nothing on its way, or room enough: nothing goes.
    cache.makeRoomForRasters(0);
    EXPECT_EQ(cache.bytes(), 500u);
    // 250 bytes of rasters coming: both old frames go, the text and what was made ahead stay,
    // even though that leaves the budget short.
    cache.makeRoomForRasters(250);
    EXPECT_EQ(cache.peek(key(1)), nullptr);
    EXPECT_EQ(cache.peek(key(2)), nullptr);
    EXPECT_NE(cache.peek(text), nullptr);
    EXPECT_NE(cache.peek(key(3)), nullptr);
    EXPECT_NE(cache.peek(key(4)), nullptr);

    // Making room for one entry takes anything but this frame's, oldest first.
    cache.makeRoom(400);
    EXPECT_EQ(cache.peek(text), nullptr);
    EXPECT_EQ(cache.peek(key(3)), nullptr);
    EXPECT_NE(cache.peek(key(4)), nullptr);
}

TEST(TextureCache, SweepDropsEntriesWhoseSourceDiedAndIdleText) {
    TextureCache cache;
    auto owner = std::make_shared<int>(1);
    TextureCache::Entry e;
    e.owner = owner;
    e.hasOwner = true;
    cache.insert(key(1), e);
    cache.insert({TextureCache::Kind::Text, nullptr, 0, 0}, TextureCache::Entry{});
    cache.insert(key(2), TextureCache::Entry{});
    owner.reset();
    for (int i = 0; i < 120; ++i) {
        cache.beginFrame();
        cache.find(key(2));
    }
    EXPECT_EQ(cache.find(key(1)), nullptr);
    EXPECT_EQ(cache.find({TextureCache::Kind::Text, nullptr, 0, 0}), nullptr);
    EXPECT_NE(cache.find(key(2)), nullptr);
}

}  // namespace
