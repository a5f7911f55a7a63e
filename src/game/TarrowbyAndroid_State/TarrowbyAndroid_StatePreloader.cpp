#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StatePreloader.h"

#include "game/Config.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "platform/library/Library.h"
#include "platform/services/Services.h"

namespace {
// Symbols of the screens that follow the splash; rasterised a few per frame while it shows, so
// the main menu's first frame does not stall.
const char* const kWarmSymbols[] = {"mainmenu_bg",     "mainmenu_anim_bg",       "mainmenu_title",
                                    "mainmenu_couple", "mainmenu_start",         "mainmenu_more",
                                    "mainmenu_tos",    "ingame_main_buttonsound"};
}  // namespace

TarrowbyAndroid_StatePreloader::TarrowbyAndroid_StatePreloader(plat::Container* parent)
    : StateBase(parent) {
    displayContainer.name = "TarrowbyAndroid_StatePreloader";
    bg = plat::newClip("preloader_bg");
    bg->name = "bg";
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

void TarrowbyAndroid_StatePreloader::warmNext() {
    const plat::Platform& p = Main::platform();
    if (!p.warm || warmed_ >= std::size(kWarmSymbols)) return;
    const char* name = kWarmSymbols[warmed_++];
    if (p.library && p.library->has(name)) p.warm(name);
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
