#pragma once

#include <memory>
#include <string>

#include "platform/display/Picture.h"

namespace plat {

// Largest picture side accepted: a fetched picture that claims more is refused before it is
// decoded, so a hostile header cannot make us allocate gigabytes.
inline constexpr int kMaxPictureSide = 4096;

// Decodes PNG, JPEG, GIF or BMP bytes into RGBA pixels with a fresh id; nullptr for anything
// else, for damaged data and for pictures larger than kMaxPictureSide.
std::shared_ptr<PixelImage> decodePicture(const std::string& bytes);

}  // namespace plat
