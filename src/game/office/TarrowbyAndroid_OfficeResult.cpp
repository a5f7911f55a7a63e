/*
 * Runs the screen shown when an office mini-game ends, won or lost, taking the differences between
 * the two from its table row. The constructor builds the clips; each entry refreshes them from the
 * shared progress in Data and stores unlocks and best stars before it warms the screen Home leads
 * to. Releases are tested button by button, the advert icons last, and the first hit ends the
 * search. The advert pictures come from a shared list, so the screen records which index each slot
 * received and checks it again on a tap.
 */
#include "game/office/TarrowbyAndroid_OfficeResult.h"

#include <string>

#include "game/Assets.h"
#include "game/Main.h"
#include "game/MiniGameBase.h"
#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateEnding.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "game/office/TarrowbyAndroid_OfficeIngame.h"
#include "platform/Platform.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"
#include "platform/services/LinkService.h"
#include "platform/services/Services.h"

using Data = TarrowbyAndroid_Data;

namespace {

// Does nothing without a platform or a link service, so callers need not check first.
void openLink(const std::string& url) {
    if (!Main::hasPlatform()) return;
    plat::Services* s = Main::platform().services;
    if (s && s->links) s->links->open(url, "_blank");
}

}  // namespace

// The highest threshold that fits decides: 6 tasks fail the test for 7, pass the one for 5 and
// give frame 3, which is 2 stars.
int TarrowbyAndroid_OfficeResult::stars_frameFor(int taskDoneTotal) {
    if (taskDoneTotal >= 7) return 4;
    if (taskDoneTotal >= 5) return 3;
    if (taskDoneTotal >= 2) return 2;
    return 1;
}

TarrowbyAndroid_OfficeResult::TarrowbyAndroid_OfficeResult(plat::Container* parent,
                                                           const Table& table)
    : StateBase(parent), table_(table) {
    displayContainer.name = table.className;
    // Positive offsets push the buttons outwards: sound goes left and up, the lower ones go down,
    // Home moves right by half the width offset and Replay by all of it.
    const int wp = Data::SCREEN_WIDTHPLUS;
    const int hp = Data::SCREEN_HEIGHTPLUS;

    bg = ScreenClip::make(table.background, "bg", 0, 0);
    buttonSound = ScreenClip::make("ingame_main_buttonsound", "buttonSound", 55 - wp, 55 - hp);
    buttonHome = ScreenClip::make(table.isCongratulations ? "mainmenu_next" : "mainmenu_home",
                                  "buttonHome", 480 + wp / 2, 725 + hp);
    buttonReplay = ScreenClip::make("mainmenu_replay", "buttonReplay", 300 + wp, 725 + hp);
    buttonPlaymoregames = ScreenClip::make("mainmenu_more", "buttonPlaymoregames", -wp, 665 + hp);
    stars = ScreenClip::make("map_stars", "stars", 170, 295);
    stars->gotoAndStop(1);
    ads_containerback.name = "ads_containerback";
    ads_container.name = "ads_container";
    // The slots stand at y 175, 360 and 545. They are the tap targets; ads_fill() puts the
    // pictures in the layer beneath, 25 further right and down.
    for (int i = 0; i < ADS_TOTAL; ++i) {
        ads_mc.push_back(
            ScreenClip::make("mainmenu_ads", "ads_mc" + std::to_string(i), 310, 175 + 185 * i));
        ads_container.addChild(ads_mc.back().get());
    }

    displayContainer.addChild(bg.get());
    displayContainer.addChild(buttonSound.get());
    displayContainer.addChild(buttonHome.get());
    displayContainer.addChild(buttonReplay.get());
    displayContainer.addChild(buttonPlaymoregames.get());
    displayContainer.addChild(stars.get());
    displayContainer.addChild(&ads_containerback);
    displayContainer.addChild(&ads_container);
}

TarrowbyAndroid_OfficeResult::~TarrowbyAndroid_OfficeResult() = default;

// Null while there is no game object, so callers test the result before using it.
MiniGameBase* TarrowbyAndroid_OfficeResult::minigame() {
    return Main::game ? Main::game->state_ingame : nullptr;
}

void TarrowbyAndroid_OfficeResult::onEnter() {
    StateBase::onEnter();
    if (plat::TextField* score = bg->childText("textyourscoreis"))
        score->setText(std::to_string(Data::ingame_score));

    const int frame = stars_frameFor(Data::ingame_taskdonetotal);
    stars->gotoAndStop(frame);
    const int s = frame - 1;
    buttonSound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    if (!table_.isCongratulations) {
        // Time up leaves the countdown at 0; a catch stops it with time to spare.
        MiniGameBase* m = minigame();
        // Without an in-game state of the expected type, play is null and the loss is shown as
        // time up.
        auto* play = m ? dynamic_cast<TarrowbyAndroid_OfficeIngame*>(m->state_ingame) : nullptr;
        showLossReason(play && play->ingame_timecounter > 0);
    }

    // Even a lost game opens the next entry once it earned a star.
    const int next = table_.slotOpened;
    // The test for -1 comes first because next is used as an index. An entry that is already open
    // is left alone, so a replay does not mark it as new again.
    if (next >= 0 && Data::achievement_map_lock[next] != Data::MAP_OPEN && s >= 1) {
        Data::achievement_map_lock[next] = Data::MAP_NEWLY_OPENED;
        Data::achievement_save();
        if (table_.raisesRating) Data::rating_open = true;
    }
    // A poorer result is dropped: with 2 stars stored, an s of 1 changes nothing, while an equal
    // result is simply stored again.
    if (Data::achievement_map_stars[table_.slot] <= s) {
        Data::achievement_map_stars[table_.slot] = s;
        Data::achievement_save();
    }

    // What Home leads to, the map or after the last game the ending, is rasterised while the
    // result shows; the map as the progress just stored has it.
    if (StateBase* next = homeScreen()) next->warmArt();

    Data::goolgeAnalytics_track(table_.viewName);
    ads_fill();
    Data::interstatialAds_call();
}

void TarrowbyAndroid_OfficeResult::showLossReason(bool caught) {
    Assets::childClip(*bg, "reason").gotoAndStop(caught ? 2 : 1);
}

// Used both for warming on entry and for the Home button, so the screen prepared is the one Home
// opens.
StateBase* TarrowbyAndroid_OfficeResult::homeScreen() const {
    if (!Main::game) return nullptr;
    if (table_.nextToEnding) return Main::game->state_ending;
    return Main::game->state_map;
}

// The rotation position lives in Data, so the next filling goes on where this one stopped. With 5
// pictures and the position at 3, the slots get 3, 4 and 0, and the position ends at 1.
void TarrowbyAndroid_OfficeResult::ads_fill() {
    // Cleared before the early return, so an empty list leaves no old pictures showing.
    ads_containerback.removeChildren();
    auto& pictures = Data::houseadverts_icon_image;
    if (!pictures || pictures->empty()) return;
    const int total = static_cast<int>(pictures->size());
    for (int i = 0; i < ADS_TOTAL; ++i) {
        int p = Data::houseadverts_icon_lastIndex;
        // The list may have been replaced by a shorter one since the position last moved.
        if (p < 0 || p >= total) p = 0;
        // A null entry still uses up its slot and its turn; only the drawing is skipped.
        LoadedPicture* picture = (*pictures)[static_cast<std::size_t>(p)].get();
        if (picture) {
            picture->x = 335;
            // With fewer than three pictures one comes round again and its y is overwritten, so it
            // ends at the lowest slot it was given. The y test in releaseOnIcons() then accepts
            // that slot alone.
            picture->y = 200 + 185 * i;
            ads_containerback.addChild(picture);
        }
        ads_indexList[static_cast<std::size_t>(i)] = p;
        Data::houseadverts_icon_lastIndex = (p + 1) % total;
    }
}

bool TarrowbyAndroid_OfficeResult::mouseUp(int x, int y) {
    // Taps under a showing house advert belong to it, the closing tap included.
    if (Data::houseadverts_interstatial_isActive) return false;
    MiniGameBase* m = minigame();
    if (ScreenClip::hits(buttonSound, x, y)) {
        // The setting is flipped first; the lines below already read the new value.
        Data::sound_config(!Data::sound_isPlaying, false);
        if (Data::sound_isPlaying) {
            if (m && m->sound_bgm) m->sound_bgm->resume();
            buttonSound->gotoAndStop(1);
        } else {
            if (m && m->sound_bgm) m->sound_bgm->pause();
            buttonSound->gotoAndStop(2);
        }
        return false;
    }
    if (ScreenClip::hits(buttonHome, x, y)) {
        Data::sound_sfx_click_play();
        leaveTo(homeScreen());
        return false;
    }
    if (ScreenClip::hits(buttonReplay, x, y)) {
        Data::sound_sfx_click_play();
        // Replay goes to the mini-game's own title state, so leaveTo(), which exits the whole
        // mini-game, is not used.
        Screens::change(*this, Screens::sub(&MiniGameBase::state_mainmenu));
        return false;
    }
    if (ScreenClip::hits(buttonPlaymoregames, x, y)) {
        Data::sound_sfx_click_play();
        openLink(Data::sponsor_plumfieldlink);
        return false;
    }
    releaseOnIcons(x, y);
    return false;
}

// True means a slot was hit, even one with no picture or link to open.
bool TarrowbyAndroid_OfficeResult::releaseOnIcons(int x, int y) {
    const auto& links = Data::houseadverts_icon_imageLinks;
    if (!links || links->empty()) return false;
    for (int i = 0; i < ADS_TOTAL; ++i) {
        if (!ScreenClip::hits(ads_mc[static_cast<std::size_t>(i)], x, y)) continue;
        const int index = ads_indexList[static_cast<std::size_t>(i)];
        // The slot holds a picture only while this screen's layer still has one at its place.
        bool holdsPicture = false;
        const auto& pictures = Data::houseadverts_icon_image;
        if (pictures && index < static_cast<int>(pictures->size())) {
            const LoadedPicture* p = (*pictures)[static_cast<std::size_t>(index)].get();
            holdsPicture = p && p->parent() == &ads_containerback && p->y == 200 + 185 * i;
        }
        // Pictures and links are separate lists that may differ in length, so the index is checked
        // against each.
        if (holdsPicture && index < static_cast<int>(links->size())) {
            Data::sound_sfx_click_play();
            openLink((*links)[static_cast<std::size_t>(index)]);
        }
        return true;
    }
    return false;
}

// The mini-game is looked up before anything changes and exits last, after the next screen has
// been entered. A null next still exits both this screen and the mini-game.
void TarrowbyAndroid_OfficeResult::leaveTo(StateBase* next) {
    MiniGameBase* m = minigame();
    onExit();
    if (Data::sound_isPlaying && Data::sound_bgm) Data::sound_bgm->resume();
    if (next) next->onEnter();
    if (m) m->onExit();
}

void TarrowbyAndroid_OfficeResult::keyboardDown(plat::KeyEvent& e) {
    if (Data::houseadverts_interstatial_isActive) return;
    if (!e.back) return;
    e.handled = true;
    // Back goes to the map even where Home would lead to the ending.
    leaveTo(Main::game ? static_cast<StateBase*>(Main::game->state_map) : nullptr);
}

void TarrowbyAndroid_OfficeResult::pause(const plat::AppEvent&) {
    if (MiniGameBase* m = minigame(); m && m->sound_bgm) m->sound_bgm->pause();
}

void TarrowbyAndroid_OfficeResult::resume(const plat::AppEvent&) {
    // With sound switched off the music stays paused, so returning to the app does not undo the
    // player's choice.
    if (!Data::sound_isPlaying) return;
    if (MiniGameBase* m = minigame(); m && m->sound_bgm) m->sound_bgm->resume();
}
