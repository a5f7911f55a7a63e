/*
 * Shows a shared decoded image and tests hits against its alpha bytes.
 */
#include "platform/display/Picture.h"

#include <atomic>
#include <cmath>

namespace plat {

std::uint64_t PixelImage::nextId() {
    // Pictures are decoded off the game thread, so ids are handed out atomically.
    static std::atomic<std::uint64_t> next{1};
    return next++;
}

void Picture::setImage(std::shared_ptr<const PixelImage> image) {
    // Compares pointers, not pixels, so setting the same image again leaves the revision
    // unchanged.
    if (image == image_) return;
    image_ = std::move(image);
    touch();
}

Rect Picture::contentBounds() const {
    if (!image_ || image_->width <= 0 || image_->height <= 0) return {};
    return {0, 0, static_cast<double>(image_->width), static_cast<double>(image_->height)};
}

bool Picture::hitShapeLocal(double lx, double ly) const {
    if (!image_ || lx < 0 || ly < 0) return false;
    int px = static_cast<int>(std::floor(lx)), py = static_cast<int>(std::floor(ly));
    if (px >= image_->width || py >= image_->height) return false;
    // Index of the pixel's alpha byte: in an image 10 wide, pixel (3, 2) gives 23 * 4 + 3 = 95.
    size_t at = (static_cast<size_t>(py) * image_->width + px) * 4 + 3;
    // A buffer shorter than the stated size counts as a miss.
    return at < image_->rgba.size() && image_->rgba[at] > 0;
}

}  // namespace plat
