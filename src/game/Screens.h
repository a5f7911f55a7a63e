#pragma once

#include "game/MiniGameBase.h"
#include "game/StateBase.h"

class TarrowbyAndroid_StateUI;

// How a screen hands over to the next: the one way screens change screens, and where they find
// the screens of the running game (nullptr outside a run, so a hand-over then just leaves).
namespace Screens {

// Leaves `from`, then enters `to` when there is one.
inline void change(StateBase& from, StateBase* to) {
    from.onExit();
    if (to) to->onEnter();
}

StateBase* mainmenu();
StateBase* map();
StateBase* introduction();
StateBase* ending();
// The mini-game running now.
MiniGameBase* minigame();
// The in-game overlay (pause and the windows over play).
TarrowbyAndroid_StateUI* ui();
// One of the running mini-game's screens, e.g. Screens::sub(&MiniGameBase::state_gameover).
StateBase* sub(StateBase* MiniGameBase::*which);

}  // namespace Screens
