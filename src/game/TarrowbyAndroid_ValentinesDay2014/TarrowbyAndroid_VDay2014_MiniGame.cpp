/*
 * Starts the Valentine's Day 2014 mini-game by giving the office base its class name and music,
 * then installing the four screens. Those screens carry the slot, board and watcher settings, so
 * this constructor holds none.
 */
#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_MiniGame.h"

#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_StateCongratulations.h"
#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_StateGameOver.h"
#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_StateIngame.h"
#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_StateMainMenu.h"

TarrowbyAndroid_VDay2014_MiniGame::TarrowbyAndroid_VDay2014_MiniGame(plat::Container* parent)
    : TarrowbyAndroid_OfficeMiniGame(parent, "TarrowbyAndroid_VDay2014_MiniGame", "vday_bgm") {
    // The screen types go by position: title, game over, congratulations, in-game.
    installScreens<TarrowbyAndroid_VDay2014_StateMainMenu, TarrowbyAndroid_VDay2014_StateGameOver,
                   TarrowbyAndroid_VDay2014_StateCongratulations,
                   TarrowbyAndroid_VDay2014_StateIngame>(parent);
}
