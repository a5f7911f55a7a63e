#pragma once

#include <cstdint>
#include <string>

#include "platform/Geometry.h"

namespace plat {

enum class TextAlign { Left, Center, Right };

struct TextFormat {
    std::string face = "DejaVuSans";  // a font file under assets/fonts without ".ttf"
    double size = 24;                 // design units
    std::uint32_t color = 0x000000;   // 0xRRGGBB
    TextAlign align = TextAlign::Left;
    double leading = 0;  // extra space between lines
    bool operator==(const TextFormat&) const = default;
};

}  // namespace plat
