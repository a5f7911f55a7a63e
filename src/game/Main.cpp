/*
 * Holds the one game object and passes frames and input on to it. The constructor publishes the
 * platform, the margins and the game in static state, which other classes read; a second Main
 * alive at the same time would overwrite it.
 */
#include "game/Main.h"

#include <cmath>

#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "platform/display/Stage.h"

TarrowbyAndroid_Game* Main::game = nullptr;

namespace {
plat::Platform* currentPlatform = nullptr;
}

// The smaller ratio fits the design area to the screen, and the other axis gets the surplus, half
// on each side, in design units. For 1280 x 960 the ratios are 2 and 1, scale is 0.5 and widthPlus
// is 320 * 1 * 0.5 = 160, with heightPlus 0.
Main::Margins Main::computeMargins(int screenWidth, int screenHeight) {
    const double ratioW = static_cast<double>(screenWidth) / 640.0;
    const double ratioH = static_cast<double>(screenHeight) / 960.0;
    Margins m;
    double scale;
    if (ratioW > ratioH) {
        m.pinnedTop = true;
        scale = 640.0 / screenWidth;
    } else {
        scale = 960.0 / screenHeight;
    }
    const double lo = std::min(ratioW, ratioH);
    // Formed left to right in doubles before the ceiling: 480 x 800 gives 49, not 48.
    m.widthPlus = static_cast<int>(std::ceil(320.0 * (ratioW - lo) * scale));
    m.heightPlus = static_cast<int>(std::ceil(480.0 * (ratioH - lo) * scale));
    return m;
}

Main::Main(plat::Platform& platform) {
    currentPlatform = &platform;
    const Margins m = computeMargins(platform.stage->screenWidth(), platform.stage->screenHeight());
    TarrowbyAndroid_Data::SCREEN_WIDTHPLUS = m.widthPlus;
    TarrowbyAndroid_Data::SCREEN_HEIGHTPLUS = m.heightPlus;
    game_ = std::make_unique<TarrowbyAndroid_Game>(this);
    // Set before start, so code that start runs can already reach the game through Main::game;
    // during the game's own constructor it is still null.
    game = game_.get();
    game_->start();
}

Main::~Main() {
    // The game goes first and the platform pointer last, because a LoadedPicture dying with the
    // game cancels its request through the platform.
    game_.reset();
    game = nullptr;
    TarrowbyAndroid_Data::releaseRun();
    currentPlatform = nullptr;
}

void Main::frame() {
    game_->update();
}

void Main::pointerMove(int x, int y) {
    game_->dispatchMove(x, y);
}
void Main::press(int x, int y) {
    game_->dispatchPress(x, y);
}
void Main::release(int x, int y) {
    game_->dispatchRelease(x, y);
}
void Main::key(plat::KeyEvent& e) {
    game_->dispatchKey(e);
}
void Main::activate() {
    game_->dispatchActivate();
}
void Main::deactivate() {
    game_->dispatchDeactivate();
}

plat::Platform& Main::platform() {
    return *currentPlatform;
}
bool Main::hasPlatform() {
    return currentPlatform != nullptr;
}
