#pragma once

namespace plat {

// A key press as the game sees it. A handler that acts on the key marks it handled, which ends
// the key pass and keeps the platform from applying its own action.
struct KeyEvent {
    int key = 0;
    bool back = false;  // the Android back key (Escape or Backspace on the desktop)
    bool handled = false;
};

// The application's activate and deactivate events carry nothing the game reads.
struct AppEvent {};

}  // namespace plat
