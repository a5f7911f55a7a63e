#include "platform/render/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

namespace plat {

namespace {

std::uint32_t be16(const unsigned char* p) {
    return (p[0] << 8) | p[1];
}
std::uint32_t be32(const unsigned char* p) {
    return (std::uint32_t(p[0]) << 24) | (p[1] << 16) | (p[2] << 8) | p[3];
}
std::uint32_t le16(const unsigned char* p) {
    return p[0] | (p[1] << 8);
}
std::int32_t le32(const unsigned char* p) {
    return static_cast<std::int32_t>(p[0] | (p[1] << 8) | (p[2] << 16) |
                                     (std::uint32_t(p[3]) << 24));
}

bool sizeOk(long w, long h) {
    return w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide;
}

// Bytes of pixels held by every decoded picture still alive, and by decodes under way.
std::atomic<std::size_t> pixelBytesHeld{0};

// Takes bytes from the budget for a picture about to be decoded; false when they do not fit.
bool reserve(std::size_t bytes) {
    std::size_t held = pixelBytesHeld.load();
    do {
        if (held + bytes > kPictureBytesBudget) return false;
    } while (!pixelBytesHeld.compare_exchange_weak(held, held + bytes));
    return true;
}

void release(std::size_t bytes) {
    pixelBytesHeld -= bytes;
}

// The dimensions a JPEG declares in its first start-of-frame segment.
bool jpegSize(const unsigned char* p, std::size_t n, long& w, long& h) {
    std::size_t i = 2;
    while (i + 4 <= n) {
        if (p[i] != 0xFF) return false;
        unsigned char marker = p[i + 1];
        if (marker == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (marker == 0xD8 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            i += 2;
            continue;
        }
        std::size_t len = be16(p + i + 2);
        if (len < 2) return false;
        bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            if (i + 9 > n) return false;
            h = be16(p + i + 5);
            w = be16(p + i + 7);
            return true;
        }
        i += 2 + len;
    }
    return false;
}

// Every image block of a GIF within the limit: the decoder allocates each block at the size the
// block declares, whatever the screen size in the header says. False for a damaged structure.
// Widens w and h to the largest block, so the budget covers what the decoder will allocate.
bool gifBlocksOk(const unsigned char* p, std::size_t n, long& w, long& h) {
    std::size_t i = 13;
    if (p[10] & 0x80) i += 3u << ((p[10] & 7) + 1);  // global colour table
    auto skipSubBlocks = [&] {
        while (i < n) {
            const std::size_t len = p[i++];
            if (len == 0) return true;
            i += len;
        }
        return false;
    };
    int blocks = 0;
    while (i < n) {
        const unsigned char kind = p[i++];
        if (kind == 0x3B) break;  // trailer
        if (kind == 0x21) {       // extension: label, then sub-blocks
            if (++i > n || !skipSubBlocks()) return false;
            continue;
        }
        if (kind != 0x2C || i + 9 > n) return false;
        const long bw = le16(p + i + 4), bh = le16(p + i + 6);
        if (!sizeOk(bw, bh)) return false;
        w = std::max(w, bw);
        h = std::max(h, bh);
        const unsigned char packed = p[i + 8];
        i += 9;
        if (packed & 0x80) i += 3u << ((packed & 7) + 1);  // local colour table
        if (++i > n || !skipSubBlocks()) return false;     // LZW code size, then the data
        ++blocks;
    }
    return blocks > 0;
}

// Which decoder to use, once the header's claimed size has been checked; nullptr to refuse.
const char* sniff(const std::string& bytes, long& w, long& h) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    if (n >= 24 && std::memcmp(p, "\x89PNG\r\n\x1a\n", 8) == 0 &&
        std::memcmp(p + 12, "IHDR", 4) == 0) {
        w = be32(p + 16), h = be32(p + 20);
        return sizeOk(w, h) ? "PNG" : nullptr;
    }
    if (n >= 4 && p[0] == 0xFF && p[1] == 0xD8 && p[2] == 0xFF) {
        return jpegSize(p, n, w, h) && sizeOk(w, h) ? "JPG" : nullptr;
    }
    if (n >= 13 && (std::memcmp(p, "GIF87a", 6) == 0 || std::memcmp(p, "GIF89a", 6) == 0)) {
        w = le16(p + 6), h = le16(p + 8);
        return sizeOk(w, h) && gifBlocksOk(p, n, w, h) ? "GIF" : nullptr;
    }
    if (n >= 26 && p[0] == 'B' && p[1] == 'M') {
        w = le32(p + 18), h = le32(p + 22);
        if (h < 0) h = -h;  // top-down rows
        return sizeOk(w, h) ? "BMP" : nullptr;
    }
    return nullptr;
}

// A failed decode leaves SDL's error message in storage of the decoding thread, which SDL frees
// by itself only for threads it started: a thread that decoded lets it go as it ends.
struct SdlThreadStorage {
    ~SdlThreadStorage() { SDL_TLSCleanup(); }
};
thread_local SdlThreadStorage sdlThreadStorage;

}  // namespace

std::shared_ptr<PixelImage> decodePicture(const std::string& bytes) {
    (void)&sdlThreadStorage;
    // SDL_image sets its decoders up on first use without a lock; doing it once here, under the
    // language's guarded static, keeps decodes on several threads from racing over it.
    static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    (void)decoders;
    long w = 0, h = 0;
    const char* type = sniff(bytes, w, h);
    if (!type) return nullptr;
    // The header's size is what the decoder will allocate; it must fit the budget first.
    const std::size_t bytesNeeded = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    if (!reserve(bytesNeeded)) return nullptr;
    struct Reservation {
        std::size_t bytes;
        ~Reservation() {
            if (bytes) release(bytes);
        }
    } reservation{bytesNeeded};

    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    SDL_Surface* raw = IMG_LoadTyped_RW(rw, 1, type);
    if (!raw) return nullptr;
    SDL_Surface* rgba = raw;
    if (raw->format->format != SDL_PIXELFORMAT_RGBA32) {
        rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(raw);
        if (!rgba) return nullptr;
    }
    std::shared_ptr<PixelImage> image;
    const std::size_t bytesDecoded = static_cast<std::size_t>(rgba->w) * rgba->h * 4;
    if (sizeOk(rgba->w, rgba->h) && bytesDecoded <= bytesNeeded) {
        // The pixels keep their share of the budget until the last holder lets them go.
        image = std::shared_ptr<PixelImage>(new PixelImage(), [held = bytesNeeded](PixelImage* p) {
            delete p;
            release(held);
        });
        reservation.bytes = 0;
        image->width = rgba->w;
        image->height = rgba->h;
        image->rgba.resize(bytesDecoded);
        const auto* src = static_cast<const std::uint8_t*>(rgba->pixels);
        for (int y = 0; y < rgba->h; ++y)
            std::memcpy(image->rgba.data() + static_cast<std::size_t>(y) * rgba->w * 4,
                        src + static_cast<std::size_t>(y) * rgba->pitch,
                        static_cast<std::size_t>(rgba->w) * 4);
        image->id = PixelImage::nextId();
    }
    SDL_FreeSurface(rgba);
    return image;
}

}  // namespace plat
