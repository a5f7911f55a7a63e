/*
 * Starts the Valentine's Day 2015 mini-game by giving the office base its class name and the music
 * the 2014 one also uses, then installing the four screens, which bring their own settings.
 */
#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_MiniGame.h"

#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_StateCongratulations.h"
#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_StateGameOver.h"
#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_StateIngame.h"
#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_StateMainMenu.h"

TarrowbyAndroid_VDay2015_MiniGame::TarrowbyAndroid_VDay2015_MiniGame(plat::Container* parent)
    : TarrowbyAndroid_OfficeMiniGame(parent, "TarrowbyAndroid_VDay2015_MiniGame", "vday_bgm") {
    // The screen types go by position: title, game over, congratulations, in-game.
    installScreens<TarrowbyAndroid_VDay2015_StateMainMenu, TarrowbyAndroid_VDay2015_StateGameOver,
                   TarrowbyAndroid_VDay2015_StateCongratulations,
                   TarrowbyAndroid_VDay2015_StateIngame>(parent);
}
