#pragma once

#include <cstdint>

namespace plat {

// One window-system event as the input mapper reads it, positions in screen pixels.
struct RawInput {
    enum Kind {
        MouseMove,
        MouseDown,
        MouseUp,
        FingerDown,
        FingerUp,
        FingerMove,
        KeyDown,
        FocusLost,
        FocusGained,
        Quit,
        Wheel
    };
    Kind kind = MouseMove;
    double px = 0;  // pixels
    double py = 0;
    int key = 0;              // SDL keycode, for KeyDown
    std::int64_t finger = 0;  // which finger, for the Finger kinds
    int notches = 0;          // for Wheel: positive away from the player (scrolls up)
};

}  // namespace plat
