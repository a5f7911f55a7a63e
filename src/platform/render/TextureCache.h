#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/Geometry.h"

struct SDL_Texture;

namespace plat {

// Textures the renderer made once and reuses: symbol frames, text fields and pictures. Bounded
// by bytes; the least recently drawn entry goes first, but nothing drawn in the current frame is
// evicted, so one heavy screen can exceed the budget rather than thrash. Entries made ahead of
// their use (warmed) go only after every other older entry, so a screen's animations cannot
// push out the art of the screens it leads to; they stay so until drawn or until the next
// screen asks for its own (`releaseWarmed`); frames of playing animations go before anything
// else the screen stopped drawing. What the current screen and the warmed entries
// hold together is what warming may not push past the budget.
class TextureCache {
  public:
    static constexpr std::size_t kDefaultBudget = 96u * 1024 * 1024;

    // Draft keys name the half-resolution stand-in of the frame of the same numbers; only the
    // raster pool uses them, the cache keeps a draft under its frame's key.
    enum class Kind : std::uint8_t { Frame, Text, Picture, Draft };
    struct Key {
        Kind kind = Kind::Frame;
        const void* ptr = nullptr;
        std::uint64_t a = 0;
        std::uint64_t b = 0;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        SDL_Texture* texture =
            nullptr;                // nullptr: nothing to draw (remembered so it is not retried)
        int width = 0, height = 0;  // pixels
        Rect local;                 // the box the texture covers, in the object's own units
        std::size_t bytes = 0;
        // What the entry was made from; an expired owner means the entry is stale.
        std::weak_ptr<const void> owner;
        bool hasOwner = false;
        // Text fields: what the texture shows, compared on every use.
        std::uint64_t stampRevision = 0;
        int stampSize = 0;
        std::string stampText;
        std::uint64_t stampLayout = 0;  // where the lines sit and how they are set
        std::uint64_t lastFrame = 0;
        // A quick low-resolution raster standing in until the full one is made.
        bool draft = false;
        // Made ahead of its use and not drawn yet.
        bool warmed = false;
        // Last drawn by a playing clip: the renderer asks for it again ahead of its next
        // showing, so it is the first to go once the animation has moved on.
        bool animated = false;
    };

    explicit TextureCache(std::size_t budgetBytes = kDefaultBudget);
    // The budget for a screen of that many pixels: the screen shown and the one warmed for next,
    // each a screen's worth, and a fixed part for animation frames, text and the smaller parts,
    // whose count does not grow with the screen; so a bigger screen costs less than in
    // proportion.
    static std::size_t budgetFor(int width, int height);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The entry for a key, marked as drawn this frame; nullptr when absent.
    Entry* find(const Key& key);
    // The same without marking it: a look that is not a use.
    const Entry* peek(const Key& key) const;
    // Stores an entry (taking its texture), replacing any under the same key, then evicts down
    // to the budget.
    Entry& insert(const Key& key, Entry entry);
    void erase(const Key& key);
    // Evicts, as insert would, until an entry of `bytes` more fits the budget.
    void makeRoom(std::size_t bytes);
    // The same for rasters on their way, which become symbol frames: only frames this frame
    // has not drawn go, and never what was made ahead.
    void makeRoomForRasters(std::size_t bytes);
    void clear();
    // Every entry made ahead and not drawn yet becomes an ordinary one, first in line to go.
    void releaseWarmed();
    // Marks an entry as made ahead again (when a new request still wants it); false if absent
    // or drawn in this frame.
    bool keepWarmed(const Key& key);

    // Starts a frame; every so often drops entries whose source is gone or, for text, that
    // were not drawn for a while (their fields have most likely died).
    void beginFrame();
    std::uint64_t frame() const { return frame_; }

    void setBudget(std::size_t bytes);
    std::size_t budget() const { return budget_; }
    std::size_t bytes() const { return bytes_; }
    // Bytes drawn in the current frame plus bytes made ahead and not drawn yet.
    std::size_t committedBytes() const { return frameBytes_ + warmedBytes_; }
    std::size_t size() const { return map_.size(); }

  private:
    struct Slot {
        Entry entry;
        std::list<Key>::iterator lru;
    };
    void evict(std::size_t incoming = 0, bool forRasters = false);
    void drop(std::unordered_map<Key, Slot, KeyHash>::iterator it);
    void sweep();

    std::unordered_map<Key, Slot, KeyHash> map_;
    std::list<Key> lru_;  // most recently drawn first
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::size_t frameBytes_ = 0;
    std::size_t warmedBytes_ = 0;
    std::uint64_t frame_ = 1;
};

}  // namespace plat
