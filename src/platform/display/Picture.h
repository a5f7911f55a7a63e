#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace plat {

// Decoded RGBA pixels (straight alpha, row-major, 4 bytes a pixel).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    std::uint64_t id = 0;  // unique per image, for texture caches
    static std::uint64_t nextId();
};

// A bitmap drawn at its own size (one pixel per design unit) with its top-left at the origin;
// shows nothing until it has an image.
class Picture : public DisplayObject {
  public:
    void setImage(std::shared_ptr<const PixelImage> image);
    const std::shared_ptr<const PixelImage>& image() const { return image_; }

    Rect contentBounds() const override;
    bool hitShapeLocal(double lx, double ly) const override;
    const char* kind() const override { return "picture"; }

  private:
    std::shared_ptr<const PixelImage> image_;
};

}  // namespace plat
