#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/render/PictureDecoder.h"

using plat::decodePicture;

namespace {

// SDL_image saves to a path here, so the bytes take a detour through a temporary file named after
// the process and removed afterwards. The surface stays the caller's to free.
std::string pngBytes(SDL_Surface* s) {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("tarrowby-decode-test-" + std::to_string(::getpid()) + ".png"))
                                 .string();
    EXPECT_EQ(IMG_SavePNG(s, path.c_str()), 0);
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::remove(path.c_str());
    return ss.str();
}

TEST(PictureDecoder, PngRoundTripsItsPixels) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    auto* px = static_cast<Uint8*>(s->pixels);
    // A row is 3 pixels of 4 bytes, so byte 13 goes to row 1, offset 1, with value 130. Rows are
    // placed by pitch because a surface may pad them. The largest value, 230, still fits a byte.
    for (int i = 0; i < 3 * 2 * 4; ++i)
        px[(i / 12) * s->pitch + i % 12] = static_cast<Uint8>(i * 10);
    std::string bytes = pngBytes(s);
    SDL_FreeSurface(s);

    auto a = decodePicture(bytes);
    auto b = decodePicture(bytes);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 3);
    EXPECT_EQ(a->height, 2);
    // 3 x 2 pixels of 4 bytes each, packed without row padding.
    ASSERT_EQ(a->rgba.size(), 24u);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(a->rgba[i], i * 10) << i;
    ASSERT_NE(b, nullptr);
    // Two decodes of the same bytes are distinct pictures with their own ids.
    EXPECT_NE(a->id, b->id);
}

// Pictures are decoded on the network's worker thread: a failed decode there must leave nothing
// behind when the thread ends (the sanitizer build checks for leaks at exit).
TEST(PictureDecoder, AFailedDecodeOnAThreadThatEndsLeavesNothingBehind) {
    std::string png;
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        png = pngBytes(s);
        SDL_FreeSurface(s);
    }
    png[29] = static_cast<char>(~png[29]);  // the header's checksum no longer matches
    std::thread worker([&] { EXPECT_EQ(decodePicture(png), nullptr); });
    worker.join();
}

TEST(PictureDecoder, AnythingButADecodablePictureIsRefused) {
    std::string png;
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        png = pngBytes(s);
        SDL_FreeSurface(s);
    }
    std::string huge = png;  // a header claiming 100000 x 100000 pixels
    // A PNG stores its width at byte 16 and its height at byte 20, highest byte first: 000186a0 is
    // 100000.
    huge[16] = 0, huge[17] = 1, huge[18] = (char)0x86, huge[19] = (char)0xa0;
    huge[20] = 0, huge[21] = 1, huge[22] = (char)0x86, huge[23] = (char)0xa0;
    std::string flipped = png;
    // The signature and header chunk end at byte 33, so the size still reads correctly and only
    // what follows is damaged.
    for (std::size_t i = 40; i < flipped.size(); ++i) flipped[i] = static_cast<char>(~flipped[i]);
    const std::string cases[] = {
        "",
        "not a picture at all",
        "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'/>",
        png.substr(0, 30),
        huge,
        flipped,
        std::string("\xff\xd8\xff\xe0\x00\x10JFIF", 10),
        std::string(1000, '\xff'),
    };
    for (const std::string& bytes : cases) EXPECT_EQ(decodePicture(bytes), nullptr) << bytes.size();
}

// The peak resident memory since the last reset, in MiB (Linux keeps it per process).
long peakMiB() {
    // The value follows a six-character label and is in kB, hence the division. -1 means the line
    // was not found.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    return -1;
}
long residentMiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6)) / 1024;
    return -1;
}

// A 1 x 1 GIF whose image block declares its own size and carries some picture data.
std::string gif(int blockWidth, int blockHeight, std::size_t dataBytes) {
    // The length is given because the text contains zero bytes, where a plain C string would end.
    std::string g("GIF89a\x01\x00\x01\x00\x80\x00\x00\x00\x00\x00\xff\xff\xff", 19);
    g += '\x2c';
    g += std::string(4, '\0');
    // GIF stores sizes lowest byte first: 30000 is 0x7530, written as 30 then 75.
    g += static_cast<char>(blockWidth & 255);
    g += static_cast<char>(blockWidth >> 8);
    g += static_cast<char>(blockHeight & 255);
    g += static_cast<char>(blockHeight >> 8);
    g += '\0';    // no local colour table
    g += '\x02';  // LZW minimum code size
    if (dataBytes == 0) {
        g += std::string("\x02\x44\x01", 3);
    } else {
        // Data comes in blocks of at most 255 bytes, each after its length, so 2000 is rounded up
        // to 8 blocks holding 2040 bytes.
        for (std::size_t done = 0; done < dataBytes; done += 255) {
            g += '\xff';
            g += std::string(255, '\0');
        }
    }
    // A block of length zero ends the picture data, and the byte after it ends the file.
    g += '\0';
    g += '\x3b';
    return g;
}

TEST(PictureDecoder, GifsAreCheckedByEveryImageBlockTheyDeclare) {
    auto small = decodePicture(gif(1, 1, 0));
    ASSERT_NE(small, nullptr);
    EXPECT_EQ(small->width, 1);
    EXPECT_EQ(small->height, 1);

    // The header claims 1 x 1; the image block claims 30000 x 30000, which the decoder would
    // allocate before it found the data short. Refused, and without the memory.
    const std::string lying = gif(30000, 30000, 2000);
    ASSERT_LT(lying.size(), 2500u);
    {
        // Writing 5 resets the kernel's peak to the present usage. The inner scope closes the
        // stream so that this happens before memory is measured.
        std::ofstream reset("/proc/self/clear_refs");
        reset << "5";
    }
    const long before = residentMiB();
    EXPECT_EQ(decodePicture(lying), nullptr);
    const long peak = peakMiB();
    // Fails the test if /proc gave no reading, since the difference would then mean nothing.
    ASSERT_GE(before, 0);
    EXPECT_LT(peak - before, 64) << "MiB taken by a refused GIF";
    // A block that is cut short is damage, not a picture.
    EXPECT_EQ(decodePicture(gif(1, 1, 0).substr(0, 30)), nullptr);
}

}  // namespace
