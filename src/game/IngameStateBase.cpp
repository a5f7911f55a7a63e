/*
 * Handles what the in-game states share: the pause and sound buttons, the pause overlay, the back
 * key, the app losing and regaining focus, and short sounds. ingame_isActive steers it, and the
 * ingame_ calls tell the concrete game what has happened. Sounds started by playFresh stay in
 * oneShots_ until sweepOneShots drops them.
 */
#include "game/IngameStateBase.h"

#include "game/Main.h"
#include "game/MiniGameBase.h"
#include "game/MusicMaker.h"
#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"

namespace {

using Screens::ui;

using Data = TarrowbyAndroid_Data;

}  // namespace

IngameStateBase::IngameStateBase(plat::Container* parent) : StateBase(parent) {}

bool IngameStateBase::hasLeft() const {
    return ingame_isActive == Activity::Left || state != STATE_ACTIVE;
}

// Null without a minigame or without a track, so callers test it. The minigame keeps ownership.
Music* IngameStateBase::minigameMusic() const {
    MiniGameBase* m = Screens::minigame();
    return m ? m->sound_bgm.get() : nullptr;
}

bool IngameStateBase::hitsButton(int x, int y) const {
    return ScreenClip::hits(button_pause, x, y) || ScreenClip::hits(button_sound, x, y);
}

// Returns true when the release is used up. While paused that holds even for a miss, so a caller
// can keep it from the game underneath.
bool IngameStateBase::overlayMouseUp(int x, int y) {
    if (ingame_isActive != Activity::Paused) return false;
    TarrowbyAndroid_StateUI* o = ui();
    if (!o) return true;
    if (ScreenClip::hits(o->buttonStart.get(), x, y)) {
        ingame_isActive = Activity::Playing;
        Data::sound_sfx_click_play();
        o->pause_remove();
        ingame_started();
    } else if (ScreenClip::hits(o->buttonHome.get(), x, y)) {
        ingame_isActive = Activity::Playing;
        Data::sound_sfx_click_play();
        o->pause_remove();
        onExit();
        ingame_home();
    } else if (ScreenClip::hits(o->buttonReplay.get(), x, y)) {
        onExit();
        onEnter();
    }
    return true;
}

// The flag is set before ingame_paused, which therefore already finds the state paused.
void IngameStateBase::pausePlay(bool byButton) {
    if (TarrowbyAndroid_StateUI* o = ui()) o->pause_add(byButton);
    ingame_isActive = Activity::Paused;
    ingame_paused();
}

bool IngameStateBase::buttonsMouseUp(int x, int y) {
    if (ScreenClip::hits(button_pause, x, y)) {
        Data::sound_sfx_click_play();
        pausePlay(true);
        return true;
    }
    if (!ScreenClip::hits(button_sound, x, y)) return false;
    Data::sound_config(!Data::sound_isPlaying, false);
    // The flag is read again after sound_config, so music and button follow the setting actually
    // in force: frame 1 for on, frame 2 for off.
    if (Data::sound_isPlaying) {
        if (Music* m = minigameMusic()) m->resume();
        button_sound->gotoAndStop(1);
    } else {
        if (Music* m = minigameMusic()) m->pause();
        button_sound->gotoAndStop(2);
    }
    ingame_sound(Data::sound_isPlaying);
    return true;
}

void IngameStateBase::keyboardDown(plat::KeyEvent& e) {
    if (!e.back) return;
    e.handled = true;
    // An open overlay is taken down first; ingame_back then runs in either case.
    if (ingame_isActive == Activity::Paused) {
        ingame_isActive = Activity::Playing;
        if (TarrowbyAndroid_StateUI* o = ui()) o->pause_remove();
    }
    ingame_back();
}

void IngameStateBase::pause(const plat::AppEvent&) {
    // The test keeps a game that is already paused from getting a second overlay.
    if (ingame_isActive == Activity::Playing) pausePlay(false);
    ingame_focusLost();
    if (Music* m = minigameMusic()) m->pause();
}

// Does not return to Playing: an overlay stays up until the player answers it.
void IngameStateBase::resume(const plat::AppEvent&) {
    if (!Data::sound_isPlaying) return;
    if (Music* m = minigameMusic()) m->resume();
    ingame_focusBack();
}

void IngameStateBase::playFresh(const std::string& sound) {
    if (!Data::sound_isPlaying) return;
    auto m = MusicMaker::running().make(sound);
    m->play(false);
    // A sound that did not start is destroyed on return instead of being kept.
    if (m->isPlaying) oneShots_.push_back(std::move(m));
}

void IngameStateBase::sweepOneShots() {
    std::erase_if(oneShots_, [](const std::unique_ptr<Music>& m) { return !m->isPlaying; });
}
