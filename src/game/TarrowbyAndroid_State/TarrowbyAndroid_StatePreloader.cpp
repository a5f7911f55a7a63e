/*
 * Shows a splash picture, counts its time down in update and then hands control to the main menu.
 * Entering resets the countdown; the first update that finds the platform ready also warms the art
 * of the next screens, before any time is taken off. When the countdown runs out, the state exits,
 * the banner, reminders and music are started, and the main menu is entered last. Back leaves
 * earlier and quits instead.
 */
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StatePreloader.h"

#include "game/Config.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateIntroduction.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "platform/library/Library.h"
#include "platform/services/Services.h"

TarrowbyAndroid_StatePreloader::TarrowbyAndroid_StatePreloader(plat::Container* parent)
    : StateBase(parent) {
    displayContainer.name = "TarrowbyAndroid_StatePreloader";
    bg = plat::newClip("preloader_bg");
    bg->name = "bg";
    // Stretches a 640 by 960 picture over the margins on both sides: with a SCREEN_WIDTHPLUS of
    // 40, scaleX is 720 / 640 = 1.125 and x is -40, so it spans -40 to 680.
    bg->scaleX = (640.0 + 2 * TarrowbyAndroid_Data::SCREEN_WIDTHPLUS) / 640.0;
    bg->scaleY = (960.0 + 2 * TarrowbyAndroid_Data::SCREEN_HEIGHTPLUS) / 960.0;
    bg->x = -TarrowbyAndroid_Data::SCREEN_WIDTHPLUS;
    bg->y = -TarrowbyAndroid_Data::SCREEN_HEIGHTPLUS;
    displayContainer.addChild(bg.get());
}

TarrowbyAndroid_StatePreloader::~TarrowbyAndroid_StatePreloader() = default;

void TarrowbyAndroid_StatePreloader::onEnter() {
    StateBase::onEnter();
    timercounter = 3000;
    TarrowbyAndroid_Data::goolgeAnalytics_track("Tarrowby_Preloader");
}

// The screens that follow the splash, the main menu and the introduction and the map, are
// rasterised beside it while it shows, so none of their first frames stalls.
void TarrowbyAndroid_StatePreloader::warmNext() {
    const plat::Platform& p = Main::platform();
    // The latch is set only past this test, so a call made while Main::game is still null tries
    // again on the next update.
    if (warmed_ || !p.warmTree || !Main::game) return;
    warmed_ = true;
    for (StateBase* next : {static_cast<StateBase*>(Main::game->state_mainmenu),
                            static_cast<StateBase*>(Main::game->state_introduction),
                            static_cast<StateBase*>(Main::game->state_map)})
        if (next) next->warmArt();
}

void TarrowbyAndroid_StatePreloader::update() {
    warmNext();
    timercounter -= static_cast<int>(Config::TIME_UPDATE);
    if (timercounter > 0) return;
    onExit();
    TarrowbyAndroid_Data::admob_canShow = true;
    TarrowbyAndroid_Data::admob_show();
    TarrowbyAndroid_Data::notification_init();
    if (TarrowbyAndroid_Data::sound_bgm) TarrowbyAndroid_Data::sound_bgm->play(true);
    Main::game->state_mainmenu->onEnter();
}

void TarrowbyAndroid_StatePreloader::keyboardDown(plat::KeyEvent& e) {
    if (!e.back) return;
    e.handled = true;
    onExit();
    Main::platform().services->quit->quit();
}
