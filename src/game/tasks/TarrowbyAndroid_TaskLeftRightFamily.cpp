/*
 * Turns alternating button releases into timed work that drives an object clip and a progress bar
 * to their end. mouseUp() only adds time to counter; update() spends it through workStep(), which
 * raises object_counter and passes it to the bar as progress. When object_counter reaches the
 * table's maximum, complete() adds the table's finish and reports the task done. Because update()
 * keeps running the bar and the object's closing frames after that, it must still be called on a
 * finished task.
 */
#include "game/tasks/TarrowbyAndroid_TaskLeftRightFamily.h"

#include <cmath>

#include "game/Config.h"
#include "platform/library/Library.h"

namespace {
// Counters here are whole milliseconds, so the cast drops any fraction of the update period.
constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);
}

TarrowbyAndroid_TaskLeftRightFamily::TarrowbyAndroid_TaskLeftRightFamily(TaskHost& host,
                                                                         const Table& table_)
    : TaskBase(host),
      table(table_),
      object(host.library().create(table_.prefix + "object")),
      instruction(host.library(), table_.prefix + "instruction"),
      workprogressbar(host.library(), table_.prefix + "progressbar", {.step = 2, .clamp = true}),
      input(host.library(), table_.prefix + "buttonLeft", table_.prefix + "buttonRight"),
      sound_held(host, table_.sound),
      sound_fresh(host, table_.sound) {
    // Bottom to top: backdrop, object, buttons, bar; the hint goes above them on entry.
    if (table.hasBg) {
        bg = host.library().create(table.prefix + "bg");
        bg->name = "bg";
        displayContainer.addChild(bg.get());
    }
    object->name = "object";
    object->x = table.objectX;
    object->y = table.objectY;
    object->gotoAndStop(1);
    displayContainer.addChild(object.get());
    displayContainer.addChild(input.buttonLeft.get());
    displayContainer.addChild(input.buttonRight.get());
    workprogressbar.mc->x = table.barX;
    workprogressbar.mc->y = table.barY;
    displayContainer.addChild(workprogressbar.mc.get());
}

TarrowbyAndroid_TaskLeftRightFamily::~TarrowbyAndroid_TaskLeftRightFamily() = default;

void TarrowbyAndroid_TaskLeftRightFamily::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    input.reset();
    counter = 0;
    ingamestate = 0;
    object_counter = 0;
    object->gotoAndStop(1);
    workprogressbar.reset();
    instruction.enter(displayContainer, INSTRUCTION_COUNT, TaskInstruction::Start::RunsItself,
                      true);
    sound_counter = SOUND_REPEAT_MS;
}

void TarrowbyAndroid_TaskLeftRightFamily::onExit() {
    TaskBase::onExit();
}

void TarrowbyAndroid_TaskLeftRightFamily::mouseUp(int x, int y) {
    if (task_isDone) return;
    if (input.release(x, y) != TaskAlternateInput::Release::Counted) return;
    // Releases add up: two counted ones in quick succession leave up to 400 ms to spend. The time
    // buys updates of work, not a fixed amount of progress.
    counter += WORK_MS;
    if (table.display == Display::KissPose) {
        object->gotoAndStop(2);
        sound_play();
    }
    instruction.count();
}

void TarrowbyAndroid_TaskLeftRightFamily::update() {
    if (!table.barAfterWork) workprogressbar.update();
    // This stands outside the done check because complete() sets ingamestate to 1 just as the task
    // finishes. The first extra frame comes in the following update.
    if (ingamestate == 1) object->nextFrame();
    if (!task_isDone) {
        input.update();
        workStep();
    }
    if (table.barAfterWork) workprogressbar.update();
}

void TarrowbyAndroid_TaskLeftRightFamily::workStep() {
    // The test uses object_counter from before this update's work, so the clip moves at most one
    // frame per update and trails the counter.
    if (table.display == Display::Eased && object->currentFrame() < object_counter + 1)
        object->nextFrame();
    if (table.display == Display::KissPose && counter > 0) {
        // The repeat timer runs only while work is left and keeps its remainder across pauses, so
        // repeats come after 750 ms of work, not of elapsed time.
        sound_counter -= kTick;
        if (sound_counter <= 0) {
            sound_play();
            sound_counter = SOUND_REPEAT_MS;
        }
    }
    if (counter > 0) {
        counter -= kTick;
        object_counter += table.COUNTER_INCREMENT;
        // With the default increment of 0.75, counters 0.75, 1.5 and 2.25 show frames 1, 2 and 3.
        // The default maximum of 76 is passed on the 102nd working update, at 76.5.
        if (table.display == Display::Frame)
            object->gotoAndStop(static_cast<int>(std::floor(object_counter + 1)));
        workprogressbar.setProgress(object_counter, table.COUNTER_MAXFRAME);
        if (object_counter >= table.COUNTER_MAXFRAME) {
            // The kiss pose stays on in the update that finishes.
            complete();
            return;
        }
    }
    if (table.display == Display::KissPose && counter == 0) object->gotoAndStop(1);
}

void TarrowbyAndroid_TaskLeftRightFamily::complete() {
    switch (table.finish) {
        case Finish::PlayOn:
            if (object->currentFrame() < object->totalFrames()) ingamestate = 1;
            sound_play();
            break;
        case Finish::CountAward:
            host().achievement_count(table.achievement, table.achievementGoal);
            break;
        case Finish::HideButtons:
            input.setVisible(false);
            break;
    }
    // The host may close the task inside the call; nothing follows it.
    task_complete();
}

void TarrowbyAndroid_TaskLeftRightFamily::sound_play() {
    if (table.sound.empty()) return;
    if (table.soundFresh)
        sound_fresh.play();
    else
        sound_held.play();
}
