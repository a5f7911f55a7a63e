#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateMainMenu.h"

#include "game/Main.h"
#include "game/ScreenClip.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_MiniGame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateMap.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_Tables.h"

TarrowbyAndroid_Kissing_StateMainMenu::TarrowbyAndroid_Kissing_StateMainMenu(
    plat::Container* parent)
    : TarrowbyAndroid_OfficeMainMenu(parent, TarrowbyAndroid_Kissing_Tables::title) {}

StateBase* TarrowbyAndroid_Kissing_StateMainMenu::startsInto() const {
    auto* m = TarrowbyAndroid_Kissing_MiniGame::current();
    return m ? m->state_map : nullptr;
}

bool TarrowbyAndroid_Kissing_StateMainMenu::mouseUp(int x, int y) {
    if (!TarrowbyAndroid_Data::houseadverts_interstatial_isActive &&
        ScreenClip::hits(buttonStart, x, y)) {
        onExit();
        TarrowbyAndroid_Data::sound_sfx_click_play();
        if (auto* m = TarrowbyAndroid_Kissing_MiniGame::current(); m && m->state_map)
            m->state_map->onEnter();
        return false;
    }
    // Sound and Back behave as on every title screen.
    return TarrowbyAndroid_OfficeMainMenu::mouseUp(x, y);
}
