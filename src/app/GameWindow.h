#pragma once

#include <string>

#include "platform/render/WindowFit.h"

struct SDL_Window;

namespace app {

// The desktop window: sized to the display unless a size is given, resizable, sharp on HiDPI
// displays, with the game's icon once the first frame is up.
class GameWindow {
  public:
    // The smallest window: the design area at a quarter of its size.
    static constexpr int kMinWidth = 160;
    static constexpr int kMinHeight = 240;
    // The frame height kept free for a title bar while the system has not told its own.
    static constexpr int kUnknownTitleBar = 48;

    // width or height 0: the largest portrait window that fits the display's usable area with
    // its frame; a size below the minimum gets the minimum.
    // nullptr with error set when no window can be opened.
    static SDL_Window* open(int width, int height, std::string& error);
    // Drawing the icon takes a few milliseconds, so it waits until the first frame is shown.
    static void setIcon(SDL_Window* window, const std::string& iconFile);
    // The window's size in points: the stage's screen at start.
    static void size(SDL_Window* window, int& w, int& h);
    // A window position (points, as SDL's mouse events give it) -> a pixel of the stage of
    // stageW x stageH, through the letterbox the renderer draws with.
    static plat::Point toStage(SDL_Window* window, double x, double y, int stageW, int stageH);
};

}  // namespace app
