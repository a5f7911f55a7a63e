/*
 * Drives a skater along a course through a cycle of phases: riding, gliding, aiming, then jumping
 * or falling, then recovering and riding again. mouseUp() feeds work time while riding and decides
 * the jump while aiming, and update() makes the other phase changes. distance measures the current
 * leg and distance_total the whole course. Each change of distance_total is followed by
 * distance_total_update(), which clamps it, moves the progress bar and finishes the task at the
 * full distance.
 */
#include "game/tasks/TarrowbyAndroid_ICE_TaskRacingDodging.h"

#include <algorithm>
#include <cmath>

#include "game/Config.h"
#include "platform/library/Library.h"

namespace {
// Milliseconds per update as a whole number, taken off the integer countdowns.
constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);
}

TarrowbyAndroid_ICE_TaskRacingDodging::TarrowbyAndroid_ICE_TaskRacingDodging(TaskHost& host)
    : TaskBase(host),
      object(host.library().create("ice_ingame_task_racingdodging_object")),
      bgmoving(host.library().create("ice_ingame_task_racingdodging_bgmoving")),
      powerbar_mc(host.library().create("ice_ingame_task_racingdodging_powerbar")),
      workprogressbar(host.library(), "ice_ingame_task_racingdodging_progressbar",
                      {.step = 2, .clamp = true, .canFall = true, .capAt100 = true}),
      input(host.library(), "ice_ingame_task_racingdodging_buttonLeft",
            "ice_ingame_task_racingdodging_buttonRight"),
      instruction(host.library(), "ice_ingame_task_racingdodging_instruction") {
    object->name = "object";
    object->x = 465;
    object->y = 600;
    bgmoving->name = "bgmoving";
    bgmoving->x = 325;
    bgmoving->y = 570;
    bgmoving->gotoAndStop(1);
    powerbar_mc->name = "powerbar_mc";
    workprogressbar.mc->x = 300;
    workprogressbar.mc->y = 410;
    // Bottom to top: background, skater, buttons, progress bar, power bar; the hint goes above
    // them on every entry.
    displayContainer.addChild(bgmoving.get());
    displayContainer.addChild(object.get());
    displayContainer.addChild(input.buttonLeft.get());
    displayContainer.addChild(input.buttonRight.get());
    displayContainer.addChild(workprogressbar.mc.get());
    displayContainer.addChild(powerbar_mc.get());
}

TarrowbyAndroid_ICE_TaskRacingDodging::~TarrowbyAndroid_ICE_TaskRacingDodging() = default;

void TarrowbyAndroid_ICE_TaskRacingDodging::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    distance = 0;
    bgmoving->gotoAndStop(1);
    // A little work is given at the start, so the skater moves off before the first press.
    counter = FIRST_WORK_MS;
    object->gotoAndStop(1);
    timecounter = 0;
    distance_total = 0;
    ingamestate = RIDING;
    workprogressbar.reset();
    input.reset();
    obstacle_done = 0;
    powerbar_current = 1;
    powerbar_direction = 1;
    powerbar_mc->gotoAndStop(1);
    powerbar_mc->visible = false;
    instruction.enter(displayContainer, 0, TaskInstruction::Start::HoldFirstFrame);
    // Gliding hides the hint, and a visit may end in that phase, so it is shown again here.
    instruction.mc->visible = true;
    achievement_isEverCaught = false;
}

void TarrowbyAndroid_ICE_TaskRacingDodging::onExit() {
    TaskBase::onExit();
}

void TarrowbyAndroid_ICE_TaskRacingDodging::mouseUp(int x, int y) {
    if (task_isDone) return;
    if (ingamestate == RIDING) {
        // Work adds up: two counted releases give 400 ms on top of what is left, and riding goes
        // on until it is used.
        if (input.release(x, y) == TaskAlternateInput::Release::Counted) counter += WORK_MS;
    } else if (ingamestate == AIMING) {
        // Any release decides the jump, wherever it lands: the buttons are hidden by now.
        if (powerbar_current > JUMP_LOW && powerbar_current < JUMP_HIGH) {
            ingamestate = JUMPING;
            object->gotoAndStop(JUMP_FIRST);
        } else {
            ingamestate = FALLING;
            object->gotoAndStop(FALL_FIRST);
        }
        powerbar_mc->visible = false;
        // The first decision takes the hint away for the rest of the visit; on later legs it is
        // already out of the container, hence the test.
        if (displayContainer.contains(instruction.mc.get())) instruction.remove();
        instruction.isAdded = false;
    }
}

// Frame 20 only marks the end: stepping from 19 reaches it and goes to 1 in the same update.
void TarrowbyAndroid_ICE_TaskRacingDodging::skatingLoop() {
    object->gotoAndStop(object->currentFrame() + 1);
    if (object->currentFrame() >= SKATE_END) object->gotoAndStop(1);
}

void TarrowbyAndroid_ICE_TaskRacingDodging::update() {
    // Comes before the test of task_isDone, so the bar can still move to its end after the task is
    // done.
    workprogressbar.update();
    if (task_isDone) return;
    input.update();

    // While riding, the background moves only as long as there is work; in the other phases it
    // always moves.
    if (ingamestate != RIDING || counter > 0) {
        if (ingamestate == RIDING) counter -= kTick;
        // The loop's last frame is only a mark: the background shows frame 1 instead.
        const int next = bgmoving->currentFrame() + 1;
        bgmoving->gotoAndStop(next >= bgmoving->totalFrames() ? 1 : next);
    }

    switch (ingamestate) {
        case RIDING:
            skatingLoop();
            // The tick was taken off above, so the update that uses up the last work moves the
            // background but adds no distance.
            if (counter > 0) {
                distance += 1;
                distance_total += 1;
                workprogressbar.direction = 1;
                distance_total_update();
            }
            // The unit that finishes the course may also end the leg: the glide still sets up.
            if (distance >= LEG) {
                ingamestate = GLIDING;
                instruction.mc->visible = false;
                input.setVisible(false);
                timecounter = GLIDE_MS;
            }
            break;
        case GLIDING:
            skatingLoop();
            timecounter -= kTick;
            if (timecounter <= 0) {
                ingamestate = AIMING;
                powerbar_mc->visible = true;
                instruction.mc->visible = true;
                instruction.mc->gotoAndStop(2);
            }
            break;
        case AIMING: {
            skatingLoop();
            // The first speed holds until one obstacle has been jumped, the second from then on.
            // Falls do not raise obstacle_done, so the bar gets no faster after them.
            const double speed = SPEED[std::min(obstacle_done, 1)];
            // The power is not reset between obstacles: each aiming phase goes on from the value
            // and direction at which the last release stopped it.
            powerbar_current =
                std::clamp(powerbar_current + powerbar_direction * speed, 1.0, 100.0);
            if ((powerbar_direction > 0 && powerbar_current >= 100) ||
                (powerbar_direction < 0 && powerbar_current <= 1))
                powerbar_direction = -powerbar_direction;
            // The second speed gives half values, while a clip needs a whole frame: 4.5 shows
            // frame 4.
            powerbar_mc->gotoAndStop(static_cast<int>(std::floor(powerbar_current)));
            break;
        }
        case JUMPING:
            object->gotoAndStop(object->currentFrame() + 1);
            if (object->currentFrame() >= JUMP_END) {
                // The phase is changed before the distance is updated, because that call may
                // complete the task.
                ingamestate = RECOVERING;
                object->gotoAndStop(1);
                timecounter = RECOVER_MS;
                ++obstacle_done;
                distance_total += JUMP_GAIN;
                workprogressbar.direction = 1;
                distance_total_update();
            }
            break;
        case FALLING:
            object->gotoAndStop(object->currentFrame() + 1);
            if (object->currentFrame() >= FALL_END) {
                ingamestate = RECOVERING;
                object->gotoAndStop(1);
                timecounter = RECOVER_MS;
                distance_total -= FALL_LOSS;
                // The direction is set to match the loss before setProgress() is called from
                // distance_total_update().
                workprogressbar.direction = -1;
                distance_total_update();
                // Setting this after the distance update is harmless to the award: a fall leaves
                // the total below 100, so it cannot finish the course.
                achievement_isEverCaught = true;
            }
            break;
        case RECOVERING:
            skatingLoop();
            timecounter -= kTick;
            if (timecounter <= 0) {
                // A new leg starts from zero with some work in hand, so the skater rolls on
                // without waiting for a press.
                ingamestate = RIDING;
                object->gotoAndStop(1);
                input.setVisible(true);
                distance = 0;
                counter = LEG_WORK_MS;
            }
            break;
        default:
            break;
    }
}

// Two clean legs and jumps give 30, 60, 90 and then 120, cut to 100, which finishes the course. A
// fall after the first leg gives 10 instead of 60, and a loss cannot go below 0.
void TarrowbyAndroid_ICE_TaskRacingDodging::distance_total_update() {
    distance_total = std::clamp(distance_total, 0, DISTANCE_MAX);
    workprogressbar.setProgress(distance_total, DISTANCE_MAX);
    if (distance_total < DISTANCE_MAX) return;
    // The award goes first, since the host may close the task during task_complete().
    if (!achievement_isEverCaught) host().achievement_award(ACHIEVEMENT);
    object->gotoAndStop(1);
    // The host may close the task inside the call; the update goes on without needing it open.
    task_complete();
}
