#pragma once

#include "game/office/TarrowbyAndroid_OfficeIngame.h"
#include "game/office/TarrowbyAndroid_OfficeMainMenu.h"
#include "game/office/TarrowbyAndroid_OfficeResult.h"

// Everything one office mini-game sets: its wrapper and music, its title, its two result screens
// and its in-game state with the board. Each mini-game's folder holds its one instance.
struct TarrowbyAndroid_OfficeTables {
    const char* className;  // the wrapper's class name
    const char* music;
    TarrowbyAndroid_OfficeMainMenu::Table title;
    TarrowbyAndroid_OfficeResult::Table gameOver;
    TarrowbyAndroid_OfficeResult::Table congratulations;
    TarrowbyAndroid_OfficeIngame::Table ingame;
};
