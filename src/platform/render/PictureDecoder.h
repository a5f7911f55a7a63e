#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "platform/display/Picture.h"

namespace plat {

// Largest picture side accepted: a fetched picture that claims more is refused before it is
// decoded, so a hostile header cannot make us allocate gigabytes.
inline constexpr int kMaxPictureSide = 4096;
// Pixels all decoded pictures may hold at once (three of the largest): a server that names many
// large pictures gets the first few, and the rest are refused like pictures too large.
inline constexpr std::size_t kPictureBytesBudget = std::size_t(192) << 20;

// Decodes PNG, JPEG, GIF or BMP bytes into RGBA pixels with a fresh id; nullptr for anything
// else, for damaged data, for pictures (or any GIF image block) larger than kMaxPictureSide and
// for pictures that do not fit what is left of kPictureBytesBudget. Safe on any thread.
std::shared_ptr<PixelImage> decodePicture(const std::string& bytes);

}  // namespace plat
