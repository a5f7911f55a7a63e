#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_MiniGame.h"

#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_StateCongratulations.h"
#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_StateGameOver.h"
#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_StateIngame.h"
#include "TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_StateMainMenu.h"

TarrowbyAndroid_Cinema2_MiniGame::TarrowbyAndroid_Cinema2_MiniGame(plat::Container* parent)
    : TarrowbyAndroid_OfficeMiniGame(parent, "TarrowbyAndroid_Cinema2_MiniGame", "cinema_bgm") {
    // Built one by one, so the screens come to be in list order.
    auto mainmenu = std::make_unique<TarrowbyAndroid_Cinema2_StateMainMenu>(parent);
    auto gameover = std::make_unique<TarrowbyAndroid_Cinema2_StateGameOver>(parent);
    auto congratulations = std::make_unique<TarrowbyAndroid_Cinema2_StateCongratulations>(parent);
    auto ingame = std::make_unique<TarrowbyAndroid_Cinema2_StateIngame>(parent);
    install(std::move(mainmenu), std::move(gameover), std::move(congratulations),
            std::move(ingame));
}
