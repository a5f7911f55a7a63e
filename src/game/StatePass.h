#pragma once

#include <vector>

#include "game/StateBase.h"

// The pass rules shared by the game object and the mini-games: a pass walks the list as it stood
// when the pass began, with a position of its own, so states entered, registered or removed
// during the pass disturb nothing; key and release passes end at the first state that consumes.
namespace StatePass {

template <typename Fn>
void each(const std::vector<StateBase*>& list, Fn fn) {
    const std::vector<StateBase*> snapshot = list;
    for (StateBase* s : snapshot) fn(*s);
}

inline bool release(const std::vector<StateBase*>& list, int x, int y) {
    const std::vector<StateBase*> snapshot = list;
    for (StateBase* s : snapshot)
        if (s->onMouseUp(x, y)) return true;
    return false;
}

inline void key(const std::vector<StateBase*>& list, plat::KeyEvent& e) {
    const std::vector<StateBase*> snapshot = list;
    for (StateBase* s : snapshot) {
        s->onKeyboardDown(e);
        if (e.handled) return;
    }
}

}  // namespace StatePass
