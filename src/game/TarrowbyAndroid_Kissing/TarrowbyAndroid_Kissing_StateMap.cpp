/*
 * Runs the stage map as a small state machine on gamestate: 0 accepts taps, 1 plays an unlock
 * reveal and 2 a win reveal. onEnter sets the badges from the trophy codes and lets round_check
 * start the first pending reveal; update watches that badge's frame, and revealEnd stores the
 * settled code and asks round_check for the next one. Once none is pending, mouseUp turns a tap on
 * a stage into Data::trophy_stage and opens play.
 */
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateMap.h"

#include <string>

#include "game/Assets.h"
#include "game/Main.h"
#include "game/MusicMaker.h"
#include "game/ScreenClip.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_MiniGame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateTrophy.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"
#include "platform/services/LinkService.h"
#include "platform/services/Services.h"

namespace {

using Data = TarrowbyAndroid_Data;
constexpr int kStages = TarrowbyAndroid_Kissing_Tables::STAGE_TOTAL;

}  // namespace

TarrowbyAndroid_Kissing_StateMap::TarrowbyAndroid_Kissing_StateMap(plat::Container* parent)
    : StateBase(parent) {
    displayContainer.name = className();
    // Buttons are pushed outward from their base places by these margins: with wp at 20, the sound
    // button's x goes from 55 to 35. Back moves by only half of wp.
    const double wp = Data::SCREEN_WIDTHPLUS;
    const double hp = Data::SCREEN_HEIGHTPLUS;
    bg = ScreenClip::make("kiss_map_bg", "bg", 0, 0);
    // Both lists are indexed by stage and hold bare pointers to children of bg, so they must not
    // be used once bg is gone.
    for (int i = 0; i < kStages; ++i) {
        round_mc.push_back(&Assets::childClip(*bg, "object" + std::to_string(i)));
        round_hit.push_back(&Assets::childClip(*bg, "hit" + std::to_string(i)));
    }
    buttonSound = ScreenClip::make("ingame_main_buttonsound", "buttonSound", 55 - wp, 55 - hp);
    buttonTrophy = ScreenClip::make("mainmenu_trophy", "buttonTrophy", 480 + wp, 720 + hp);
    buttonBack = ScreenClip::make("mainmenu_back", "buttonBack", 300 + wp / 2, 720 + hp);
    buttonPlaymoregames = ScreenClip::make("mainmenu_more", "buttonPlaymoregames", -wp, 665 + hp);
    effects_container.name = "effects_container";
    displayContainer.addChild(bg.get());
    displayContainer.addChild(buttonSound.get());
    displayContainer.addChild(buttonTrophy.get());
    displayContainer.addChild(buttonBack.get());
    displayContainer.addChild(buttonPlaymoregames.get());
    displayContainer.addChild(&effects_container);
    sound_sfx_cleared = MusicMaker::running().make("sfx_done");
    sound_sfx_porcelain = MusicMaker::running().make("sfx_porcelain_open");
}

TarrowbyAndroid_Kissing_StateMap::~TarrowbyAndroid_Kissing_StateMap() = default;

// A pending reveal shows its starting frame, not its result: a newly won stage still looks
// playable (15) because its reveal runs from 15 to 30, and a newly unlocked one falls to the
// default frame 1, like a locked stage.
int TarrowbyAndroid_Kissing_StateMap::round_entryFrame(int code) {
    switch (code) {
        case Data::TROPHY_PLAYABLE:
        case Data::TROPHY_NEWLY_COMPLETED:
            return BADGE_PLAYABLE;
        case Data::TROPHY_EARNED:
            return BADGE_WON;
        default:
            return 1;
    }
}

void TarrowbyAndroid_Kissing_StateMap::onEnter() {
    if (state != STATE_IDLE) return;
    StateBase::onEnter();
    buttonSound->gotoAndStop(Data::sound_isPlaying ? 1 : 2);
    Data::goolgeAnalytics_track("Tarrowby_Kissing_Map");
    // An earlier visit may have ended with effects still showing. They leave the container before
    // clear() destroys them, so it keeps no pointer to a dead clip.
    for (auto& fx : effects_mc) effects_container.removeChild(fx.get());
    effects_mc.clear();
    gamestate = 0;
    // round_update has to come first: it stops all the badges, and would halt the reveal that
    // round_check sets playing.
    round_update();
    round_check();
    // A stage is the likeliest tap, then Back to the world map, then the trophy room.
    if (auto* m = TarrowbyAndroid_Kissing_MiniGame::current())
        warmNext({m->state_ingame, Screens::map(), m->state_trophy});
}

void TarrowbyAndroid_Kissing_StateMap::round_update() {
    for (int i = 0; i < kStages; ++i)
        round_mc[static_cast<std::size_t>(i)]->gotoAndStop(round_entryFrame(Data::trophy_code(i)));
}

// Starts the reveal of the lowest stage with a pending code and returns at once, so one runs at a
// time. With none pending, gamestate is left alone, which is why both callers set it to 0
// beforehand.
void TarrowbyAndroid_Kissing_StateMap::round_check() {
    round_currentAnimationMc = nullptr;
    round_currentAnimationIndex = -1;
    for (int i = 0; i < kStages; ++i) {
        const int code = Data::trophy_code(i);
        if (code != Data::TROPHY_NEWLY_UNLOCKED && code != Data::TROPHY_NEWLY_COMPLETED) continue;
        const bool unlock = code == Data::TROPHY_NEWLY_UNLOCKED;
        gamestate = unlock ? 1 : 2;
        round_currentAnimationIndex = i;
        round_currentAnimationMc = round_mc[static_cast<std::size_t>(i)];
        // Both reveals share one timeline: an unlock plays frames 1 to 15, a win 15 to 30.
        round_currentAnimationMc->gotoAndPlay(unlock ? 1 : BADGE_PLAYABLE);
        if (Data::sound_isPlaying) (unlock ? sound_sfx_cleared : sound_sfx_porcelain)->play(false);
        const auto& p = effects_position[static_cast<std::size_t>(i)];
        effect_add(p[0], p[1]);
        return;
    }
}

void TarrowbyAndroid_Kissing_StateMap::effect_add(int x, int y) {
    auto fx = ScreenClip::make("map_new", "map_new", x, y);
    fx->gotoAndStop(1);
    effects_container.addChild(fx.get());
    effects_mc.push_back(std::move(fx));
}

void TarrowbyAndroid_Kissing_StateMap::update() {
    ScreenClip::stepEffects(effects_container, effects_mc);
    // A nonzero gamestate implies that round_check has set the badge pointer, so it is tested
    // first. The badge must be stopped at 15, or an unlock would run on into the win frames.
    if (gamestate == 1 && round_currentAnimationMc->currentFrame() >= BADGE_PLAYABLE) {
        round_currentAnimationMc->gotoAndStop(BADGE_PLAYABLE);
        revealEnd(Data::TROPHY_PLAYABLE);
    } else if (gamestate == 2 && round_currentAnimationMc->currentFrame() >= BADGE_WON) {
        round_currentAnimationMc->gotoAndStop(BADGE_WON);
        revealEnd(Data::TROPHY_EARNED);
    }
}

// Each reveal is saved as soon as it has played, so leaving later loses none of it.
void TarrowbyAndroid_Kissing_StateMap::revealEnd(int newCode) {
    // The code has to change before round_check runs again, or the same stage would be found
    // pending and replay forever.
    Data::trophy_value[static_cast<std::size_t>(round_currentAnimationIndex)] = newCode;
    Data::trophy_save();
    round_currentAnimationMc = nullptr;
    round_currentAnimationIndex = -1;
    // round_check only ever raises gamestate, so it is cleared here to let taps through when this
    // was the last reveal. With stage 0 newly won and stage 1 newly unlocked, the first call
    // starts stage 1 and the second leaves gamestate at 0.
    gamestate = 0;
    round_check();
}

bool TarrowbyAndroid_Kissing_StateMap::mouseUp(int x, int y) {
    if (gamestate != 0 || Data::houseadverts_interstatial_isActive) return false;
    TarrowbyAndroid_Kissing_MiniGame* m = TarrowbyAndroid_Kissing_MiniGame::current();
    // Buttons are tested before the stage areas, so a button lying over a stage takes the tap.
    if (ScreenClip::hits(buttonPlaymoregames, x, y)) {
        Data::sound_sfx_click_play();
        if (Main::hasPlatform()) {
            plat::Services* s = Main::platform().services;
            if (s && s->links) s->links->open(Data::sponsor_plumfieldlink, "_blank");
        }
    } else if (ScreenClip::hits(buttonBack, x, y)) {
        leaveGame(true);
    } else if (ScreenClip::hits(buttonTrophy, x, y)) {
        Data::sound_sfx_click_play();
        Screens::change(*this, m ? m->state_trophy : nullptr);
    } else if (ScreenClip::hits(buttonSound, x, y)) {
        Data::sound_config(!Data::sound_isPlaying, false);
        if (Data::sound_isPlaying) {
            if (m && m->sound_bgm) m->sound_bgm->resume();
            buttonSound->gotoAndStop(1);
        } else {
            if (m && m->sound_bgm) m->sound_bgm->pause();
            buttonSound->gotoAndStop(2);
        }
    } else {
        // The highest stage's area wins where areas overlap, even over a playable one below.
        for (int i = kStages - 1; i >= 0; --i) {
            if (!ScreenClip::hits(round_hit[static_cast<std::size_t>(i)], x, y)) continue;
            // A locked stage ends the search instead of passing the tap to a lower stage
            // underneath.
            if (Data::trophy_code(i) == Data::TROPHY_LOCKED) break;
            Data::sound_sfx_click_play();
            // The choice travels through Data::trophy_stage, which the result screens read too, so
            // it is set before the screen changes.
            Data::trophy_stage = i;
            Screens::change(*this, m ? m->state_ingame : nullptr);
            break;
        }
    }
    return false;
}

// Unlike taps, the back key also works during a reveal. A reveal cut short keeps its old code, so
// the next onEnter finds it pending and starts it again.
void TarrowbyAndroid_Kissing_StateMap::keyboardDown(plat::KeyEvent& e) {
    if (!e.back || Data::houseadverts_interstatial_isActive) return;
    e.handled = true;
    leaveGame(true);
}

// Back and the back key leave the whole kissing game for the world map.
void TarrowbyAndroid_Kissing_StateMap::leaveGame(bool withClick) {
    TarrowbyAndroid_Kissing_MiniGame* m = TarrowbyAndroid_Kissing_MiniGame::current();
    onExit();
    if (withClick) Data::sound_sfx_click_play();
    // Data::sound_bgm is a different track from the kissing game's own sound_bgm, which the sound
    // button and pause handle; it resumes only if sound is on.
    if (Data::sound_isPlaying && Data::sound_bgm) Data::sound_bgm->resume();
    if (m) m->onExit();
    if (Main::game && Main::game->state_map) Main::game->state_map->onEnter();
}

void TarrowbyAndroid_Kissing_StateMap::pause(const plat::AppEvent&) {
    if (auto* m = TarrowbyAndroid_Kissing_MiniGame::current(); m && m->sound_bgm)
        m->sound_bgm->pause();
}

// The sound setting is checked so that returning to the app does not restart music the player has
// switched off.
void TarrowbyAndroid_Kissing_StateMap::resume(const plat::AppEvent&) {
    if (!Data::sound_isPlaying) return;
    if (auto* m = TarrowbyAndroid_Kissing_MiniGame::current(); m && m->sound_bgm)
        m->sound_bgm->resume();
}
