#pragma once

#include <functional>
#include <vector>

#include "platform/display/Container.h"

namespace plat {

// The root of the display tree. Its units are design units; it fits the 640 x 960 design area
// uniformly into the screen: pinned to the top edge and centred across when the screen is
// relatively wider than the design area, otherwise pinned to the left edge and centred down.
class Stage : public Container {
  public:
    static constexpr double kDesignWidth = 640;
    static constexpr double kDesignHeight = 960;

    void setScreenSize(int widthPx, int heightPx);
    int screenWidth() const { return screenW_; }
    int screenHeight() const { return screenH_; }
    double pixelScale() const { return pixelScale_; }  // pixels per design unit
    double offsetX() const { return offsetX_; }        // pixels from the screen's left to x = 0
    double offsetY() const { return offsetY_; }
    Point pixelToDesign(double px, double py) const;
    Point designToPixel(double dx, double dy) const;
    // The visible screen in design units.
    Rect visibleDesignRect() const;

    // Last pointer position, design units.
    double mouseX = 0;
    double mouseY = 0;

    // The mouse wheel, heard by whoever listens on the stage (a scrolling text, say): lines to
    // scroll back toward the start, negative onward. One listener per owner.
    using WheelListener = std::function<void(int lines)>;
    void addWheelListener(const void* owner, WheelListener listener);
    void removeWheelListener(const void* owner);
    void dispatchWheel(int lines);

    // Raises the tick counter; called first in every tick, before any event of the tick is
    // delivered, so a jump made anywhere in a tick shows its frame for the rest of that tick.
    void beginTick();
    // Advances every playing clip on the stage by one frame.
    void advanceSelfPlaying();

    const char* kind() const override { return "stage"; }

  private:
    std::vector<std::pair<const void*, WheelListener>> wheelListeners_;
    int screenW_ = 640, screenH_ = 960;
    double pixelScale_ = 1, offsetX_ = 0, offsetY_ = 0;
};

}  // namespace plat
