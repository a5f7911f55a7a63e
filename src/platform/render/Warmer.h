#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/FramePlan.h"

namespace plat {

class DisplayObject;
class Library;
class RasterPool;
class RasterScheduler;
class RenderTarget;
class Stage;
class TextureCache;
struct Symbol;

// Makes symbol frames ahead of the screens that will show them: requests wait for the next
// render and then go to the pool within the cache's budget (or are rasterised at once without
// a pool), so a screen's first frame finds its art ready.
class Warmer {
  public:
    Warmer(const RenderTarget& target, TextureCache& cache, RasterScheduler& scheduler);

    // See Renderer::warm, Renderer::warmSymbol, Renderer::warmTree and Renderer::prefetchTree.
    void warm(const std::shared_ptr<const Symbol>& symbol, int frame, double scale);
    void warmSymbol(const Library& library, const std::string& name, double scale);
    void warmTree(const DisplayObject& root);
    static void prefetchTree(RasterPool& pool, const DisplayObject& root, const Stage& stage);
    // Hands the warm requests held since the last render to the pool, within the budget.
    void submit();

  private:
    void warmAt(const std::shared_ptr<const Symbol>& symbol, int frame, const Matrix& m);

    const RenderTarget& target_;
    TextureCache& cache_;
    RasterScheduler& scheduler_;
    // Warm requests wait for the next render: a screen asks for them as it enters, while the
    // cache still counts the screen it leaves as drawn.
    std::vector<std::pair<std::shared_ptr<const Symbol>, FramePlan>> queue_;
};

}  // namespace plat
