#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_MiniGame.h"

#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_StateCongratulations.h"
#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_StateGameOver.h"
#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_StateIngame.h"
#include "TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_StateMainMenu.h"

TarrowbyAndroid_VDay2014_MiniGame::TarrowbyAndroid_VDay2014_MiniGame(plat::Container* parent)
    : TarrowbyAndroid_OfficeMiniGame(parent, "TarrowbyAndroid_VDay2014_MiniGame", "vday_bgm") {
    // Built one by one, so the screens come to be in list order.
    auto mainmenu = std::make_unique<TarrowbyAndroid_VDay2014_StateMainMenu>(parent);
    auto gameover = std::make_unique<TarrowbyAndroid_VDay2014_StateGameOver>(parent);
    auto congratulations = std::make_unique<TarrowbyAndroid_VDay2014_StateCongratulations>(parent);
    auto ingame = std::make_unique<TarrowbyAndroid_VDay2014_StateIngame>(parent);
    install(std::move(mainmenu), std::move(gameover), std::move(congratulations),
            std::move(ingame));
}
