/*
 * Passes each request of a task on to the overlay, the saved game data or the random source.
 * parts_ is a copy, but its overlay, library and random members are references, so those objects
 * must outlive the host.
 */
#include "game/TaskHostGame.h"

#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "platform/Random.h"

TaskHostGame::TaskHostGame(plat::Container* area, std::function<void()> done, const Parts& parts)
    : area_(area), done_(std::move(done)), parts_(parts) {}

// Calling an empty std::function would throw, so a host without a callback ignores the report.
void TaskHostGame::taskDone() {
    if (done_) done_();
}

void TaskHostGame::cleared_add() {
    parts_.overlay.cleared_add();
}

void TaskHostGame::cleared_remove() {
    parts_.overlay.cleared_remove();
}

void TaskHostGame::achievement_award(int k) {
    TarrowbyAndroid_Data::achievement_award(k);
}

void TaskHostGame::achievement_count(int k, int goal) {
    TarrowbyAndroid_Data::achievement_count(k, goal);
}

bool TaskHostGame::soundOn() const {
    return TarrowbyAndroid_Data::sound_isPlaying;
}

void TaskHostGame::sound_sfx_click_play() {
    TarrowbyAndroid_Data::sound_sfx_click_play();
}

double TaskHostGame::random() {
    return parts_.random.next();
}
