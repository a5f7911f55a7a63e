/*
 * Runs a single story picture whose texts, art and Back target come from a table, so differing
 * pages can share this code. The page button leads to the map, while Back goes to the main menu or
 * the map as the table says. On both ways out the page exits before the next state is entered. The
 * sound button stays on the page and switches the shared sound setting.
 */
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StoryPage.h"

#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "platform/library/Library.h"

using Data = TarrowbyAndroid_Data;

TarrowbyAndroid_StoryPage::TarrowbyAndroid_StoryPage(plat::Container* parent, const Table& table)
    : StateBase(parent), table_(table) {
    displayContainer.name = table.className;
    const int wp = Data::SCREEN_WIDTHPLUS;
    const int hp = Data::SCREEN_HEIGHTPLUS;
    bg = plat::newClip(table.background);
    bg->name = "bg";
    button = plat::newClip(table.buttonSymbol);
    button->name = table.buttonName;
    button->x = 260;
    // The margins move the controls toward the screen's edges: with hp at 30, the page button sits
    // at y 755 and the sound button at y 25.
    button->y = 725 + hp;
    buttonSound = plat::newClip("ingame_main_buttonsound");
    buttonSound->name = "buttonSound";
    buttonSound->x = 55 - wp;
    buttonSound->y = 55 - hp;
    displayContainer.addChild(bg.get());
    displayContainer.addChild(button.get());
    displayContainer.addChild(buttonSound.get());
}

TarrowbyAndroid_StoryPage::~TarrowbyAndroid_StoryPage() = default;

void TarrowbyAndroid_StoryPage::onEnter() {
    StateBase::onEnter();
    // The setting is shared and may have changed since the page was last shown, so the frame is
    // set on every entry: 1 for sound on, 2 for off.
    buttonSound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    // Its button leads to the map, rasterised while the page is read.
    if (Main::game && Main::game->state_map) Main::game->state_map->warmArt();
    Data::goolgeAnalytics_track(table_.viewName);
}

bool TarrowbyAndroid_StoryPage::mouseUp(int x, int y) {
    // Taps under a showing house advert belong to it, the closing tap included.
    if (Data::houseadverts_interstatial_isActive) return false;
    if (button->hitTestPoint(x, y)) {
        onExit();
        Data::sound_sfx_click_play();
        if (Main::game && Main::game->state_map) Main::game->state_map->onEnter();
    } else if (buttonSound->hitTestPoint(x, y)) {
        Data::sound_config(!Data::sound_isPlaying);
        // The frame is picked from the setting as it stands after sound_config, not from the value
        // that was passed in.
        buttonSound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    }
    return false;
}

void TarrowbyAndroid_StoryPage::keyboardDown(plat::KeyEvent& e) {
    // While a house advert is active the press is left unhandled and the page stays.
    if (Data::houseadverts_interstatial_isActive || !e.back) return;
    // Handled here, so the screen entered next never sees the same press.
    e.handled = true;
    onExit();
    if (!Main::game) return;
    if (table_.backToMainmenu) {
        if (Main::game->state_mainmenu) Main::game->state_mainmenu->onEnter();
    } else if (Main::game->state_map) {
        Main::game->state_map->onEnter();
    }
}

void TarrowbyAndroid_StoryPage::pause(const plat::AppEvent&) {
    if (Data::sound_bgm) Data::sound_bgm->pause();
}

void TarrowbyAndroid_StoryPage::resume(const plat::AppEvent&) {
    // Music comes back only if sound is switched on, so a muted game stays silent after the app
    // returns.
    if (Data::sound_isPlaying && Data::sound_bgm) Data::sound_bgm->resume();
}
