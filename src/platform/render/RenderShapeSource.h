#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/display/ShapeSource.h"

namespace plat {

// Drawn-shape hit tests from the art itself: a frame (or the symbol's hit shape) rasterised at
// its own size into an alpha mask, kept per (symbol, frame). Uses SDL_image alone, so it works
// headless and before any window exists.
class RenderShapeSource : public ShapeSource {
  public:
    static constexpr std::size_t kDefaultBudget = 32u * 1024 * 1024;
    explicit RenderShapeSource(std::size_t budgetBytes = kDefaultBudget) : budget_(budgetBytes) {}

    std::uint8_t alphaAt(const Symbol& symbol, int frame, double lx, double ly) override;

    std::uint64_t rasterCount() const { return rasters_; }
    std::size_t bytes() const { return bytes_; }
    void clear();

  private:
    struct Mask {
        // What the mask was made from, so a symbol replaced at the same address is noticed.
        std::string name;
        double width = 0, height = 0;
        int w = 0, h = 0;
        std::vector<std::uint8_t> alpha;
        std::list<std::pair<const Symbol*, int>>::iterator lru;
    };
    const Mask& mask(const Symbol& symbol, int frame);

    std::map<std::pair<const Symbol*, int>, Mask> masks_;
    std::list<std::pair<const Symbol*, int>> lru_;  // most recently used first
    std::size_t budget_;
    std::size_t bytes_ = 0;
    std::uint64_t rasters_ = 0;
};

}  // namespace plat
