/*
 * Reuses the office title screen with the kissing game's own title table and redirects where Start
 * leads.
 */
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateMainMenu.h"

#include "game/Main.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_MiniGame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateMap.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_Tables.h"

TarrowbyAndroid_Kissing_StateMainMenu::TarrowbyAndroid_Kissing_StateMainMenu(
    plat::Container* parent)
    : TarrowbyAndroid_OfficeMainMenu(parent, TarrowbyAndroid_Kissing_Tables::title) {}

// Looked up on every call, so the answer is null while no kissing game is current.
StateBase* TarrowbyAndroid_Kissing_StateMainMenu::startsInto() const {
    auto* m = TarrowbyAndroid_Kissing_MiniGame::current();
    return m ? m->state_map : nullptr;
}
