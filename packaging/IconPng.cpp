// Renders the game's SVG icon to the PNG sizes a desktop's launchers and docks look for, at
// build time, with the rasteriser the game itself draws its art with.
//   tarrowby_icon_png ICON.svg OUTDIR SIZE...   writes OUTDIR/SIZExSIZE/apps/tarrowby.png
#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/render/SvgRasterizer.h"

namespace fs = std::filesystem;

// Exit status 2 means a bad command line, 1 an icon that cannot be read or drawn or a PNG that
// cannot be written. Sizes are checked and drawn one at a time, so a bad third size ends the run
// with the first two PNGs already on disk.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTDIR SIZE...\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1], std::ios::binary);
    std::stringstream svg;
    svg << in.rdbuf();
    // A file that does not open leaves the failure in the state of in; one that opens but holds
    // nothing is caught by the empty text.
    if (!in || svg.str().empty()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    for (int i = 3; i < argc; ++i) {
        const std::string arg = argv[i];
        int size = 0;
        auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
        // from_chars stops at the first character that is no digit: "48px" gives 48 with end at
        // the "p", and the comparison with the end of the text turns it down.
        if (ec != std::errc() || end != arg.data() + arg.size() || size < 1 || size > 1024) {
            std::fprintf(stderr,
                         "%s: a size is a whole number of pixels from 1 to 1024, got '%s'\n",
                         argv[0], argv[i]);
            return 2;
        }
        SDL_Surface* png = plat::SvgRasterizer::rasterize(svg.str(), size, size);
        if (!png) {
            std::fprintf(stderr, "%s: %s does not draw: %s\n", argv[0], argv[1], SDL_GetError());
            return 1;
        }
        const fs::path dir = fs::path(argv[2]) / (arg + "x" + arg) / "apps";
        std::error_code err;
        // The error is not looked at here, because a folder that could not be made shows up as a
        // failed save below.
        fs::create_directories(dir, err);
        const std::string file = (dir / "tarrowby.png").string();
        const bool saved = IMG_SavePNG(png, file.c_str()) == 0;
        SDL_FreeSurface(png);
        if (!saved) {
            std::fprintf(stderr, "%s: cannot write %s: %s\n", argv[0], file.c_str(),
                         SDL_GetError());
            return 1;
        }
    }
    return 0;
}
