#pragma once

#include <cstdint>
#include <vector>

namespace plat {

struct Symbol;

// The alpha of a symbol frame's rasterisation, which drawn-shape hit tests read. The renderer
// installs the real one; without it, drawn-shape tests fall back to the drawing's box.
class ShapeSource {
  public:
    virtual ~ShapeSource() = default;
    // Alpha (0..255) at a point of the frame in the symbol's local units, hit shape preferred.
    virtual std::uint8_t alphaAt(const Symbol& symbol, int frame, double lx, double ly) = 0;

    static void install(ShapeSource* source);
    static ShapeSource* installed();
};

}  // namespace plat
