#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_MiniGame.h"

#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_StateCongratulations.h"
#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_StateGameOver.h"
#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_StateIngame.h"
#include "TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_StateMainMenu.h"

TarrowbyAndroid_VDay2015_MiniGame::TarrowbyAndroid_VDay2015_MiniGame(plat::Container* parent)
    : TarrowbyAndroid_OfficeMiniGame(parent, "TarrowbyAndroid_VDay2015_MiniGame", "vday_bgm") {
    // Built one by one, so the screens come to be in list order.
    auto mainmenu = std::make_unique<TarrowbyAndroid_VDay2015_StateMainMenu>(parent);
    auto gameover = std::make_unique<TarrowbyAndroid_VDay2015_StateGameOver>(parent);
    auto congratulations = std::make_unique<TarrowbyAndroid_VDay2015_StateCongratulations>(parent);
    auto ingame = std::make_unique<TarrowbyAndroid_VDay2015_StateIngame>(parent);
    install(std::move(mainmenu), std::move(gameover), std::move(congratulations),
            std::move(ingame));
}
