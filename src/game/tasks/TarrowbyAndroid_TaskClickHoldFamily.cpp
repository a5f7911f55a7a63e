/*
 * Fills a progress count while the player holds an object and a watcher is not looking. The table
 * picks one of two watchers, a clip inside the scene or a clip of its own, and each has its own
 * state machine over supervisor_state with its own frames and times. object_state is 1 during a
 * hold: holdStep() adds progress, setback() takes some away and release() ends the hold. update()
 * runs the watcher and the progress in an order that differs between the two kinds, and it decides
 * which updates count.
 */
#include "game/tasks/TarrowbyAndroid_TaskClickHoldFamily.h"

#include <algorithm>

#include "game/Assets.h"
#include "game/Config.h"
#include "platform/library/Library.h"

namespace {

constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);

TaskProgressBar::Settings barSettings() {
    TaskProgressBar::Settings s;
    s.step = 2;
    s.clamp = true;
    s.canFall = true;
    s.capAt100 = true;
    s.hasDoneFlag = true;
    return s;
}

}  // namespace

TarrowbyAndroid_TaskClickHoldFamily::TarrowbyAndroid_TaskClickHoldFamily(TaskHost& host,
                                                                         const Table& table_)
    : TaskBase(host),
      table(table_),
      bg(host.library().create(table_.bg)),
      object(host.library().create(table_.object)),
      workprogressbar(host.library(), table_.progressbar, barSettings()),
      instruction(host.library(), table_.instruction),
      sound_sfx_whisper(host, "sfx_whisper"),
      sound_sfx_kiss(host, "sfx_kiss"),
      sound_sfx_giggle(host, "sfx_giggle") {
    bg->name = "bg";
    object->name = "object";
    workprogressbar.mc->x = table.progressbarX;
    workprogressbar.mc->y = table.progressbarY;
    displayContainer.addChild(bg.get());
    // supervisor points at the watcher in use. In the first case the scene owns him; in the second
    // ownSupervisor does, and he is added between the scene and the object.
    if (table.watcher == Watcher::InScene) {
        supervisor = &Assets::childClip(*bg, "supervisor");
    } else {
        ownSupervisor = host.library().create(table.supervisor);
        ownSupervisor->name = "supervisor";
        ownSupervisor->x = table.supervisorX;
        ownSupervisor->y = table.supervisorY;
        supervisor = ownSupervisor.get();
        displayContainer.addChild(supervisor);
    }
    supervisor->gotoAndStop(2);
    displayContainer.addChild(object.get());
    displayContainer.addChild(workprogressbar.mc.get());
}

TarrowbyAndroid_TaskClickHoldFamily::~TarrowbyAndroid_TaskClickHoldFamily() = default;

void TarrowbyAndroid_TaskClickHoldFamily::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    object->gotoAndStop(1);
    object_state = 0;
    object_step = 0;
    supervisor->gotoAndStop(2);
    supervisor_state = 1;
    // The scene's watcher needs no time here: his state 1 runs on frames, and his counter is set
    // when he enters state 0.
    if (table.watcher == Watcher::OwnClip) supervisor_counter = 1000;
    workprogressbar.reset();
    instruction.enter(displayContainer, INSTRUCTION_COUNT, TaskInstruction::Start::RunsItself,
                      true);
    object_soundcounter = 0;
    achievement_isEverCaught = false;
}

// Leaving in the middle of a hold does not pass through release(), so the sound has to be stopped
// here.
void TarrowbyAndroid_TaskClickHoldFamily::onExit() {
    // The whisper never outlives the task's opening.
    sound_sfx_whisper_stop();
    TaskBase::onExit();
}

// Tests the object's shape or only its bounding box, as the table asks; the box also takes presses
// on empty corners.
bool TarrowbyAndroid_TaskClickHoldFamily::pressHits(int x, int y) const {
    if (table.pressByShape) return object->hitTestPoint(x, y, true);
    return object->getBounds().contains(x, y);
}

// The scene's watcher blocks a new hold only in state 2. The other one blocks it from state 2 to
// state 4, that is, from the start of his turn until he is back at frame 1.
bool TarrowbyAndroid_TaskClickHoldFamily::holdMayStart() const {
    if (table.watcher == Watcher::InScene)
        return supervisor_state == 0 || supervisor_state == 1 || supervisor_state == 3;
    return supervisor_state == 0 || supervisor_state == 1;
}

void TarrowbyAndroid_TaskClickHoldFamily::setback() {
    // Progress cannot go below zero, so a setback near the start costs only what there is.
    object_step = std::max(0, object_step - SETBACK);
    workprogressbar.setProgress(object_step, STEP);
    workprogressbar.direction = -1;
}

void TarrowbyAndroid_TaskClickHoldFamily::release() {
    object->gotoAndStop(1);
    object_state = 0;
    sound_sfx_whisper_stop();
}

void TarrowbyAndroid_TaskClickHoldFamily::mouseDown(int x, int y) {
    // A press beside the object costs nothing, even while the watcher looks.
    if (task_isDone || !pressHits(x, y)) return;
    if (!holdMayStart()) {
        // A hold already on stays on; the press itself only costs steps.
        setback();
        return;
    }
    object_state = 1;
    object->gotoAndStop(2);
    // The two kinds sound different: the whisper runs for the whole hold, while a zero counter
    // makes the kiss due at the next progressing update.
    if (table.watcher == Watcher::InScene)
        sound_sfx_whisper_play();
    else
        object_soundcounter = 0;
}

void TarrowbyAndroid_TaskClickHoldFamily::mouseUp(int, int) {
    // A release anywhere ends the hold; sliding off the object does not.
    if (task_isDone || object_state != 1) return;
    release();
}

// Runs once per update that counts, so progress measures time held and not presses.
void TarrowbyAndroid_TaskClickHoldFamily::holdStep() {
    ++object_step;
    if (table.watcher == Watcher::OwnClip) instruction.count();
    if (object_step >= STEP) {
        object->gotoAndStop(1);
        object_state = 0;
        supervisor->gotoAndStop(1);
        sound_sfx_whisper_stop();
        // A negative achievement means that the task has no award.
        if (table.achievement >= 0 && !achievement_isEverCaught)
            host().achievement_award(table.achievement);
        task_complete();
    }
    // Set after the completion block, so the step that finishes the task also fills the bar.
    workprogressbar.setProgress(object_step, STEP);
    workprogressbar.direction = 1;
    if (table.watcher == Watcher::OwnClip) {
        // The kiss sounds on the first progressing update after a press, then every second.
        object_soundcounter -= kTick;
        if (object_soundcounter <= 0) {
            sound_sfx_kiss_play();
            object_soundcounter = KISS_EVERY;
        }
    }
}

// State 1 plays frames 2 to 51 as a warning, state 2 looks until 84, state 3 plays out to 110, and
// state 0 waits 1000 ms at frame 1 before the next round.
void TarrowbyAndroid_TaskClickHoldFamily::watcherStepInScene() {
    switch (supervisor_state) {
        case 1:
            supervisor->gotoAndStop(supervisor->currentFrame() + 1);
            if (supervisor->currentFrame() >= 51) {
                supervisor_state = 2;
                // A hold is caught at the moment state 2 begins. release() clears object_state, so
                // one catch costs one setback and update() adds no progress after it.
                if (object_state == 1) {
                    setback();
                    release();
                }
            }
            break;
        case 2:
            supervisor->gotoAndStop(supervisor->currentFrame() + 1);
            if (supervisor->currentFrame() >= 84) supervisor_state = 3;
            break;
        case 3:
            supervisor->gotoAndStop(supervisor->currentFrame() + 1);
            if (supervisor->currentFrame() >= 110) {
                supervisor_state = 0;
                supervisor->gotoAndStop(1);
                supervisor_counter = 1000;
            }
            break;
        default:
            // State 0: only time passes here, and the clip stands still.
            supervisor_counter -= kTick;
            if (supervisor_counter <= 0) {
                supervisor_state = 1;
                supervisor->gotoAndStop(2);
            }
            break;
    }
}

// State 1 waits, state 2 plays frames 2 to 10, state 3 stands for 2000 ms, state 4 plays 10 to 15,
// and state 0 waits 1500 ms at frame 1.
void TarrowbyAndroid_TaskClickHoldFamily::watcherStepOwnClip() {
    switch (supervisor_state) {
        case 1:
            supervisor_counter -= kTick;
            if (supervisor_counter <= 0) {
                supervisor_state = 2;
                supervisor->gotoAndStop(2);
            }
            break;
        case 2:
            supervisor->gotoAndStop(supervisor->currentFrame() + 1);
            if (supervisor->currentFrame() >= 10) {
                // The hold is judged once, on reaching frame 10. Progress has already stopped
                // during state 2, but letting go before this frame avoids the setback.
                if (object_state == 1) {
                    // Frame 17 is shown after a catch and frame 10 otherwise, for the same 2000
                    // ms.
                    supervisor->gotoAndStop(17);
                    setback();
                    release();
                    sound_sfx_giggle_play();
                    achievement_isEverCaught = true;
                } else {
                    supervisor->gotoAndStop(10);
                }
                supervisor_counter = 2000;
                supervisor_state = 3;
            }
            break;
        case 3:
            supervisor_counter -= kTick;
            if (supervisor_counter <= 0) {
                supervisor_state = 4;
                // Both outcomes leave from frame 10; without this a caught round would start from
                // 17, already past the end mark of 15.
                supervisor->gotoAndStop(10);
            }
            break;
        case 4:
            supervisor->gotoAndStop(supervisor->currentFrame() + 1);
            if (supervisor->currentFrame() >= 15) {
                supervisor_state = 0;
                supervisor->gotoAndStop(1);
                supervisor_counter = 1500;
            }
            break;
        default:
            supervisor_counter -= kTick;
            if (supervisor_counter <= 0) {
                supervisor_state = 1;
                supervisor->gotoAndStop(2);
                supervisor_counter = 1000;
            }
            break;
    }
}

void TarrowbyAndroid_TaskClickHoldFamily::update() {
    if (table.watcher == Watcher::InScene) {
        // holdStep() does not count towards the hint for this watcher, so the hint goes by the
        // progress itself.
        if (instruction.isAdded && object_step > INSTRUCTION_COUNT) instruction.remove();
        workprogressbar.update();
        if (task_isDone) return;
        // The watcher moves first, so a hold caught in this update earns no step.
        watcherStepInScene();
        // Progress is judged on the watcher as this update left him.
        if (object_state == 1 && supervisor_state != 2) holdStep();
        return;
    }
    workprogressbar.update();
    if (task_isDone) return;
    // Progress is judged on the watcher as the last update left him.
    const bool allowed = supervisor_state == 0 || supervisor_state == 1;
    if (object_state == 1 && allowed) holdStep();
    // holdStep() may have completed the task and put the watcher on frame 1; stepping him now
    // would move him on from there.
    if (task_isDone) return;
    watcherStepOwnClip();
}

// Takes the whisper up again when sound comes on during a hold; the kiss needs nothing, as it is
// played afresh each time.
void TarrowbyAndroid_TaskClickHoldFamily::sound_on() {
    if (table.watcher == Watcher::InScene && object_state == 1) sound_sfx_whisper_play();
}

void TarrowbyAndroid_TaskClickHoldFamily::sound_off() {
    if (table.watcher == Watcher::InScene) sound_sfx_whisper_stop();
}

void TarrowbyAndroid_TaskClickHoldFamily::sound_sfx_whisper_play() {
    // A hold begun with sound off stays silent, and sound_on() can start its whisper later.
    if (!host().soundOn()) return;
    sound_sfx_whisper.play(true);
    sound_sfx_whisper.music.setVolume(WHISPER_VOLUME);
}

void TarrowbyAndroid_TaskClickHoldFamily::sound_sfx_whisper_stop() {
    sound_sfx_whisper.stop();
}

void TarrowbyAndroid_TaskClickHoldFamily::sound_sfx_kiss_play() {
    sound_sfx_kiss.play();
}

void TarrowbyAndroid_TaskClickHoldFamily::sound_sfx_giggle_play() {
    sound_sfx_giggle.play();
}
