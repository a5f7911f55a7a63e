#include "platform/render/TextureCache.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace plat {

namespace {
// Text nobody drew for this many frames belongs to a field that is gone or hidden; a hidden one
// simply renders its text again when it comes back.
constexpr std::uint64_t kTextIdleFrames = 50;
constexpr std::uint64_t kSweepEvery = 50;
}  // namespace

std::size_t TextureCache::KeyHash::operator()(const Key& k) const {
    std::size_t h = std::hash<const void*>()(k.ptr);
    auto mix = [&h](std::uint64_t v) {
        h ^= std::hash<std::uint64_t>()(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    };
    mix(static_cast<std::uint64_t>(k.kind));
    mix(k.a);
    mix(k.b);
    return h;
}

TextureCache::TextureCache(std::size_t budgetBytes) : budget_(budgetBytes) {}

std::size_t TextureCache::budgetFor(int width, int height) {
    const std::size_t screen = static_cast<std::size_t>(std::max(width, 0)) *
                               static_cast<std::size_t>(std::max(height, 0)) * 4;
    return 24u * 1024 * 1024 + 2 * screen;
}

TextureCache::~TextureCache() {
    clear();
}

TextureCache::Entry* TextureCache::find(const Key& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return nullptr;
    Slot& slot = it->second;
    if (slot.lru != lru_.begin()) lru_.splice(lru_.begin(), lru_, slot.lru);
    if (slot.entry.lastFrame != frame_) frameBytes_ += slot.entry.bytes;
    if (slot.entry.warmed) {
        slot.entry.warmed = false;
        warmedBytes_ -= slot.entry.bytes;
    }
    slot.entry.lastFrame = frame_;
    return &slot.entry;
}

const TextureCache::Entry* TextureCache::peek(const Key& key) const {
    auto it = map_.find(key);
    return it == map_.end() ? nullptr : &it->second.entry;
}

TextureCache::Entry& TextureCache::insert(const Key& key, Entry entry) {
    erase(key);
    // A warmed entry was never drawn; it stands first in line but not as this frame's.
    entry.lastFrame = entry.warmed ? 0 : frame_;
    if (entry.warmed)
        warmedBytes_ += entry.bytes;
    else
        frameBytes_ += entry.bytes;
    lru_.push_front(key);
    bytes_ += entry.bytes;
    auto [it, inserted] = map_.emplace(key, Slot{std::move(entry), lru_.begin()});
    (void)inserted;
    evict();
    return it->second.entry;
}

void TextureCache::erase(const Key& key) {
    auto it = map_.find(key);
    if (it != map_.end()) drop(it);
}

void TextureCache::drop(std::unordered_map<Key, Slot, KeyHash>::iterator it) {
    Slot& slot = it->second;
    if (slot.entry.texture) SDL_DestroyTexture(slot.entry.texture);
    bytes_ -= slot.entry.bytes;
    if (slot.entry.warmed) warmedBytes_ -= slot.entry.bytes;
    if (slot.entry.lastFrame == frame_) frameBytes_ -= slot.entry.bytes;
    lru_.erase(slot.lru);
    map_.erase(it);
}

void TextureCache::clear() {
    while (!map_.empty()) drop(map_.begin());
}

void TextureCache::makeRoom(std::size_t bytes) {
    evict(bytes);
}

void TextureCache::makeRoomForRasters(std::size_t bytes) {
    evict(bytes, true);
}

void TextureCache::evict(std::size_t incoming, bool forRasters) {
    // Oldest first, in four rounds: frames of animations that stopped showing (asked for again
    // ahead of their next showing), whatever else the screen stopped drawing, then what was
    // made ahead and not drawn yet, then what the last frame drew. What this frame drew stays.
    // Everything behind the oldest entry this frame touched is older than the frame, so a
    // round stops there.
    enum Round { Animated, Stale, Warmed, LastFrame };
    for (Round round : {Animated, Stale, Warmed, LastFrame}) {
        for (auto pos = lru_.end(); bytes_ + incoming > budget_ && pos != lru_.begin();) {
            --pos;
            auto it = map_.find(*pos);
            const Entry& e = it->second.entry;
            if (e.lastFrame == frame_) break;
            if (forRasters && (e.warmed || it->first.kind != Kind::Frame)) continue;
            const bool lastFrame = !e.warmed && e.lastFrame + 1 == frame_;
            if (round == Animated && (!e.animated || e.warmed || lastFrame)) continue;
            if (round == Stale && (e.warmed || lastFrame)) continue;
            if (round == Warmed && lastFrame) continue;
            pos = std::next(pos);
            drop(it);
        }
        if (bytes_ + incoming <= budget_) return;
    }
}

void TextureCache::releaseWarmed() {
    for (auto& [key, slot] : map_) {
        if (!slot.entry.warmed) continue;
        slot.entry.warmed = false;
        warmedBytes_ -= slot.entry.bytes;
        lru_.splice(lru_.end(), lru_, slot.lru);
    }
    evict();
}

bool TextureCache::keepWarmed(const Key& key) {
    auto it = map_.find(key);
    if (it == map_.end()) return false;
    Entry& e = it->second.entry;
    if (e.lastFrame == frame_) return false;
    if (!e.warmed) {
        e.warmed = true;
        warmedBytes_ += e.bytes;
    }
    return true;
}

void TextureCache::beginFrame() {
    ++frame_;
    frameBytes_ = 0;
    if (frame_ % kSweepEvery == 0) sweep();
}

void TextureCache::sweep() {
    std::vector<Key> stale;
    for (auto& [key, slot] : map_) {
        const Entry& e = slot.entry;
        bool gone = e.hasOwner && e.owner.expired();
        bool idleText = key.kind == Kind::Text && frame_ - e.lastFrame > kTextIdleFrames;
        if (gone || idleText) stale.push_back(key);
    }
    for (const Key& k : stale) erase(k);
}

void TextureCache::setBudget(std::size_t bytes) {
    budget_ = bytes;
    evict();
}

}  // namespace plat
