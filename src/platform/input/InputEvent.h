#pragma once

#include <cstdint>

namespace plat {

// One input pass of the game.
struct InputEvent {
    enum Kind { Move, Press, Release, Key, Activate, Deactivate, Quit, Wheel };
    Kind kind = Move;
    std::int32_t x = 0;  // design units, cut toward zero
    std::int32_t y = 0;
    int key = 0;        // SDL keycode, for Key
    bool back = false;  // the Android back key, for Key
    int lines = 0;      // for Wheel: lines to scroll back toward the start (negative: onward)
};

}  // namespace plat
