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
