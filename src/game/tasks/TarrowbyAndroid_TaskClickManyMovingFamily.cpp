/*
 * Moves four targets from a launch pool across the picture and turns presses into strikes or
 * misses until eight strikes are done. update steps the targets first, then runs the miss
 * animation or the launch wait. launchHead takes an index out of objects_indexList and stepTarget
 * puts it back at the far edge, so the pool size and objects_active together equal TARGETS.
 * ingamestate admits one animation at a time: mouseDown sets it, and the end of that animation or
 * a new onEnter clears it.
 */
#include "game/tasks/TarrowbyAndroid_TaskClickManyMovingFamily.h"

#include <cmath>

#include "game/Assets.h"
#include "game/Config.h"
#include "platform/library/Library.h"

namespace {

// floor(r x n): the entry a fraction in [0, 1) picks from n.
size_t pick(double r, size_t n) {
    size_t i = static_cast<size_t>(std::floor(r * static_cast<double>(n)));
    // Keeps r = 1.0 inside the range: with n = 2 the floor is 2 and becomes 1. n must be at least
    // 1, since n - 1 wraps around for zero.
    return i < n ? i : n - 1;
}

}  // namespace

TarrowbyAndroid_TaskClickManyMovingFamily::TarrowbyAndroid_TaskClickManyMovingFamily(
    TaskHost& host, const Table& table_)
    : TaskBase(host),
      table(table_),
      bg(host.library().create(table_.bg)),
      pointer(host.library().create(table_.pointer)),
      sound_sfx_blow(host, "sfx_blow"),
      sound_sfx_pop(host, "sfx_pop") {
    bg->name = "bg";
    pointer->name = "pointer";
    for (int i = 0; i < TARGETS; ++i) {
        objects_mc.push_back(&Assets::childClip(*bg, "object" + std::to_string(i)));
        // Each target gets one lane and one speed, so the picks in launchHead have a single entry
        // to return; their random numbers are still drawn.
        objects_data.push_back(
            {{table.laneY[static_cast<size_t>(i)]}, {table.speed[static_cast<size_t>(i)]}});
        objects_actionData.emplace_back();
    }
    objects_list.add(
        TaskClickManyMoving_ListData(table.counter, {0, 1, 2, 3, 0, 1, 2, 3}, OBJECTS_DONE),
        table.counterX, table.counterY);
    objects_indexList = {0, 1, 2, 3};

    // Bottom to top: the picture with its targets, the counter layer, the pointer.
    displayContainer.addChild(bg.get());
    displayContainer.addChild(&objects_list.container);
    displayContainer.addChild(pointer.get());
}

TarrowbyAndroid_TaskClickManyMovingFamily::~TarrowbyAndroid_TaskClickManyMovingFamily() = default;

// Undoes what a miss or a strike did to the pointer. One that is not shown while waiting keeps its
// old position, which the next miss overwrites.
void TarrowbyAndroid_TaskClickManyMovingFamily::pointerRest() {
    pointer->gotoAndStop(1);
    pointer->visible = table.pointerShownWhileWaiting;
    if (table.pointerShownWhileWaiting) {
        pointer->x = table.pointerX;
        pointer->y = table.pointerY;
    }
}

void TarrowbyAndroid_TaskClickManyMovingFamily::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    ingamestate = 0;
    pointerRest();
    objects_list.reset();
    for (size_t i = 0; i < objects_mc.size(); ++i) {
        objects_actionData[i].reset();
        objects_mc[i]->x = table.leftEdge;
        objects_mc[i]->gotoAndStop(1);
    }
    objects_doneTotal = 0;
    // Zero makes the first update launch at once instead of after a full wait.
    objects_counter = 0;
    objects_active = 0;
    // A visit closed mid-crossing leaves indexes out of the pool, so the pool, the run states and
    // objects_active have to be reset together.
    objects_indexList = {0, 1, 2, 3};
    objects_hovered = nullptr;
    objects_hoveredIndex = -1;
}

void TarrowbyAndroid_TaskClickManyMovingFamily::onExit() {
    // Closing mid-play freezes everything until the next opening resets it.
    TaskBase::onExit();
}

void TarrowbyAndroid_TaskClickManyMovingFamily::mouseDown(int x, int y) {
    // Presses during either animation are ignored and play nothing.
    if (task_isDone || ingamestate != 0) return;
    // Where crossing targets overlap, the lowest index is struck, because the loop returns at its
    // first hit.
    for (size_t i = 0; i < objects_mc.size(); ++i) {
        TaskClickManyMoving_ActionData& run = objects_actionData[i];
        if (run.state != TaskClickManyMoving_ActionData::STATE_CROSSING) continue;
        if (!objects_mc[i]->getBounds().contains(x, y)) continue;
        ingamestate = 2;
        pointer->visible = false;
        plat::Clip& target = *objects_mc[i];
        // The struck picture is the crossing frame plus 2: 2 becomes 4 moving right, 1 becomes 3
        // moving left.
        target.gotoAndStop(run.directionX > 0 ? 4 : 3);
        Assets::childClip(target, "objectInside").gotoAndStop(1);
        sound_sfx_blow_play();
        run.state = TaskClickManyMoving_ActionData::STATE_STRUCK;
        objects_hovered = &target;
        objects_hoveredIndex = static_cast<int>(i);
        // Every hit counts toward the award, also those of a visit left unfinished.
        host().achievement_count(table.achievement, ACHIEVEMENT_GOAL);
        return;
    }
    ingamestate = 1;
    pointer->visible = true;
    pointer->x = x;
    pointer->y = y;
    pointer->gotoAndStop(3);
    sound_sfx_blow_play();
}

void TarrowbyAndroid_TaskClickManyMovingFamily::stepTarget(int index) {
    const size_t i = static_cast<size_t>(index);
    TaskClickManyMoving_ActionData& run = objects_actionData[i];
    plat::Clip& target = *objects_mc[i];
    if (run.state == TaskClickManyMoving_ActionData::STATE_CROSSING ||
        run.state == TaskClickManyMoving_ActionData::STATE_LEAVING) {
        target.x += run.currentSpeed * run.directionX;
        const bool out =
            run.directionX > 0 ? target.x >= table.rightEdge : target.x <= table.leftEdge;
        if (out) {
            run.state = TaskClickManyMoving_ActionData::STATE_WAITING;
            objects_indexList.push_back(index);
            --objects_active;
        }
        return;
    }
    if (run.state != TaskClickManyMoving_ActionData::STATE_STRUCK) return;
    plat::Clip& inside = Assets::childClip(target, "objectInside");
    // The frame is tested before the advance, so the pop sounds one update after popFrame came up.
    // popFrame must lie before the last frame: reaching the last one ends the strike in the same
    // update, before another test.
    if (inside.currentFrame() == table.popFrame) sound_sfx_pop_play();
    inside.gotoAndStop(inside.currentFrame() + 1);
    if (inside.currentFrame() < inside.totalFrames()) return;
    // The strike counts: the target crosses on in its struck picture and cannot be struck.
    run.state = TaskClickManyMoving_ActionData::STATE_LEAVING;
    ++objects_doneTotal;
    ingamestate = 0;
    pointerRest();
    objects_list.partDone(index);
    objects_hovered = nullptr;
    objects_hoveredIndex = -1;
    if (objects_doneTotal >= OBJECTS_DONE) {
        // pointerRest may just have shown the pointer again, so hiding it has to come after.
        pointer->visible = false;
        task_complete();
    }
}

void TarrowbyAndroid_TaskClickManyMovingFamily::launchHead() {
    const int index = objects_indexList.front();
    const size_t i = static_cast<size_t>(index);
    TaskClickManyMoving_ActionData& run = objects_actionData[i];
    const TaskClickManyMoving_Data& data = objects_data[i];
    plat::Clip& target = *objects_mc[i];
    run.state = TaskClickManyMoving_ActionData::STATE_CROSSING;
    // Drawn in this order: direction, lane, speed.
    const size_t direction = pick(host().random(), 2);
    target.y = data.positionYPossibility[pick(host().random(), data.positionYPossibility.size())];
    run.currentSpeed = data.speedPossibility[pick(host().random(), data.speedPossibility.size())];
    // A draw below 0.5 gives 0, a crossing to the right; the rest give 1.
    if (direction == 0) {
        run.directionX = 1;
        target.x = table.leftEdge;
        target.gotoAndStop(2);
    } else {
        run.directionX = -1;
        target.x = table.rightEdge;
        target.gotoAndStop(1);
    }
    objects_indexList.pop_front();
    ++objects_active;
}

void TarrowbyAndroid_TaskClickManyMovingFamily::update() {
    // Targets in flight cross on also after completion.
    for (int i = 0; i < TARGETS; ++i) stepTarget(i);
    if (task_isDone) return;
    if (ingamestate == 1) {
        pointer->gotoAndStop(pointer->currentFrame() + 1);
        if (pointer->currentFrame() >= pointer->totalFrames()) {
            ingamestate = 0;
            pointerRest();
        }
        return;
    }
    // The launch wait stands still during a miss and runs during a strike.
    objects_counter -= static_cast<int>(Config::TIME_UPDATE);
    if (objects_counter > 0) return;
    objects_counter = LAUNCH_EVERY;
    // A struck target on its way out counts in both sums. With 7 done and the seventh leaving
    // alone, 1 + 7 is 8 and nothing launches; once it is out, 0 + 7 lets the next one start. A
    // refused launch still costs a full wait, as the counter is already reset.
    if (!objects_indexList.empty() && objects_active + objects_doneTotal < OBJECTS_DONE)
        launchHead();
}

void TarrowbyAndroid_TaskClickManyMovingFamily::sound_sfx_blow_play() {
    sound_sfx_blow.play();
}

void TarrowbyAndroid_TaskClickManyMovingFamily::sound_sfx_pop_play() {
    sound_sfx_pop.play();
}
