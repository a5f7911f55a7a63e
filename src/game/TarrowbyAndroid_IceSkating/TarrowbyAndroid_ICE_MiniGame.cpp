#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_MiniGame.h"

#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_StateCongratulations.h"
#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_StateGameOver.h"
#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_StateIngame.h"
#include "TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_StateMainMenu.h"

TarrowbyAndroid_ICE_MiniGame::TarrowbyAndroid_ICE_MiniGame(plat::Container* parent)
    : TarrowbyAndroid_OfficeMiniGame(parent, "TarrowbyAndroid_ICE_MiniGame", "ice_bgm") {
    // Built one by one, so the screens come to be in list order.
    auto mainmenu = std::make_unique<TarrowbyAndroid_ICE_StateMainMenu>(parent);
    auto gameover = std::make_unique<TarrowbyAndroid_ICE_StateGameOver>(parent);
    auto congratulations = std::make_unique<TarrowbyAndroid_ICE_StateCongratulations>(parent);
    auto ingame = std::make_unique<TarrowbyAndroid_ICE_StateIngame>(parent);
    install(std::move(mainmenu), std::move(gameover), std::move(congratulations),
            std::move(ingame));
}
