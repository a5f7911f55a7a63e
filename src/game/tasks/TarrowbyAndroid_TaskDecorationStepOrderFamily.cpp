/*
 * Runs a drag and drop in fixed order: for each step one item goes from the tray to its goal, and
 * the drop plays one stretch of the scene's animation. objectGoal_setup lays out the pair for
 * step, the mouse methods carry the item through drag, and a drop on the goal sets ingamestate to
 * 1. update then plays the stretch with its sounds, advances step and lays out the next pair or
 * completes the task. Presses and moves are ignored while ingamestate is not 0, so step cannot
 * change under a held item.
 */
#include "game/tasks/TarrowbyAndroid_TaskDecorationStepOrderFamily.h"

#include "game/MusicMaker.h"
#include "platform/library/Library.h"

namespace {

// Where the pointer may drag an item; leaving it after a move inside drops the item back.
const plat::Rect kTaskBox{0, 340, 640, 520};

}  // namespace

// objects, goals and animation_frame are indexed by step without a check, so goals and
// animation_frame need an entry for every object. cueSounds runs parallel to table.cues.
TarrowbyAndroid_TaskDecorationStepOrderFamily::TarrowbyAndroid_TaskDecorationStepOrderFamily(
    TaskHost& host, const Table& table_)
    : TaskBase(host),
      table(table_),
      animation(host.library().create(table_.animation)),
      drag(kTaskBox),
      instruction(host.library(), table_.instruction),
      sound_sfx_pop(host, "sfx_pop") {
    for (const TaskDecorationStepOrder_Data& d : table.objects) {
        objects_mc.push_back(host.library().create(d.className));
        objects_mc.back()->name = "objects_mc";
    }
    for (const TaskDecorationStepOrder_Data& d : table.goals) {
        goal_mc.push_back(host.library().create(d.className));
        goal_mc.back()->name = "goal_mc";
    }
    for (const Cue& c : table.cues)
        cueSounds.push_back(std::make_unique<TaskFreshSound>(host, c.sound));
    if (!table.pour.sound.empty()) sound_sfx_water_poured = host.sounds().make(table.pour.sound);
    animation->name = "animation";
    animation->gotoAndStop(1);
    objects_container.name = "objects_container";
    goal_container.name = "goal_container";

    // Bottom to top: background, scene, goal layer, tray layer, guide; the hint goes on top at
    // every opening and a held item above everything.
    if (!table.bg.empty()) {
        bg = host.library().create(table.bg);
        bg->name = "bg";
        displayContainer.addChild(bg.get());
    }
    displayContainer.addChild(animation.get());
    displayContainer.addChild(&goal_container);
    displayContainer.addChild(&objects_container);
    if (!table.guide.empty()) {
        guide = host.library().create(table.guide);
        guide->name = "guide";
        guide->gotoAndStop(1);
        displayContainer.addChild(guide.get());
    }
}

// A task destroyed mid-pour must not leave the sound running.
TarrowbyAndroid_TaskDecorationStepOrderFamily::~TarrowbyAndroid_TaskDecorationStepOrderFamily() {
    pourStop();
}

// The frame the animation waits on before step k. With animation_frame {20, 45}, step 0 rests on 1
// and step 1 on 21; a drop in step 1 starts at 22, and update plays to 45 and moves on to 46.
int TarrowbyAndroid_TaskDecorationStepOrderFamily::restingFrame(int k) const {
    return k == 0 ? 1 : table.animation_frame[static_cast<size_t>(k - 1)] + 1;
}

void TarrowbyAndroid_TaskDecorationStepOrderFamily::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    ingamestate = 0;
    step = 0;
    animation->gotoAndStop(1);

    objects_container.removeChildren();
    goal_container.removeChildren();
    for (size_t i = 0; i < objects_mc.size(); ++i) {
        objects_mc[i]->x = table.objects[i].positionX;
        objects_mc[i]->y = table.objects[i].positionY;
        objects_mc[i]->gotoAndStop(1);
    }
    for (size_t i = 0; i < goal_mc.size(); ++i) {
        goal_mc[i]->x = table.goals[i].positionX;
        goal_mc[i]->y = table.goals[i].positionY;
        goal_mc[i]->gotoAndStop(1);
    }

    objects_detect = nullptr;
    goal_detect = nullptr;
    goal_detectIsHover = false;
    drag.letGo();
    objectGoal_setup();

    instruction.enter(displayContainer, 0, TaskInstruction::Start::HoldFirstFrame);
    instruction.mc->visible = true;
    if (guide) guide->gotoAndStop(1);
}

void TarrowbyAndroid_TaskDecorationStepOrderFamily::onExit() {
    pourStop();
    if (instruction.isAdded) instruction.remove();
    drag.task_boxState = 0;
    // A held item hangs in displayContainer, not in the tray layer, so the clearing in onEnter
    // would not reach it.
    if (drag.current) {
        if (plat::Container* p = drag.current->parent()) p->removeChild(drag.current);
        drag.letGo();
    }
    TaskBase::onExit();
}

void TarrowbyAndroid_TaskDecorationStepOrderFamily::objectGoal_setup() {
    objects_container.removeChildren();
    goal_container.removeChildren();
    const size_t k = static_cast<size_t>(step);
    objects_detect = objects_mc[k].get();
    goal_detect = goal_mc[k].get();
    objects_detect->gotoAndStop(1);
    goal_detect->gotoAndStop(1);
    objects_container.addChild(objects_detect);
    goal_container.addChild(goal_detect);
}

void TarrowbyAndroid_TaskDecorationStepOrderFamily::mouseDown(int x, int y) {
    if (task_isDone || ingamestate != 0) return;
    if (drag.isHolding() || !objects_detect) return;
    if (!objects_detect->getBounds().contains(x, y)) return;
    // step goes along as the drag's index, by which snapBack finds the tray position.
    drag.pickUp(displayContainer, *objects_detect, step);
    drag.follow(x, y);
    host().sound_sfx_click_play();
    if (goal_detect) goal_detect->gotoAndStop(2);
    instruction.mc->visible = false;
}

void TarrowbyAndroid_TaskDecorationStepOrderFamily::mouseMove(int x, int y) {
    if (task_isDone || ingamestate != 0) return;
    // Comes before the hold test, because snapBack lets go of the item and this move must then not
    // drag it further.
    if (drag.leavesBox(x, y)) snapBack();
    if (!drag.isHolding()) return;
    drag.follow(x, y);
    goal_detectIsHover = goal_detect && goal_detect->getBounds().contains(x, y);
}

void TarrowbyAndroid_TaskDecorationStepOrderFamily::mouseUp(int, int) {
    if (task_isDone || ingamestate != 0) return;
    if (!drag.isHolding()) return;
    // The release point is not tested: the hover the last move left decides.
    if (!goal_detectIsHover) {
        // A press and release with no move between them also ends here, as the hover flag is false
        // at every pick-up.
        snapBack();
        return;
    }
    const size_t k = static_cast<size_t>(step);
    plat::Clip* item = drag.current;
    if (plat::Container* p = item->parent()) p->removeChild(item);
    item->x = table.objects[k].positionX;
    item->y = table.objects[k].positionY;
    if (goal_detect) goal_container.removeChild(goal_detect);
    ingamestate = 1;
    animation->gotoAndStop(restingFrame(step) + 1);
    drag.letGo();
    goal_detectIsHover = false;
    sound_sfx_pop.play();
}

void TarrowbyAndroid_TaskDecorationStepOrderFamily::snapBack() {
    if (!drag.isHolding()) return;
    const size_t k = static_cast<size_t>(drag.currentIndex);
    drag.snapBack(objects_container, table.objects[k].positionX, table.objects[k].positionY);
    if (goal_detect) goal_detect->gotoAndStop(1);
    goal_detectIsHover = false;
}

// Both ends count: with from 10 and to 20, frames 10 and 20 are inside. The sound switches use
// this to act on a pour already under way.
bool TarrowbyAndroid_TaskDecorationStepOrderFamily::inPourSpan() const {
    if (table.pour.sound.empty() || ingamestate != 1 || step != table.pour.step) return false;
    const int f = animation->currentFrame();
    return f >= table.pour.from && f <= table.pour.to;
}

void TarrowbyAndroid_TaskDecorationStepOrderFamily::pourStart() {
    if (table.pour.sound.empty() || !host().soundOn()) return;
    // Stops the old sound before its pointer is replaced, after which it could no longer be
    // stopped from here.
    pourStop();
    sound_sfx_water_poured = host().sounds().make(table.pour.sound);
    sound_sfx_water_poured->play(true);
}

void TarrowbyAndroid_TaskDecorationStepOrderFamily::pourStop() {
    if (sound_sfx_water_poured) sound_sfx_water_poured->stop();
}

void TarrowbyAndroid_TaskDecorationStepOrderFamily::update() {
    if (task_isDone) {
        // The guide's end animation plays out while the finished task stays open.
        if (guide && guide->currentFrame() < guide->totalFrames()) guide->nextFrame();
        return;
    }
    if (ingamestate != 1) return;
    animation->nextFrame();
    // A drop shows restingFrame(step) + 1 and the first update already moves past it, so cues and
    // pour.from have to lie later: in step 0 the earliest frame tested is 3.
    const int f = animation->currentFrame();
    for (size_t i = 0; i < table.cues.size(); ++i)
        if (table.cues[i].step == step && table.cues[i].frame == f) cueSounds[i]->play();
    if (!table.pour.sound.empty() && step == table.pour.step) {
        if (f == table.pour.from) pourStart();
        // Needs pour.to below the step's end frame, since at the end the animation jumps to end +
        // 1 without passing this test.
        if (f == table.pour.to + 1) pourStop();
    }

    const int end = table.animation_frame[static_cast<size_t>(step)];
    if (f < end) return;
    ingamestate = 0;
    animation->gotoAndStop(end + 1);
    // Raised before the hint test and the layout below, which both read the new value.
    ++step;
    instruction.mc->visible = true;
    instruction.mc->nextFrame();
    // The hint moves on one frame after the first step and is taken away after the second.
    if (step >= 2 && instruction.isAdded) instruction.remove();
    if (step < static_cast<int>(table.objects.size())) {
        objectGoal_setup();
        return;
    }
    // The host may close the task inside the callback; nothing of play follows it.
    task_complete();
}

// Starts the pour midway when sound returns inside the span. pourStart asks host().soundOn(), so
// the host must report sound as on before this call.
void TarrowbyAndroid_TaskDecorationStepOrderFamily::sound_on() {
    if (inPourSpan()) pourStart();
}

void TarrowbyAndroid_TaskDecorationStepOrderFamily::sound_off() {
    if (inPourSpan()) pourStop();
}
