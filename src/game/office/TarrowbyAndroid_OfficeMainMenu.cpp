/*
 * Shows the title of an office mini-game and sends each tap to the first button it hits: Start,
 * sound or Back. Start leaves the title and enters whatever startsInto names, while the Back
 * button and the back key share backToMap. The music belongs to the mini-game and is looked up at
 * each use, so without one the music steps are skipped.
 */
#include "game/office/TarrowbyAndroid_OfficeMainMenu.h"

#include "game/Main.h"
#include "game/MiniGameBase.h"
#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "platform/Platform.h"
#include "platform/library/Library.h"

namespace {

using Screens::minigame;

using Data = TarrowbyAndroid_Data;

// Null without a mini-game or without music in it. The mini-game keeps ownership, so the pointer
// is for immediate use only.
Music* minigameMusic() {
    MiniGameBase* m = minigame();
    return m ? m->sound_bgm.get() : nullptr;
}

}  // namespace

TarrowbyAndroid_OfficeMainMenu::TarrowbyAndroid_OfficeMainMenu(plat::Container* parent,
                                                               const Table& table)
    : StateBase(parent), table_(table) {
    displayContainer.name = table_.className;
    // The buttons shift outwards with the extra screen size: with wp at 40 and hp at 30, Start
    // stands at 470, 770, sound at 15, 25 and Back at 60, 770.
    const double wp = Data::SCREEN_WIDTHPLUS;
    const double hp = Data::SCREEN_HEIGHTPLUS;
    bg = ScreenClip::make(table_.bgSymbol, "bg", 0, 0);
    buttonStart = ScreenClip::make("mainmenu_start", "buttonStart", 450 + 0.5 * wp, 740 + hp);
    buttonSound = ScreenClip::make("ingame_main_buttonsound", "buttonSound", 55 - wp, 55 - hp);
    buttonBack = ScreenClip::make("mainmenu_back", "buttonBack", 80 - 0.5 * wp, 740 + hp);
    displayContainer.addChild(bg.get());
    displayContainer.addChild(buttonStart.get());
    displayContainer.addChild(buttonSound.get());
    displayContainer.addChild(buttonBack.get());
}

TarrowbyAndroid_OfficeMainMenu::~TarrowbyAndroid_OfficeMainMenu() = default;

void TarrowbyAndroid_OfficeMainMenu::onEnter() {
    if (state != STATE_IDLE) return;
    StateBase::onEnter();
    // Set at each entry, because the sound may have been switched during play.
    buttonSound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    Data::goolgeAnalytics_track(table_.viewName);
    // What Start opens comes next, then the map behind Back: rasterised while the title shows.
    warmNext({startsInto(), Screens::map()});
}

StateBase* TarrowbyAndroid_OfficeMainMenu::startsInto() const {
    MiniGameBase* m = minigame();
    return m ? m->state_ingame : nullptr;
}

bool TarrowbyAndroid_OfficeMainMenu::mouseUp(int x, int y) {
    // While an interstitial shows, taps and the back key do nothing here.
    if (Data::houseadverts_interstatial_isActive) return false;
    if (buttonStart->hitTestPoint(x, y)) {
        onExit();
        Data::sound_sfx_click_play();
        if (StateBase* next = startsInto()) next->onEnter();
    } else if (buttonSound->hitTestPoint(x, y)) {
        Data::sound_config(!Data::sound_isPlaying, false);
        // The flag is read again after the switch, so icon and music follow its new value.
        if (Data::sound_isPlaying) {
            buttonSound->gotoAndStop(1);
            if (Music* m = minigameMusic()) m->resume();
        } else {
            if (Music* m = minigameMusic()) m->pause();
            buttonSound->gotoAndStop(2);
        }
    } else if (buttonBack->hitTestPoint(x, y)) {
        backToMap(true);
    }
    return false;
}

void TarrowbyAndroid_OfficeMainMenu::keyboardDown(plat::KeyEvent& e) {
    if (!e.back || Data::houseadverts_interstatial_isActive) return;
    // Set only for a back key acted on here; other keys pass through unmarked.
    e.handled = true;
    backToMap(false);
}

// The map is entered before the mini-game is left, whose onExit closes its screens and stops its
// music.
void TarrowbyAndroid_OfficeMainMenu::backToMap(bool withClick) {
    onExit();
    if (withClick) Data::sound_sfx_click_play();
    if (Data::sound_isPlaying && Data::sound_bgm) Data::sound_bgm->resume();
    if (Main::game && Main::game->state_map) Main::game->state_map->onEnter();
    if (MiniGameBase* m = minigame()) m->onExit();
}

void TarrowbyAndroid_OfficeMainMenu::pause(const plat::AppEvent&) {
    if (Music* m = minigameMusic()) m->pause();
}

void TarrowbyAndroid_OfficeMainMenu::resume(const plat::AppEvent&) {
    // A muted game must stay silent when the app returns, though pause stops the music without
    // asking.
    if (!Data::sound_isPlaying) return;
    if (Music* m = minigameMusic()) m->resume();
}
