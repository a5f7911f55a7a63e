/*
 * Assembles the Cinema 2 mini-game: the office base receives the class name and the music,
 * cinema_bgm without a 2, then installScreens receives the title, game-over, congratulations and
 * in-game types in that order, with the parent container.
 */
#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_MiniGame.h"

#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_StateCongratulations.h"
#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_StateGameOver.h"
#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_StateIngame.h"
#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_StateMainMenu.h"

TarrowbyAndroid_Cinema2_MiniGame::TarrowbyAndroid_Cinema2_MiniGame(plat::Container* parent)
    : TarrowbyAndroid_OfficeMiniGame(parent, "TarrowbyAndroid_Cinema2_MiniGame", "cinema_bgm") {
    installScreens<TarrowbyAndroid_Cinema2_StateMainMenu, TarrowbyAndroid_Cinema2_StateGameOver,
                   TarrowbyAndroid_Cinema2_StateCongratulations,
                   TarrowbyAndroid_Cinema2_StateIngame>(parent);
}
