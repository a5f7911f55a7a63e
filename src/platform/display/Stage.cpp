#include "platform/display/Stage.h"

#include <algorithm>
#include <vector>

#include "platform/display/Clip.h"

namespace plat {

void Stage::setScreenSize(int widthPx, int heightPx) {
    screenW_ = std::max(1, widthPx);
    screenH_ = std::max(1, heightPx);
    double rw = screenW_ / kDesignWidth, rh = screenH_ / kDesignHeight;
    if (rw > rh) {
        pixelScale_ = rh;
        offsetX_ = (screenW_ - kDesignWidth * rh) / 2;
        offsetY_ = 0;
    } else {
        pixelScale_ = rw;
        offsetX_ = 0;
        offsetY_ = (screenH_ - kDesignHeight * rw) / 2;
    }
}

Point Stage::pixelToDesign(double px, double py) const {
    return {(px - offsetX_) / pixelScale_, (py - offsetY_) / pixelScale_};
}

Point Stage::designToPixel(double dx, double dy) const {
    return {dx * pixelScale_ + offsetX_, dy * pixelScale_ + offsetY_};
}

Rect Stage::visibleDesignRect() const {
    Point tl = pixelToDesign(0, 0), br = pixelToDesign(screenW_, screenH_);
    return {tl.x, tl.y, br.x - tl.x, br.y - tl.y};
}

void Stage::addWheelListener(const void* owner, WheelListener listener) {
    removeWheelListener(owner);
    wheelListeners_.emplace_back(owner, std::move(listener));
}

void Stage::removeWheelListener(const void* owner) {
    std::erase_if(wheelListeners_, [owner](const auto& l) { return l.first == owner; });
}

void Stage::dispatchWheel(int lines) {
    // A listener may remove itself or others while it hears the wheel.
    auto listeners = wheelListeners_;
    for (auto& [owner, fn] : listeners) {
        bool still = std::any_of(wheelListeners_.begin(), wheelListeners_.end(),
                                 [o = owner](const auto& l) { return l.first == o; });
        if (still && fn) fn(lines);
    }
}

void Stage::beginTick() {
    ++Clip::currentTick;
}

void Stage::advanceSelfPlaying() {
    // Gather first: a step may attach or detach clips, and only clips that were on the stage
    // when the tick began, and still are, move on.
    std::vector<Clip*> playing;
    walk([&](DisplayObject& o) {
        if (auto* c = dynamic_cast<Clip*>(&o); c && c->isPlaying()) playing.push_back(c);
    });
    for (Clip* c : playing) {
        if (c->stage() == this) c->advance();
    }
}

}  // namespace plat
