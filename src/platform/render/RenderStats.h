#pragma once

#include <cstdint>

namespace plat {

// What a renderer has done, counted by each of its parts into one record.
struct RenderStats {
    std::uint64_t frameRasters = 0;    // symbol frames rasterised while a render waited, ever
    std::uint64_t textRenders = 0;     // text fields rendered to textures, ever
    std::uint64_t pictureUploads = 0;  // pictures turned into textures, ever
    std::uint64_t draws = 0;           // textured quads in the last render
    std::uint64_t uploads = 0;         // worker rasters made into textures, ever
    std::uint64_t heldFrames = 0;      // renders that held back appearing overlays, ever
};

}  // namespace plat
