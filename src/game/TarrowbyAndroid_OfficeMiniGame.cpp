/*
 * Runs the common life of an office mini-game: four installed screens and one looping track. The
 * constructor makes the music but no screens, so install must come before onEnter for the title to
 * open.
 */
#include "TarrowbyAndroid_OfficeMiniGame.h"

#include "TarrowbyAndroid_Data.h"

TarrowbyAndroid_OfficeMiniGame::TarrowbyAndroid_OfficeMiniGame(plat::Container* parent,
                                                               const char* className,
                                                               const std::string& music)
    : MiniGameBase(parent), className_(className) {
    displayContainer.name = className;
    sound_bgm = std::make_unique<Music>(music);
}

TarrowbyAndroid_OfficeMiniGame::~TarrowbyAndroid_OfficeMiniGame() = default;

void TarrowbyAndroid_OfficeMiniGame::install(std::unique_ptr<StateBase> mainmenu,
                                             std::unique_ptr<StateBase> gameover,
                                             std::unique_ptr<StateBase> congratulations,
                                             std::unique_ptr<StateBase> ingame) {
    // These calls run in list order, title first, so they should not be rearranged.
    state_mainmenu = own(std::move(mainmenu));
    state_gameover = own(std::move(gameover));
    state_congratulations = own(std::move(congratulations));
    state_ingame = own(std::move(ingame));
}

void TarrowbyAndroid_OfficeMiniGame::onEnter() {
    if (state != STATE_IDLE) return;
    StateBase::onEnter();
    if (state_mainmenu) state_mainmenu->onEnter();
    sound_bgm->play(true);
    // After the play, so the volume holds for the live voice and every later resume.
    sound_bgm->setVolume(MUSIC_VOLUME);
    // The music is started even when sound is off and then paused, so that switching sound on
    // later needs only a resume.
    if (!TarrowbyAndroid_Data::sound_isPlaying) sound_bgm->pause();
}

void TarrowbyAndroid_OfficeMiniGame::onExit() {
    // Loops over a copy, so a screen whose onExit changes state_list cannot upset the walk.
    for (StateBase* s : std::vector<StateBase*>(state_list)) s->onExit();
    sound_bgm->stop();
    StateBase::onExit();
}

void TarrowbyAndroid_OfficeMiniGame::pause(const plat::AppEvent& e) {
    MiniGameBase::pause(e);
    sound_bgm->pause();
}

void TarrowbyAndroid_OfficeMiniGame::resume(const plat::AppEvent& e) {
    MiniGameBase::resume(e);
    // pause is unconditional but this is not: a player who switched the sound off gets no music on
    // return.
    if (TarrowbyAndroid_Data::sound_isPlaying) sound_bgm->resume();
}
