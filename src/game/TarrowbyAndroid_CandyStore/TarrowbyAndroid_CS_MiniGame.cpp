/*
 * Assembles the Candy Store mini-game: the office base receives the class name and music, then
 * installScreens receives the four screen types in the order title, game over, congratulations,
 * in-game, together with the parent container.
 */
#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_MiniGame.h"

#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_StateCongratulations.h"
#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_StateGameOver.h"
#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_StateIngame.h"
#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_StateMainMenu.h"

TarrowbyAndroid_CS_MiniGame::TarrowbyAndroid_CS_MiniGame(plat::Container* parent)
    : TarrowbyAndroid_OfficeMiniGame(parent, "TarrowbyAndroid_CS_MiniGame", "cs_bgm") {
    installScreens<TarrowbyAndroid_CS_StateMainMenu, TarrowbyAndroid_CS_StateGameOver,
                   TarrowbyAndroid_CS_StateCongratulations, TarrowbyAndroid_CS_StateIngame>(parent);
}
