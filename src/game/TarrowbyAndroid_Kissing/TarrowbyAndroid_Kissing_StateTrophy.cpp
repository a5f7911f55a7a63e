/*
 * Shows one icon per stage and, on a tap, a detail panel for that stage; gamestate is 0 for the
 * bare room and 1 while the panel is open. onEnter brings back the bare room, mouseUp switches
 * between detail_open and detail_close, and both ways out run onExit and then leave.
 * Data::trophy_isOpen, which this class only reads and clears, tells leave whether to go to the
 * world map or the stage map.
 */
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateTrophy.h"

#include <cctype>
#include <string>

#include "game/Assets.h"
#include "game/Main.h"
#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_MiniGame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateMap.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_Tables.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "platform/display/TextField.h"
#include "platform/display/Utf8.h"

namespace {

using Data = TarrowbyAndroid_Data;
constexpr int kStages = TarrowbyAndroid_Kissing_Tables::STAGE_TOTAL;

}  // namespace

TarrowbyAndroid_Kissing_StateTrophy::TarrowbyAndroid_Kissing_StateTrophy(plat::Container* parent)
    : StateBase(parent) {
    displayContainer.name = className();
    const double wp = Data::SCREEN_WIDTHPLUS;
    const double hp = Data::SCREEN_HEIGHTPLUS;
    bg = ScreenClip::make("trophy_bg", "bg", 0, 0);
    for (int i = 0; i < kStages; ++i) {
        // These pointers belong to bg's children and are indexed by stage, like the badges on the
        // stage map.
        icon_mc.push_back(&Assets::childClip(*bg, "object" + std::to_string(i)));
        icon_mc.back()->gotoAndStop(1);
    }
    // The panel is built here but not added to the display; detail_open adds it and detail_close
    // takes it off.
    detail = ScreenClip::make("trophy_detail", "detail", 0, 0);
    Assets::childClip(*detail, "ico");
    Assets::childText(*detail, "textitle");
    Assets::childText(*detail, "textinside");
    buttonBack = ScreenClip::make("mainmenu_back", "buttonBack", 260, 725 + hp);
    buttonSound = ScreenClip::make("ingame_main_buttonsound", "buttonSound", 55 - wp, 55 - hp);
    displayContainer.addChild(bg.get());
    displayContainer.addChild(buttonBack.get());
    displayContainer.addChild(buttonSound.get());
}

TarrowbyAndroid_Kissing_StateTrophy::~TarrowbyAndroid_Kissing_StateTrophy() = default;

// The panel has two frames per stage, not won then won: stage 0 uses 1 and 2, stage 4 uses 9 and
// 10. A newly completed stage already counts as won here, while icon_update waits for
// TROPHY_EARNED, the code the stage map stores after its reveal.
int TarrowbyAndroid_Kissing_StateTrophy::detail_frame(int stage, int code) {
    const bool won = code == Data::TROPHY_NEWLY_COMPLETED || code == Data::TROPHY_EARNED;
    return 2 * stage + (won ? 2 : 1);
}

void TarrowbyAndroid_Kissing_StateTrophy::onEnter() {
    if (state != STATE_IDLE) return;
    StateBase::onEnter();
    buttonSound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    Data::goolgeAnalytics_track("Tarrowby_Kissing_Trophy");
    gamestate = 0;
    icon_update();
    // Back and the back key leave without closing the panel, so it can still be on display from
    // the last visit. It is removed here to match gamestate 0.
    if (displayContainer.contains(detail.get())) displayContainer.removeChild(detail.get());
    // Back returns where the room was opened from.
    if (Data::trophy_isOpen)
        warmNext({Screens::map()});
    else if (auto* m = TarrowbyAndroid_Kissing_MiniGame::current())
        warmNext({m->state_map});
}

void TarrowbyAndroid_Kissing_StateTrophy::icon_update() {
    for (int i = 0; i < kStages; ++i)
        icon_mc[static_cast<std::size_t>(i)]->gotoAndStop(
            Data::trophy_code(i) == Data::TROPHY_EARNED ? 2 : 1);
}

bool TarrowbyAndroid_Kissing_StateTrophy::mouseUp(int x, int y) {
    if (Data::houseadverts_interstatial_isActive) return false;
    // Back and sound are tested before gamestate, so they work with the panel open as well and do
    // not close it.
    if (ScreenClip::hits(buttonBack, x, y)) {
        onExit();
        Data::sound_sfx_click_play();
        leave();
        return false;
    }
    if (ScreenClip::hits(buttonSound, x, y)) {
        Data::sound_config(!Data::sound_isPlaying, false);
        MiniGameBase* m = TarrowbyAndroid_Kissing_MiniGame::current();
        if (Data::sound_isPlaying) {
            if (m && m->sound_bgm) m->sound_bgm->resume();
            buttonSound->gotoAndStop(1);
        } else {
            if (m && m->sound_bgm) m->sound_bgm->pause();
            buttonSound->gotoAndStop(2);
        }
        return false;
    }
    // With the panel open, a tap anywhere else closes it, even on another icon; opening that one
    // takes a second tap.
    if (gamestate == 0) {
        for (int i = 0; i < kStages; ++i) {
            if (!ScreenClip::hits(icon_mc[static_cast<std::size_t>(i)], x, y)) continue;
            detail_open(i);
            break;
        }
    } else {
        detail_close();
    }
    return false;
}

void TarrowbyAndroid_Kissing_StateTrophy::detail_open(int stage) {
    Data::sound_sfx_click_play();
    gamestate = 1;
    displayContainer.addChild(detail.get());
    Assets::childClip(*detail, "ico").gotoAndStop(detail_frame(stage, Data::trophy_code(stage)));
    const auto s = static_cast<std::size_t>(stage);
    // The bound check keeps a stage without a text entry from reading past the list; the panel
    // then opens with its fields unchanged.
    if (s < Data::trophy_text.size()) {
        Assets::childText(*detail, "textitle")
            .setText(plat::Utf8::asciiLower(Data::trophy_text[s].title));
        Assets::childText(*detail, "textinside")
            .setText(plat::Utf8::asciiLower(Data::trophy_text[s].description));
    }
}

void TarrowbyAndroid_Kissing_StateTrophy::detail_close() {
    gamestate = 0;
    if (displayContainer.contains(detail.get())) displayContainer.removeChild(detail.get());
    Data::sound_sfx_click_play();
}

// The back key leaves the room at once, even with the panel open, and marks the event as handled.
void TarrowbyAndroid_Kissing_StateTrophy::keyboardDown(plat::KeyEvent& e) {
    if (!e.back || Data::houseadverts_interstatial_isActive) return;
    e.handled = true;
    Data::sound_sfx_click_play();
    // This state exits before leave() enters the next one. onEnter ignores a state that is not
    // idle, so a skipped exit would block the next visit.
    onExit();
    leave();
}

// Opened from the world map's trophy entry, the room leaves the whole kissing game; opened from
// the stage map, it returns there.
void TarrowbyAndroid_Kissing_StateTrophy::leave() {
    TarrowbyAndroid_Kissing_MiniGame* m = TarrowbyAndroid_Kissing_MiniGame::current();
    if (Data::trophy_isOpen) {
        if (Data::sound_isPlaying && Data::sound_bgm) Data::sound_bgm->resume();
        if (m) m->onExit();
        if (Main::game && Main::game->state_map) Main::game->state_map->onEnter();
        // Cleared so that a later visit from the stage map is not taken for one from the world map
        // and sent out of the kissing game.
        Data::trophy_isOpen = false;
    } else if (m && m->state_map) {
        m->state_map->onEnter();
    }
}

// Pausing needs no look at the sound setting, but resume below does, so that music the player
// turned off stays off.
void TarrowbyAndroid_Kissing_StateTrophy::pause(const plat::AppEvent&) {
    if (auto* m = TarrowbyAndroid_Kissing_MiniGame::current(); m && m->sound_bgm)
        m->sound_bgm->pause();
}

void TarrowbyAndroid_Kissing_StateTrophy::resume(const plat::AppEvent&) {
    if (!Data::sound_isPlaying) return;
    if (auto* m = TarrowbyAndroid_Kissing_MiniGame::current(); m && m->sound_bgm)
        m->sound_bgm->resume();
}
