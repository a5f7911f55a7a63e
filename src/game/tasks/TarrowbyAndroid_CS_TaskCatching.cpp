/*
 * Runs a task in which candies fall and two held buttons move a catcher until enough candies are
 * caught. The candies are a fixed set of clips used again and again: object_existedIndex lists the
 * free ones, object_generate() takes one out and drops it, and it returns when caught or when it
 * has faded after a miss. Each update handles the drop timer, the catcher and the catches before
 * it moves the candies. The last catch parks everything and completes the task.
 */
#include "game/tasks/TarrowbyAndroid_CS_TaskCatching.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "game/Assets.h"
#include "game/Config.h"
#include "platform/library/Library.h"

namespace {
constexpr int kTick = static_cast<int>(Config::TIME_UPDATE);
}

TarrowbyAndroid_CS_TaskCatching::TarrowbyAndroid_CS_TaskCatching(TaskHost& host)
    : TaskBase(host),
      bg(host.library().create("cs_ingame_task_catching_bg")),
      controller(host.library().create("cs_ingame_task_catching_controller")),
      input_buttonLeft(host.library().create("cs_ingame_task_catching_buttonLeft")),
      input_buttonRight(host.library().create("cs_ingame_task_catching_buttonRight")),
      workprogressbar(host.library(), "cs_ingame_task_catching_progressbar",
                      {.step = 2, .clamp = true}),
      instruction(host.library(), "cs_ingame_task_catching_instruction"),
      sound_sfx_pop(host, "sfx_pop") {
    bg->name = "bg";
    controller->name = "controller";
    input_buttonLeft->name = "input_buttonLeft";
    input_buttonRight->name = "input_buttonRight";
    input_buttonLeft->y = -25;
    input_buttonRight->y = -25;
    workprogressbar.mc->x = 320;
    workprogressbar.mc->y = 410;
    for (int i = 0; i < OBJECT_TOTAL; ++i) {
        // The candies are children of the backdrop, so these pointers are not owned and hold only
        // while bg lives. Both lists need their entry before park() writes to it.
        object_mc.push_back(&Assets::childClip(*bg, "object" + std::to_string(i)));
        object_state.push_back(STATE_FREE);
        park(static_cast<size_t>(i));
    }
    // Bottom to top: backdrop with its candies, catcher, buttons, bar, effects; the hint goes on
    // top at every entry.
    displayContainer.addChild(bg.get());
    displayContainer.addChild(controller.get());
    displayContainer.addChild(input_buttonLeft.get());
    displayContainer.addChild(input_buttonRight.get());
    displayContainer.addChild(workprogressbar.mc.get());
    displayContainer.addChild(&effects.container);
}

TarrowbyAndroid_CS_TaskCatching::~TarrowbyAndroid_CS_TaskCatching() = default;

// A free candy waits out of play; it is hidden there so that it never shows over the panel's
// top, which changes nothing of play (hit tests ignore visibility and free candies are never
// tested).
void TarrowbyAndroid_CS_TaskCatching::park(size_t i) {
    // The free list is not touched here. A caller that takes a candy out of play adds its index
    // itself, exactly once, or the candy could be picked while it is falling.
    object_mc[i]->x = PARK_X;
    object_mc[i]->y = PARK_Y;
    object_mc[i]->alpha = 1;
    object_mc[i]->visible = false;
    object_state[i] = STATE_FREE;
}

void TarrowbyAndroid_CS_TaskCatching::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    workprogressbar.reset();
    controller->x = CONTROLLER_X;
    controller->y = CONTROLLER_Y;
    controller->gotoAndStop(1);
    controller_isMovingLeft = false;
    controller_isMovingRight = false;
    // Emptied before the refill; otherwise a second entry would list candies twice.
    object_existedIndex.clear();
    for (size_t i = 0; i < object_mc.size(); ++i) {
        park(i);
        object_existedIndex.push_back(static_cast<int>(i));
    }
    object_catchedTotal = 0;
    object_counter = DROP_MS;
    // The first candy drops at once and the counter times the second. The catcher's place and the
    // free list must be set by now, as both are read here.
    object_generate();
    input_buttonLeft->gotoAndStop(1);
    input_buttonRight->gotoAndStop(1);
    input_buttonLeft->visible = true;
    input_buttonRight->visible = true;
    effects.reset();
    instruction.enter(displayContainer, INSTRUCTION_COUNT);
}

void TarrowbyAndroid_CS_TaskCatching::onExit() {
    TaskBase::onExit();
}

void TarrowbyAndroid_CS_TaskCatching::object_generate() {
    // With every candy in play this drop is skipped, and the next try comes after another full
    // DROP_MS.
    if (object_existedIndex.empty()) return;
    // Draws in order: the candy, the column, the sign (middle third only), the offset.
    const auto pick = static_cast<size_t>(
        std::floor(host().random() * static_cast<double>(object_existedIndex.size())));
    // With 4 free candies a draw of 0.6 gives floor(2.4) = 2, the third in the list. The limit
    // keeps the index valid even for a draw of 1.
    const size_t at = std::min(pick, object_existedIndex.size() - 1);
    const auto i = static_cast<size_t>(object_existedIndex[at]);
    object_existedIndex.erase(object_existedIndex.begin() + static_cast<long>(at));
    plat::Clip& candy = *object_mc[i];
    object_state[i] = STATE_FALLING;
    candy.y = DROP_Y;
    candy.gotoAndStop(1);
    candy.alpha = 1;
    candy.visible = true;

    const double cx = controller->x;
    const bool first = host().random() < 0.5;
    // The candy falls in one of the two columns away from the catcher's third, so standing still
    // is not enough. With the catcher at 150, draws of 0.3 and 0.5 give 340 + 25 = 365.
    if (cx <= 200) {
        const double r = std::floor(host().random() * 50);
        candy.x = (first ? 340 : 530) + r;
    } else if (cx <= 450) {
        const bool plus = host().random() < 0.5;
        const double r = std::floor(host().random() * 50);
        // In the middle third the offset may go either way: draws of 0.7, 0.2 and 0.5 give 530 +
        // 25 = 555.
        candy.x = (first ? 120 : 530) + (plus ? r : -r);
    } else {
        const double r = std::floor(host().random() * 50);
        candy.x = (first ? 120 : 340) - r;
    }
}

void TarrowbyAndroid_CS_TaskCatching::mouseDown(int x, int y) {
    if (task_isDone) return;
    if (input_buttonLeft->hitTestPoint(x, y)) controller_isMovingLeft = true;
    if (input_buttonRight->hitTestPoint(x, y)) controller_isMovingRight = true;
}

void TarrowbyAndroid_CS_TaskCatching::mouseUp(int x, int y) {
    if (task_isDone) return;
    const bool left = input_buttonLeft->hitTestPoint(x, y);
    const bool right = input_buttonRight->hitTestPoint(x, y);
    if (left) controller_isMovingLeft = false;
    if (right) controller_isMovingRight = false;
    // Only a release on a button counts towards the hint, and one release counts once.
    if (left || right) instruction.count();
}

void TarrowbyAndroid_CS_TaskCatching::update() {
    // Effects and bar run even when the task is done, so the last catch can still play out.
    effects.update();
    workprogressbar.update();
    if (!task_isDone) {
        object_counter -= kTick;
        if (object_counter <= 0) {
            object_counter = DROP_MS;
            object_generate();
        }
        if (controller_isMovingLeft)
            controller->x = std::max(controller->x - CONTROLLER_STEP, CONTROLLER_MIN_X);
        if (controller_isMovingRight)
            controller->x = std::min(controller->x + CONTROLLER_STEP, CONTROLLER_MAX_X);
        const bool moving = controller_isMovingLeft || controller_isMovingRight;
        // The frame is changed only when movement starts or stops, not at every update.
        if (moving && controller->currentFrame() == 1) controller->gotoAndStop(2);
        if (!moving && controller->currentFrame() == 2) controller->gotoAndStop(1);
        for (size_t i = 0; i < object_mc.size(); ++i) {
            // The last catch parks every candy, so the rest of this loop skips them all although
            // the task was still open when it began.
            if (object_state[i] == STATE_FREE) continue;
            plat::Clip& candy = *object_mc[i];
            candy.nextFrame();
            // The spin loops: its last frame is only a mark that sends it back to the first.
            if (candy.currentFrame() >= candy.totalFrames()) candy.gotoAndStop(1);
            // The height band keeps a candy that touches the catcher too high up or too low down
            // from counting.
            if (candy.y >= CATCH_TOP && candy.y <= CATCH_BOTTOM && controller->hitTestObject(candy))
                catchObject(i);
        }
    }
    for (size_t i = 0; i < object_mc.size(); ++i) {
        plat::Clip& candy = *object_mc[i];
        // A candy caught above is free by now and does not move. One that becomes missed here
        // starts to fade at the next update.
        if (object_state[i] == STATE_FALLING) {
            candy.y += FALL;
            if (candy.y >= MISSED_Y) object_state[i] = STATE_MISSED;
        } else if (object_state[i] == STATE_MISSED) {
            candy.alpha -= FADE;
            // Parking at FADE instead of 0 means the next subtraction, which would bring alpha to
            // zero or below, never happens.
            if (candy.alpha <= FADE) {
                park(i);
                object_existedIndex.push_back(static_cast<int>(i));
            }
        }
    }
}

void TarrowbyAndroid_CS_TaskCatching::catchObject(size_t i) {
    park(i);
    object_existedIndex.push_back(static_cast<int>(i));
    // The effect is placed by the catcher, since park() has already moved the candy away.
    effects.add("cs_ingame_task_catching_effect_right", controller->x, controller->y - 30);
    sound_sfx_pop_play();
    ++object_catchedTotal;
    // The total rises by one at a time and parked candies cannot be caught, so this is met once
    // per entry.
    if (object_catchedTotal == CATCH_TOTAL) {
        controller->gotoAndStop(1);
        // Everything is parked; the free list is left as it is, since nothing drops any more.
        for (size_t k = 0; k < object_mc.size(); ++k) park(k);
        input_buttonLeft->visible = false;
        input_buttonRight->visible = false;
        // The host may close the task here; what follows needs nothing of it being open.
        task_complete();
    }
    host().achievement_count(ACHIEVEMENT, ACHIEVEMENT_GOAL);
    // Reached on the last catch too, which gives the bar its full value; update() then carries it
    // there.
    workprogressbar.setProgress(object_catchedTotal, CATCH_TOTAL);
}

void TarrowbyAndroid_CS_TaskCatching::sound_sfx_pop_play() {
    sound_sfx_pop.play();
}
