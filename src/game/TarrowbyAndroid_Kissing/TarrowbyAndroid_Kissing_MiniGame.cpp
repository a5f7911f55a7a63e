/*
 * Assembles the kissing game from its six screens and ties its music to their life. The
 * constructor builds the screens and hands them to the base class, which then owns them; onEnter
 * opens one of two, and onExit closes them all. The music follows the sound setting on entry and
 * on resume. current() lets the screens find this object through the game object.
 */
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_MiniGame.h"

#include "game/Main.h"
#include "game/MusicMaker.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateIngame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateMainMenu.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateMap.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateResult.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateTrophy.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_Tables.h"

TarrowbyAndroid_Kissing_MiniGame::TarrowbyAndroid_Kissing_MiniGame(plat::Container* parent)
    : MiniGameBase(parent) {
    displayContainer.name = "TarrowbyAndroid_Kissing_MiniGame";
    auto mainmenu = std::make_unique<TarrowbyAndroid_Kissing_StateMainMenu>(parent);
    // Both result screens are the same class; the table passed in makes one the lost screen and
    // the other the won screen.
    auto gameover = std::make_unique<TarrowbyAndroid_Kissing_StateResult>(
        parent, TarrowbyAndroid_Kissing_Tables::gameOver);
    auto congratulations = std::make_unique<TarrowbyAndroid_Kissing_StateResult>(
        parent, TarrowbyAndroid_Kissing_Tables::congratulations);
    auto ingame = std::make_unique<TarrowbyAndroid_Kissing_StateIngame>(parent);
    auto trophy = std::make_unique<TarrowbyAndroid_Kissing_StateTrophy>(parent);
    auto map = std::make_unique<TarrowbyAndroid_Kissing_StateMap>(parent);
    state_mainmenu = own(std::move(mainmenu));
    state_gameover = own(std::move(gameover));
    state_congratulations = own(std::move(congratulations));
    state_ingame = own(std::move(ingame));
    state_trophy = own(std::move(trophy));
    state_map = own(std::move(map));
    sound_bgm = MusicMaker::running().make(MUSIC);
}

TarrowbyAndroid_Kissing_MiniGame::~TarrowbyAndroid_Kissing_MiniGame() = default;

void TarrowbyAndroid_Kissing_MiniGame::onEnter() {
    // A second enter while active is ignored, so the music does not restart and no screen is
    // entered twice.
    if (state != STATE_IDLE) return;
    StateBase::onEnter();
    if (TarrowbyAndroid_Data::trophy_isOpen)
        state_trophy->onEnter();
    else
        state_mainmenu->onEnter();
    sound_bgm->play(true);
    // With sound off the loop is still started and then held, because resume() only resumes and
    // needs a track that has been started.
    if (!TarrowbyAndroid_Data::sound_isPlaying) sound_bgm->pause();
}

void TarrowbyAndroid_Kissing_MiniGame::onExit() {
    // Walks a copy, so a screen that changes state_list during its exit cannot upset the loop.
    // Screens that were never entered get the call too, so their onExit has to cope with that.
    for (StateBase* s : std::vector<StateBase*>(state_list)) s->onExit();
    sound_bgm->stop();
    StateBase::onExit();
}

void TarrowbyAndroid_Kissing_MiniGame::pause(const plat::AppEvent& e) {
    MiniGameBase::pause(e);
    sound_bgm->pause();
}

void TarrowbyAndroid_Kissing_MiniGame::resume(const plat::AppEvent& e) {
    MiniGameBase::resume(e);
    if (TarrowbyAndroid_Data::sound_isPlaying) sound_bgm->resume();
}

TarrowbyAndroid_Kissing_MiniGame* TarrowbyAndroid_Kissing_MiniGame::current() {
    // dynamic_cast gives null both for a null state_ingame and for another kind of mini-game, so
    // callers need just one test.
    return Main::game ? dynamic_cast<TarrowbyAndroid_Kissing_MiniGame*>(Main::game->state_ingame)
                      : nullptr;
}
