#pragma once

#include <string>

#include "platform/render/WindowFit.h"

struct SDL_Window;

namespace app {

// The desktop window: sized to the display unless a size is given, resizable, sharp on HiDPI
// displays, with the game's icon.
class GameWindow {
  public:
    // width or height 0: the largest portrait window that fits the display's usable area.
    // nullptr with error set when no window can be opened.
    static SDL_Window* open(int width, int height, const std::string& iconFile, std::string& error);
    // The window's size in points: the stage's screen at start.
    static void size(SDL_Window* window, int& w, int& h);
    // A window position (points, as SDL's mouse events give it) -> a pixel of the stage of
    // stageW x stageH, through the letterbox the renderer draws with.
    static plat::Point toStage(SDL_Window* window, double x, double y, int stageW, int stageH);
};

}  // namespace app
