#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/render/PictureDecoder.h"

using plat::decodePicture;

namespace {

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
    for (int i = 0; i < 3 * 2 * 4; ++i)
        px[(i / 12) * s->pitch + i % 12] = static_cast<Uint8>(i * 10);
    std::string bytes = pngBytes(s);
    SDL_FreeSurface(s);

    auto a = decodePicture(bytes);
    auto b = decodePicture(bytes);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->width, 3);
    EXPECT_EQ(a->height, 2);
    ASSERT_EQ(a->rgba.size(), 24u);
    for (int i = 0; i < 24; ++i) EXPECT_EQ(a->rgba[i], i * 10) << i;
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a->id, b->id);
}

TEST(PictureDecoder, AnythingButADecodablePictureIsRefused) {
    std::string png;
    {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
        png = pngBytes(s);
        SDL_FreeSurface(s);
    }
    std::string huge = png;  // a header claiming 100000 x 100000 pixels
    huge[16] = 0, huge[17] = 1, huge[18] = (char)0x86, huge[19] = (char)0xa0;
    huge[20] = 0, huge[21] = 1, huge[22] = (char)0x86, huge[23] = (char)0xa0;
    std::string flipped = png;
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

}  // namespace
