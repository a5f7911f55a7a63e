#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_MiniGame.h"

#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_StateCongratulations.h"
#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_StateGameOver.h"
#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_StateIngame.h"
#include "TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_StateMainMenu.h"

TarrowbyAndroid_CS_MiniGame::TarrowbyAndroid_CS_MiniGame(plat::Container* parent)
    : TarrowbyAndroid_OfficeMiniGame(parent, "TarrowbyAndroid_CS_MiniGame", "cs_bgm") {
    // Built one by one, so the screens come to be in list order.
    auto mainmenu = std::make_unique<TarrowbyAndroid_CS_StateMainMenu>(parent);
    auto gameover = std::make_unique<TarrowbyAndroid_CS_StateGameOver>(parent);
    auto congratulations = std::make_unique<TarrowbyAndroid_CS_StateCongratulations>(parent);
    auto ingame = std::make_unique<TarrowbyAndroid_CS_StateIngame>(parent);
    install(std::move(mainmenu), std::move(gameover), std::move(congratulations),
            std::move(ingame));
}
