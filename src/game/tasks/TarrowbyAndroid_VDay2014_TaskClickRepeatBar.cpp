/*
 * Counts presses on one object down to zero and lets the visible results catch up in update.
 * mouseDown changes the count, sets the bar's target frame and, on the last hit, switches the
 * object to its playing state and completes the task. update then moves the bar toward that target
 * and steps the object's clip, and it does not look at task_isDone, so both go on after
 * completion. The vectors for objects, data and bars share one index, and the constructor fills
 * one entry in each.
 */
#include "game/tasks/TarrowbyAndroid_VDay2014_TaskClickRepeatBar.h"

#include "game/Assets.h"
#include "game/tasks/TaskClipStepper.h"
#include "game/tasks/TaskProgressBar.h"
#include "platform/library/Library.h"

TarrowbyAndroid_VDay2014_TaskClickRepeatBar::TarrowbyAndroid_VDay2014_TaskClickRepeatBar(
    TaskHost& host, const Table& table_)
    : TaskBase(host),
      table(table_),
      instruction(host.library(), table_.instruction),
      bg(host.library().create(table_.bg)),
      pointer(host.library().create(table_.pointer)),
      sound_sfx_sweep(host, table_.hitSound) {
    bg->name = "bg";
    pointer->name = "pointer";
    objectpart_mc.push_back(&Assets::childClip(*bg, "object0"));
    objectpart_data.emplace_back(table.numRepeat);
    workprogressbar_container.name = "workprogressbar_container";
    std::unique_ptr<plat::Clip> bar = host.library().create(table.progressbar);
    bar->name = "workprogressbar_mc";
    bar->x = table.barX;
    bar->y = table.barY;
    bar->gotoAndStop(1);
    // The container takes the raw pointer before the move below, which leaves bar null;
    // workprogressbar_mc keeps the clip alive.
    workprogressbar_container.addChild(bar.get());
    workprogressbar_mc.push_back(std::move(bar));
    workprogressbar_current.push_back(0);
    workprogressbar_end.push_back(0);
    // Bottom to top: the scene, the effects, the bar; pointer and hint go above on entry.
    displayContainer.addChild(bg.get());
    displayContainer.addChild(&effects.container);
    displayContainer.addChild(&workprogressbar_container);
}

TarrowbyAndroid_VDay2014_TaskClickRepeatBar::~TarrowbyAndroid_VDay2014_TaskClickRepeatBar() =
    default;

void TarrowbyAndroid_VDay2014_TaskClickRepeatBar::onEnter() {
    TaskBase::onEnter();
    pointer->x = table.pointerHomeX;
    pointer->y = table.pointerHomeY;
    displayContainer.addChild(pointer.get());
    for (size_t i = 0; i < objectpart_mc.size(); ++i) {
        objectpart_mc[i]->gotoAndStop(1);
        objectpart_data[i].reset();
        workprogressbar_current[i] = 0;
        // An end of 0 lies below the bar's first frame, so update leaves the bar alone until a hit
        // raises the target.
        workprogressbar_end[i] = 0;
        workprogressbar_mc[i]->gotoAndStop(1);
        workprogressbar_container.addChild(workprogressbar_mc[i].get());
    }
    objectpart_done = 0;
    effects.reset();
    instruction.enter(displayContainer, table.instructionCount);
}

void TarrowbyAndroid_VDay2014_TaskClickRepeatBar::onExit() {
    // The last hit has already taken the pointer out, so it is present here only when the task is
    // left unfinished.
    if (displayContainer.contains(pointer.get())) displayContainer.removeChild(pointer.get());
    TaskBase::onExit();
}

void TarrowbyAndroid_VDay2014_TaskClickRepeatBar::mouseDown(int x, int y) {
    if (task_isDone) return;
    TaskClickRepeat_Data& part = objectpart_data[0];
    // A miss costs nothing: the count, the bar and the hint stay as they were and only the pointer
    // moves.
    if (part.numCurrent == 0 || !objectpart_mc[0]->getBounds().contains(x, y)) {
        pointer->x = table.pointerHomeX;
        pointer->y = table.pointerHomeY;
        return;
    }
    --part.numCurrent;
    // The count runs down while the bar runs up, so the hits made are the difference: with
    // numRepeat 20 and numCurrent now 15, the target is worked out from 5 of 20. Only the target
    // changes here; update moves the bar.
    workprogressbar_end[0] =
        TaskProgressBar::targetOf(part.numRepeat - part.numCurrent, part.numRepeat, false);
    pointer->x = x;
    pointer->y = y;
    effects.add(table.effect, x, y);
    sound_sfx_sweep_play();
    instruction.count();
    if (part.numCurrent == 0) {
        part.state = TaskClickRepeat_Data::STATE_PLAYING;
        ++objectpart_done;
        displayContainer.removeChild(pointer.get());
        task_complete();
    }
}

void TarrowbyAndroid_VDay2014_TaskClickRepeatBar::update() {
    for (size_t i = 0; i < objectpart_mc.size(); ++i) {
        plat::Clip& bar = *workprogressbar_mc[i];
        if (bar.currentFrame() < workprogressbar_end[i]) {
            workprogressbar_current[i] = TaskProgressBar::stepToward(
                workprogressbar_current[i], workprogressbar_end[i], table.barStep);
            bar.gotoAndStop(workprogressbar_current[i]);
        }
        TaskClickRepeat_Data& part = objectpart_data[i];
        // The state is tested first, so the clip is stepped only while it plays; once the step
        // reports the end, FINISHED stops further stepping.
        if (part.state == TaskClickRepeat_Data::STATE_PLAYING &&
            TaskClipStepper::stepToLastFrame(*objectpart_mc[i]))
            part.state = TaskClickRepeat_Data::STATE_FINISHED;
    }
    effects.update();
}

void TarrowbyAndroid_VDay2014_TaskClickRepeatBar::sound_sfx_sweep_play() {
    sound_sfx_sweep.play();
}
