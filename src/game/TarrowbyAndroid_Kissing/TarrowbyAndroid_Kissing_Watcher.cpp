/*
 * Two layers meet at the frames of the watchers' clips. frameStep moves each busy clip along its
 * range, while supervisorMachineStep counts down one shared timer and takes the current visit from
 * announced to entering, staying and idle, reading the clip's frame to learn when a range has
 * played out. Both must run during play: without frameStep an entering watcher would never arrive.
 * stageStart has to come first, since it fills the free list and clears the current watcher. A
 * catch suspends the timed steps until caughtOver returns the machine to idle.
 */
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_Watcher.h"

#include <algorithm>

#include "game/Config.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateIngame.h"
#include "platform/Random.h"

namespace {

namespace Tables = TarrowbyAndroid_Kissing_Tables;
using Watcher = TarrowbyAndroid_Kissing_Watcher;

// Timers are whole numbers in the unit of TIME_UPDATE, so the drawn times must use that unit too.
constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);

}  // namespace

// ---- one watcher ----------------------------------------------------------------------------

Watcher::Data_Supervisor::Data_Supervisor(plat::Clip* clip, const Tables::Watcher& row)
    : mc(clip),
      frame_enteringStart(row.enteringStart),
      frame_enteringStop(row.enteringStop),
      frame_stayStart(row.stayStart),
      frame_stayStop(row.stayStop),
      frame_exitingStart(row.exitingStart),
      frame_exitingStop(row.exitingStop),
      frame_caughtStart(row.caughtStart),
      frame_caughtStop(row.caughtStop),
      warning_min(row.warning_min),
      warning_random(row.warning_random),
      arrivalSound(row.arrivalSound),
      caughtSound(row.caughtSound) {
    idle();
}

void Watcher::Data_Supervisor::idle() {
    mc->gotoAndStop(frame_idleStart);
    state = State::Idle;
}
void Watcher::Data_Supervisor::enter() {
    mc->gotoAndStop(frame_enteringStart);
    state = State::Entering;
}
void Watcher::Data_Supervisor::stay() {
    mc->gotoAndStop(frame_stayStart);
    state = State::Staying;
}
void Watcher::Data_Supervisor::exit() {
    mc->gotoAndStop(frame_exitingStart);
    state = State::Exiting;
}
void Watcher::Data_Supervisor::caught() {
    mc->gotoAndStop(frame_caughtStart);
    state = State::Caught;
}

void Watcher::Data_Supervisor::update() {
    int stop = 0;
    switch (state) {
        case State::Entering:
            stop = frame_enteringStop;
            break;
        case State::Staying:
            stop = frame_stayStop;
            break;
        case State::Exiting:
            stop = frame_exitingStop;
            break;
        case State::Caught:
            stop = frame_caughtStop;
            break;
        default:
            return;
    }
    // supervisorMachineStep relies on this hold when it tests for the stop frame: with a stop of
    // 40, frame 39 goes to 40 and stays there however long the timer still runs.
    if (mc->currentFrame() < stop) mc->gotoAndStop(mc->currentFrame() + 1);
}

int Watcher::Data_Supervisor::warningTime() const {
    return drawTime(warning_min, warning_random);
}

// ---- the visits -----------------------------------------------------------------------------

Watcher::TarrowbyAndroid_Kissing_Watcher(TarrowbyAndroid_Kissing_StateIngame& game) : game_(game) {}

void Watcher::stageStart() {
    auto& watchers = game_.stage_dataCurrent->supervisor_data;
    stage_supervisorAvailableList.clear();
    for (std::size_t i = 0; i < watchers.size(); ++i) {
        watchers[i].reset();
        stage_supervisorAvailableList.push_back(static_cast<int>(i));
    }
    stage_supervisorState = Machine::Idle;
    // With 0 here, the first idle step announces a watcher at once instead of waiting an idle
    // time.
    stage_supervisorTimer = 0;
    stage_supervisorCurrentIdx = -1;
    stage_supervisorCurrentData = nullptr;
}

void Watcher::frameStep() {
    auto& watchers = game_.stage_dataCurrent->supervisor_data;
    for (std::size_t i = 0; i < watchers.size(); ++i) {
        Data_Supervisor& w = watchers[i];
        w.update();
        // A watcher is freed here and not at the end of his visit, because the machine already
        // counts the idle time while he walks out. The test follows update(), so the step that
        // reaches the last exit frame also puts the clip back on its idle frame.
        if (w.state == Data_Supervisor::State::Exiting &&
            w.mc->currentFrame() >= w.frame_exitingStop) {
            w.idle();
            stage_supervisorAvailableList.push_back(static_cast<int>(i));
        }
    }
}

void Watcher::idleTime() {
    const auto& s = *game_.stage_dataCurrent;
    stage_supervisorTimer = drawTime(s.supervisor_idle_min, s.supervisor_idle_random);
}

// Needs a free watcher: the list must not be empty, which the idle step checks before calling.
void Watcher::supervisorAnnounce() {
    game_.ui_warning->visible = true;
    stage_supervisorState = Machine::Announced;
    auto& list = stage_supervisorAvailableList;
    // The draw scales to an index: with three free, 0.7 gives 2.1 and so entry 2. The min below
    // keeps a draw of 1.0 on the last entry.
    const auto i = static_cast<std::size_t>(Main::platform().random->next() *
                                            static_cast<double>(list.size()));
    stage_supervisorCurrentIdx = list[std::min(i, list.size() - 1)];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(std::min(i, list.size() - 1)));
    // Points into the stage's own vector, which must not be resized while the visit lasts.
    stage_supervisorCurrentData =
        &game_.stage_dataCurrent
             ->supervisor_data[static_cast<std::size_t>(stage_supervisorCurrentIdx)];
    stage_supervisorTimer = stage_supervisorCurrentData->warningTime();
    sound_sfx_alert_play();
}

void Watcher::supervisorMachineStep() {
    Data_Supervisor* w = stage_supervisorCurrentData;
    const auto& s = *game_.stage_dataCurrent;
    switch (stage_supervisorState) {
        case Machine::Announced:
            stage_supervisorTimer -= kTick;
            if (stage_supervisorTimer <= 0) {
                stage_supervisorState = Machine::Entering;
                w->enter();
            }
            break;
        case Machine::Entering:
            // The timer plays no part in walking in; the length of the entering range alone
            // decides the arrival.
            if (w->mc->currentFrame() < w->frame_enteringStop) break;
            if (!w->arrivalSound.empty()) game_.playFresh(w->arrivalSound);
            sound_sfx_alert_stop();
            // Kissing is tested at the moment of arrival, so parting during the announcement or
            // the walk in is early enough.
            if (game_.stage_state == TarrowbyAndroid_Kissing_StateIngame::Kiss::Apart) {
                stage_supervisorState = Machine::Staying;
                w->stay();
                stage_supervisorTimer = drawTime(s.supervisor_stay_min, s.supervisor_stay_random);
            } else {
                game_.caught();
            }
            break;
        case Machine::Staying:
            stage_supervisorTimer -= kTick;
            // Both conditions must hold: a timer that runs out in mid-range waits for the last
            // stay frame, so the exit doesn't cut the movement short.
            if (stage_supervisorTimer <= 0 && w->mc->currentFrame() >= w->frame_stayStop) {
                game_.ui_warning->visible = false;
                w->exit();
                stage_supervisorState = Machine::Idle;
                idleTime();
            }
            break;
        case Machine::Idle:
            stage_supervisorTimer -= kTick;
            if (stage_supervisorTimer <= 0) {
                // The list can be empty when the idle time ends before the last watcher has walked
                // out; another idle time is then drawn.
                if (!stage_supervisorAvailableList.empty())
                    supervisorAnnounce();
                else
                    idleTime();
            }
            break;
        default:
            break;
    }
}

// The Caught state has no case in supervisorMachineStep, so the timer stands still while frameStep
// plays the caught range.
void Watcher::caught() {
    stage_supervisorState = Machine::Caught;
    if (stage_supervisorCurrentData) stage_supervisorCurrentData->caught();
}

void Watcher::caughtOver() {
    if (stage_supervisorCurrentData) stage_supervisorCurrentData->exit();
    stage_supervisorState = Machine::Idle;
    idleTime();
}

// Watchers idled here in mid-visit don't return to the free list, and the machine keeps its state;
// stageStart rebuilds both.
void Watcher::stageWon() {
    for (Data_Supervisor& w : game_.stage_dataCurrent->supervisor_data) w.idle();
    sound_sfx_alert_stop();
}
