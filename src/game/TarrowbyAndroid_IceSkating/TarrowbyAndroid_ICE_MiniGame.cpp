/*
 * Sets up the Ice Skating mini-game by handing its name, music key and screen classes to the
 * shared office base class.
 */
#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_MiniGame.h"

#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_StateCongratulations.h"
#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_StateGameOver.h"
#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_StateIngame.h"
#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_StateMainMenu.h"

TarrowbyAndroid_ICE_MiniGame::TarrowbyAndroid_ICE_MiniGame(plat::Container* parent)
    : TarrowbyAndroid_OfficeMiniGame(parent, "TarrowbyAndroid_ICE_MiniGame", "ice_bgm") {
    // The template arguments name the screens in the order title, game over, congratulations,
    // in-game; keep that order when one is replaced.
    installScreens<TarrowbyAndroid_ICE_StateMainMenu, TarrowbyAndroid_ICE_StateGameOver,
                   TarrowbyAndroid_ICE_StateCongratulations, TarrowbyAndroid_ICE_StateIngame>(
        parent);
}
