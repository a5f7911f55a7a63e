#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/display/TextFormat.h"

namespace plat {

// Font metrics from the TrueType faces (SDL_ttf). Text layout in design units asks here; the
// renderer asks for the same faces at pixel sizes.
class Fonts {
  public:
    // Folder holding the .ttf faces; set once at start-up (tests point it at the build's assets).
    static void setFontDir(const std::string& dir);
    static const std::string& fontDir();

    struct LineMetrics {
        double ascent = 0;
        double descent = 0;
        double lineSkip = 0;
    };
    static LineMetrics lineMetrics(const TextFormat& f);
    // Advance of each code point of a UTF-8 line (kerning folded into the advances, so they add
    // up to the width the renderer draws) and the line's total width, in design units.
    static std::vector<double> advances(const TextFormat& f, const std::string& utf8Line,
                                        double* totalWidth = nullptr);
    // An opened face at an integer pixel size, for the renderer (TTF_Font*); nullptr on failure.
    // It stays open until a later call opens more than kMaxOpenFaces: use it before asking for
    // another.
    static void* face(const std::string& faceName, int pixelSize);
    static constexpr std::size_t kMaxOpenFaces = 12;
    static std::size_t openFaces();
    // Closes every face (at shutdown).
    static void closeAll();
};

}  // namespace plat
