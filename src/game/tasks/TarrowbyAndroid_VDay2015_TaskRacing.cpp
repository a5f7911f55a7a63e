/*
 * Runs a race as a three-phase loop in update: both racers advance, a loss leads through a wait
 * and a fade, and prepare starts the race over. Releases do not move the heroine directly; mouseUp
 * turns counted ones into work in counter, and update spends it one tick per step. prepare serves
 * both onEnter and a lost race, so what a race relies on at its start has to be set there. A win
 * goes to task_complete instead.
 */
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskRacing.h"

#include "game/Config.h"
#include "platform/library/Library.h"

namespace {
// Cut to a whole number, since the work and splash counters it is taken from are ints.
constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);
}

TarrowbyAndroid_VDay2015_TaskRacing::TarrowbyAndroid_VDay2015_TaskRacing(TaskHost& host)
    : TaskBase(host),
      bg(host.library().create("vday2015_ingame_task_racing_bg")),
      enemy(host.library().create("vday2015_ingame_task_racing_enemy")),
      object(host.library().create("vday2015_ingame_task_racing_object")),
      finish(host.library().create("vday2015_ingame_task_racing_finish")),
      workprogressbar(host.library(), "vday2015_ingame_task_racing_progressbar",
                      {.step = 2, .clamp = true, .capAt100 = true}),
      instruction(host.library(), "vday2015_ingame_task_racing_instruction"),
      input(host.library(), "vday2015_ingame_task_racing_buttonLeft",
            "vday2015_ingame_task_racing_buttonRight"),
      sound_sfx_water_splash(host, "sfx_water_splash") {
    bg->name = "bg";
    enemy->name = "enemy";
    enemy->x = ENEMY_X;
    enemy->y = ENEMY_Y;
    object->name = "object";
    object->x = OBJECT_X;
    object->y = OBJECT_Y;
    object->gotoAndStop(1);
    finish->name = "finish";
    finish->x = 535;
    finish->y = 760;
    workprogressbar.mc->x = 300;
    workprogressbar.mc->y = 410;
    // Bottom to top: backdrop, rival, heroine, finish line, buttons, bar; the hint goes above
    // them at the start of every race.
    displayContainer.addChild(bg.get());
    displayContainer.addChild(enemy.get());
    displayContainer.addChild(object.get());
    displayContainer.addChild(finish.get());
    displayContainer.addChild(input.buttonLeft.get());
    displayContainer.addChild(input.buttonRight.get());
    displayContainer.addChild(workprogressbar.mc.get());
}

TarrowbyAndroid_VDay2015_TaskRacing::~TarrowbyAndroid_VDay2015_TaskRacing() = default;

void TarrowbyAndroid_VDay2015_TaskRacing::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    prepare();
}

void TarrowbyAndroid_VDay2015_TaskRacing::onExit() {
    TaskBase::onExit();
}

void TarrowbyAndroid_VDay2015_TaskRacing::prepare() {
    // Also brings back the buttons that a win hid.
    input.reset();
    distance = 0;
    object->gotoAndStop(1);
    // Work bought in a lost race is dropped.
    counter = 0;
    object->x = OBJECT_X;
    object->y = OBJECT_Y;
    object->alpha = 1;
    ingamestate = RACING;
    workprogressbar.reset();
    enemy_distance = 0;
    enemy->x = ENEMY_X;
    enemy->y = ENEMY_Y;
    enemy->alpha = 1;
    instruction.enter(displayContainer, INSTRUCTION_COUNT, TaskInstruction::Start::RestartPlaying);
}

void TarrowbyAndroid_VDay2015_TaskRacing::mouseUp(int x, int y) {
    if (task_isDone || ingamestate != RACING) return;
    const TaskAlternateInput::Release r = input.release(x, y);
    if (r == TaskAlternateInput::Release::Missed) return;
    // Work adds up, so a tap made while earlier work is unspent lengthens the run instead of
    // restarting it.
    if (r == TaskAlternateInput::Release::Counted) counter += WORK_MS;
    // Every release on a button brings the hint's end nearer, counted or not.
    instruction.count();
}

void TarrowbyAndroid_VDay2015_TaskRacing::update() {
    // Ahead of the done check, so the bar still gets its updates after the finish, as it does
    // during the splash and fade.
    workprogressbar.update();
    if (task_isDone) return;
    switch (ingamestate) {
        case RACING:
            // All four steps run even when the rival arrives first: a tie goes to Orla.
            enemy_distance += DISTANCE_INCREMENT_ENEMY;
            // At 0.6 an update the rival reaches 320 on update 534, which is the time the player
            // has.
            enemy->x = ENEMY_X + enemy_distance;
            if (enemy_distance >= DISTANCE_MAX) {
                object->gotoAndStop(3);
                ingamestate = SPLASH;
                timecounter = SPLASH_MS;
                sound_sfx_water_splash_play();
            }
            input.update();
            // Each paid update gives 2.8, so the line takes 115 of them, ending at 322. If the
            // tick does not divide the work evenly, counter ends below zero and the next tap's
            // work makes up the difference.
            if (counter > 0) {
                distance += DISTANCE_INCREMENT;
                counter -= kTick;
                object->x = OBJECT_X + distance;
                workprogressbar.setProgress(distance, DISTANCE_MAX);
            }
            if (distance >= DISTANCE_MAX) {
                // On a tie this replaces the splash frame set above.
                object->gotoAndStop(2);
                input.setVisible(false);
                task_complete();
            }
            break;
        case SPLASH:
            // timecounter is set when this phase is entered, so prepare leaves it alone.
            timecounter -= kTick;
            if (timecounter <= 0) ingamestate = FADING;
            break;
        case FADING:
            object->alpha -= FADE;
            enemy->alpha -= FADE;
            // Both alphas start at 1 and fall together, reaching the 0.05 threshold after about 19
            // updates. prepare then restores them and the positions within this same update.
            if (object->alpha <= FADE && enemy->alpha <= FADE) prepare();
            break;
        default:
            break;
    }
}

void TarrowbyAndroid_VDay2015_TaskRacing::sound_sfx_water_splash_play() {
    sound_sfx_water_splash.play();
}
