/*
 * Finds screens through Main::game at the moment of each call and stores no pointer, so a lookup
 * follows whatever the game object holds then, and gives null when there is none.
 */
#include "game/Screens.h"

#include "game/Main.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateEnding.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateIntroduction.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"

namespace Screens {

StateBase* mainmenu() {
    return Main::game ? Main::game->state_mainmenu : nullptr;
}

StateBase* map() {
    return Main::game ? Main::game->state_map : nullptr;
}

StateBase* introduction() {
    return Main::game ? Main::game->state_introduction : nullptr;
}

StateBase* ending() {
    return Main::game ? Main::game->state_ending : nullptr;
}

TarrowbyAndroid_StateUI* ui() {
    return Main::game ? Main::game->state_ui : nullptr;
}

MiniGameBase* minigame() {
    return Main::game ? Main::game->state_ingame : nullptr;
}

// The member pointer is applied only after the null check; null means no mini-game or an unset
// field.
StateBase* sub(StateBase* MiniGameBase::*which) {
    MiniGameBase* m = minigame();
    return m ? m->*which : nullptr;
}

}  // namespace Screens
