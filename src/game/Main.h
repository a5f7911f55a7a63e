#pragma once

#include <memory>

#include "platform/KeyEvent.h"
#include "platform/Platform.h"

class TarrowbyAndroid_Game;

// The entry object: sets up the stage's margins, creates the one game object and drives it once
// per frame. The executable feeds it input in design units.
class Main {
  public:
    // Every class reaches the game object through this.
    static TarrowbyAndroid_Game* game;

    explicit Main(plat::Platform& platform);
    ~Main();
    Main(const Main&) = delete;
    Main& operator=(const Main&) = delete;

    // One displayed frame: the game object's update.
    void frame();

    // Input from the platform, positions already in whole design units.
    void pointerMove(int x, int y);
    void press(int x, int y);
    void release(int x, int y);
    void key(plat::KeyEvent& e);
    void activate();
    void deactivate();

    static plat::Platform& platform();
    static bool hasPlatform();

    struct Margins {
        int widthPlus = 0;
        int heightPlus = 0;
        bool pinnedTop = false;
    };
    // The margins by which screens reach past the design area on a screen of that many pixels.
    static Margins computeMargins(int screenWidth, int screenHeight);

  private:
    std::unique_ptr<TarrowbyAndroid_Game> game_;
};
