/*
 * Builds a mini-game from its tables and runs its screens and music together. The public
 * constructor first has the protected one set up name and music, then builds the four screens and
 * passes them to install. Entering opens the title and starts the music, and leaving exits the
 * screens before the music stops.
 */
#include "game/office/TarrowbyAndroid_OfficeMiniGame.h"

#include "game/MusicMaker.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/office/TarrowbyAndroid_OfficeTables.h"

// Only the pointer to className is kept, so its text must outlive this object. The music made here
// is used without a null test by the methods below.
TarrowbyAndroid_OfficeMiniGame::TarrowbyAndroid_OfficeMiniGame(plat::Container* parent,
                                                               const char* className,
                                                               const std::string& music)
    : MiniGameBase(parent), className_(className) {
    displayContainer.name = className;
    sound_bgm = MusicMaker::running().make(music);
}

TarrowbyAndroid_OfficeMiniGame::TarrowbyAndroid_OfficeMiniGame(
    plat::Container* parent, const TarrowbyAndroid_OfficeTables& tables)
    : TarrowbyAndroid_OfficeMiniGame(parent, tables.className, tables.music) {
    // One by one, so the screens come to be in list order.
    auto title = std::make_unique<TarrowbyAndroid_OfficeMainMenu>(parent, tables.title);
    auto gameover = std::make_unique<TarrowbyAndroid_OfficeResult>(parent, tables.gameOver);
    auto congratulations =
        std::make_unique<TarrowbyAndroid_OfficeResult>(parent, tables.congratulations);
    auto ingame = std::make_unique<TarrowbyAndroid_OfficeIngame>(parent, tables.ingame);
    // C++ does not fix the order in which arguments are evaluated, so building the screens inside
    // this call could change their order.
    install(std::move(title), std::move(gameover), std::move(congratulations), std::move(ingame));
}

TarrowbyAndroid_OfficeMiniGame::~TarrowbyAndroid_OfficeMiniGame() = default;

void TarrowbyAndroid_OfficeMiniGame::install(std::unique_ptr<StateBase> mainmenu,
                                             std::unique_ptr<StateBase> gameover,
                                             std::unique_ptr<StateBase> congratulations,
                                             std::unique_ptr<StateBase> ingame) {
    state_mainmenu = own(std::move(mainmenu));
    state_gameover = own(std::move(gameover));
    state_congratulations = own(std::move(congratulations));
    state_ingame = own(std::move(ingame));
}

void TarrowbyAndroid_OfficeMiniGame::onEnter() {
    if (state != STATE_IDLE) return;
    StateBase::onEnter();
    // Null if no title has been installed.
    if (state_mainmenu) state_mainmenu->onEnter();
    sound_bgm->play(true);
    // After the play, so the volume holds for the live voice and every later resume.
    sound_bgm->setVolume(MUSIC_VOLUME);
    // With the sound off the music is started and then paused, so a later resume has something to
    // continue.
    if (!TarrowbyAndroid_Data::sound_isPlaying) sound_bgm->pause();
}

void TarrowbyAndroid_OfficeMiniGame::onExit() {
    // Walks a copy, so a screen whose exit changes state_list cannot upset the loop.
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
    // Music comes back only with the sound on; pause needs no such test.
    if (TarrowbyAndroid_Data::sound_isPlaying) sound_bgm->resume();
}
