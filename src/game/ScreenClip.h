#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/Clip.h"
#include "platform/library/Library.h"

// How screens make their named clips and test taps against them (by the clip's bounds as
// shown, hidden or not).
class ScreenClip {
  public:
    static std::unique_ptr<plat::Clip> make(const std::string& symbol, const std::string& name,
                                            double x, double y) {
        auto clip = plat::newClip(symbol);
        clip->name = name;
        clip->x = x;
        clip->y = y;
        return clip;
    }
    static bool hits(const plat::DisplayObject* o, int x, int y) {
        return o && o->hitTestPoint(x, y);
    }
    static bool hits(const std::unique_ptr<plat::Clip>& clip, int x, int y) {
        return hits(clip.get(), x, y);
    }
    // Steps every one-shot effect a frame and drops those that have shown their last frame.
    static void stepEffects(plat::Container& layer, std::vector<std::unique_ptr<plat::Clip>>& fx) {
        for (auto it = fx.begin(); it != fx.end();) {
            plat::Clip& c = **it;
            c.nextFrame();
            if (c.currentFrame() >= c.totalFrames()) {
                layer.removeChild(&c);
                it = fx.erase(it);
            } else {
                ++it;
            }
        }
    }
};
