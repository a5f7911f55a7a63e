/*
 * Moves the watcher of an office game through his phases, one step per update. The table picks a
 * walking form, whose approach and exit are measured by x, or a timed form that runs on countdowns
 * alone and also drives the side game. Both share watcherStart(), arrive() and stopWatching(), and
 * both use one timer whose meaning depends on the phase. A catch replaces the visit with a short
 * hold, after which the game is told that it is over.
 */
#include "game/office/TarrowbyAndroid_OfficeWatcher.h"

#include "game/Config.h"
#include "game/Main.h"
#include "game/MusicMaker.h"
#include "game/Screens.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "game/office/TarrowbyAndroid_OfficeIngame.h"

namespace {

using Screens::ui;

constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);
constexpr int kWarningMs = 2380;
constexpr int kWatchMs = 3080;
constexpr int kCaughtMs = 2000;
constexpr int kWalkAwayBase = 5200;
constexpr int kAwaySpread = 10800;
constexpr int kCaughtPose = 99;

}  // namespace

// The supervisor clip is not owned and may be null. The timed form then still runs its whole
// visit, while the walking form cannot advance its walk without an x to move.
TarrowbyAndroid_OfficeWatcher::TarrowbyAndroid_OfficeWatcher(TarrowbyAndroid_OfficeIngame& game,
                                                             plat::Clip* supervisor)
    : supervisor_mc(supervisor),
      sound_sfx_angry(MusicMaker::running().make(game.table().angrySound)),
      game_(game) {}

void TarrowbyAndroid_OfficeWatcher::watcherStart() {
    if (supervisor_mc) supervisor_mc->gotoAndStop(1);
    // The walking form needs no timer here, since its approach ends at a position.
    if (game_.table().watcher == TarrowbyAndroid_OfficeIngame::Watcher::Walking) {
        if (supervisor_mc) supervisor_mc->x = game_.table().approachStart;
    } else {
        supervisor_timer = kWarningMs;
    }
    supervisor_state = Phase::Approaching;
    if (TarrowbyAndroid_StateUI* o = ui()) o->supervisorwarning_add();
    sound_sfx_alert_play();
}

void TarrowbyAndroid_OfficeWatcher::leave() {
    supervisor_state = Phase::Away;
    sound_sfx_alert_stop();
}

void TarrowbyAndroid_OfficeWatcher::step() {
    if (game_.table().watcher == TarrowbyAndroid_OfficeIngame::Watcher::Walking)
        walkingStep();
    else
        timedStep();
}

void TarrowbyAndroid_OfficeWatcher::arrive() {
    sound_sfx_alert_stop();
    // Any mode but the board means Orla is caught at work. This path does not enter Watching,
    // which is why timedStep() asks isWatching() before it opens the side game.
    if (game_.ingame_state != TarrowbyAndroid_OfficeIngame::Mode::Board) {
        game_.caughtWhileWorking();
        return;
    }
    supervisor_state = Phase::Watching;
    if (supervisor_mc) supervisor_mc->gotoAndStop(2);
    supervisor_timer = kWatchMs;
    game_.orla_resetAnimation(game_.table().watchedPose, false);
}

void TarrowbyAndroid_OfficeWatcher::stopWatching() {
    if (TarrowbyAndroid_StateUI* o = ui()) o->supervisorwarning_remove();
    if (supervisor_mc) supervisor_mc->gotoAndStop(1);
    game_.orla_resetAnimation();
}

void TarrowbyAndroid_OfficeWatcher::walkingStep() {
    const auto& t = game_.table();
    switch (supervisor_state) {
        case Phase::Away:
            supervisor_timer -= kTick;
            if (supervisor_timer <= 0) watcherStart();
            break;
        case Phase::Approaching:
            if (!supervisor_mc) break;
            // The speed is chosen from x before the move: 8 up to and including the limit, 4
            // beyond it. A step can pass the arrival mark, hence the test with >= below.
            supervisor_mc->x += supervisor_mc->x <= t.approachFastLimit ? 8 : 4;
            if (supervisor_mc->x >= t.arrive) arrive();
            break;
        case Phase::Watching:
            supervisor_timer -= kTick;
            if (supervisor_timer <= 0) {
                supervisor_state = Phase::Leaving;
                stopWatching();
            }
            break;
        case Phase::Leaving:
            if (!supervisor_mc) break;
            // The speeds are the reverse of the approach: slow at first, fast once past the limit.
            // He keeps moving towards larger x and so leaves on the far side.
            supervisor_mc->x += supervisor_mc->x <= t.leaveSlowLimit ? 4 : 8;
            if (supervisor_mc->x >= t.gone) {
                supervisor_state = Phase::Away;
                // He waits out of the scene here until watcherStart() sets him at approachStart.
                supervisor_mc->x = t.awayX;
                supervisor_timer = drawTime(kWalkAwayBase, kAwaySpread);
            }
            break;
        case Phase::Caught:
            caughtStep();
            break;
        default:
            break;
    }
}

void TarrowbyAndroid_OfficeWatcher::timedStep() {
    const auto& t = game_.table();
    switch (supervisor_state) {
        case Phase::Away:
            supervisor_timer -= kTick;
            if (supervisor_timer <= 0) watcherStart();
            break;
        case Phase::Approaching:
            supervisor_timer -= kTick;
            if (supervisor_timer > 0) break;
            arrive();
            if (isWatching() && game_.sidegame) game_.sidegame->watcherArrived();
            break;
        case Phase::Watching:
            if (game_.sidegame_isOpen()) {
                game_.sidegame->sidegameStep();
                // The step may have finished the last task and left the game, and then the timer
                // and phase must not be touched any more.
                if (game_.hasLeft()) return;
            }
            // This runs during the side game too, so kissing does not lengthen the watch.
            supervisor_timer -= kTick;
            if (supervisor_timer <= 0) {
                supervisor_state = Phase::Away;
                stopWatching();
                supervisor_timer = drawTime(t.awayBase, kAwaySpread);
                if (game_.sidegame) game_.sidegame->watcherLeft();
            }
            break;
        case Phase::Caught:
            caughtStep();
            break;
        // Leaving belongs to the walking form; the timed form goes from Watching straight to Away.
        default:
            break;
    }
}

void TarrowbyAndroid_OfficeWatcher::caught() {
    supervisor_state = Phase::Caught;
    // The shared timer is overwritten, so whatever time was left of the visit is dropped in favour
    // of the hold.
    supervisor_timer = kCaughtMs;
    if (supervisor_mc) supervisor_mc->gotoAndStop(3);
    game_.orla_resetAnimation(kCaughtPose, false);
    sound_sfx_alert_stop();
    sound_sfx_angry_play();
}

void TarrowbyAndroid_OfficeWatcher::caughtStep() {
    supervisor_timer -= kTick;
    if (supervisor_timer <= 0) game_.caughtOver();
}

void TarrowbyAndroid_OfficeWatcher::sound_sfx_angry_play() {
    if (TarrowbyAndroid_Data::sound_isPlaying) sound_sfx_angry->play(false);
}
