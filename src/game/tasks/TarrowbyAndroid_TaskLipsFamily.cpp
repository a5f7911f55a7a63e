/*
 * Measures how far the pointer travels over an object and turns that travel into the object's
 * frame, a progress bar and kiss sounds. A press selects the object, moves add distance, and a
 * release or leaving its bounds ends the rub without losing the distance. Moves set only the bar's
 * target, while update() eases the bar towards it. At full travel the object goes to state 1,
 * update() plays its closing frames and sets state 2, and the task completes once all objects are
 * there. The per-object vectors are parallel and share one index.
 */
#include "game/tasks/TarrowbyAndroid_TaskLipsFamily.h"

#include <cstdlib>

#include "game/tasks/TaskClipStepper.h"
#include "game/tasks/TaskProgressBar.h"
#include "platform/library/Library.h"

// The containers are given raw pointers while the unique_ptr members keep the clips, so a clip
// must leave its container before its owner drops it. Bars are created here but attached only in
// onEnter(), since a finished object takes its bar off the display.
TarrowbyAndroid_TaskLipsFamily::TarrowbyAndroid_TaskLipsFamily(TaskHost& host, const Table& table_)
    : TaskBase(host),
      table(table_),
      bg(host.library().create(table_.bg)),
      pointer(host.library().create(table_.pointer)),
      instruction(host.library(), table_.instruction),
      sound_sfx_kiss(host, "sfx_kiss") {
    bg->name = "bg";
    pointer->name = "pointer";
    object_container.name = "object_container";
    workprogressbar_container.name = "workprogressbar_container";
    const int objects = 1;
    for (int i = 0; i < objects; ++i) {
        std::unique_ptr<plat::Clip> o = host.library().create(getClassName(i));
        o->name = "object_mc";
        o->x = OBJECT_X;
        o->y = OBJECT_Y;
        o->gotoAndStop(1);
        object_container.addChild(o.get());
        object_mc.push_back(std::move(o));
        std::unique_ptr<plat::Clip> bar = host.library().create(table.progressbar);
        bar->name = "workprogressbar_mc";
        bar->x = BAR_X;
        bar->y = BAR_Y;
        bar->gotoAndStop(1);
        workprogressbar_mc.push_back(std::move(bar));
    }
    object_state.assign(object_mc.size(), 0);
    object_counter.assign(object_mc.size(), 0);
    workprogressbar_current.assign(object_mc.size(), 0);
    workprogressbar_end.assign(object_mc.size(), 0);
    // Bottom to top: the scene, the objects, the bars; the hint and the pointer go above on
    // entry.
    displayContainer.addChild(bg.get());
    displayContainer.addChild(&object_container);
    displayContainer.addChild(&workprogressbar_container);
}

TarrowbyAndroid_TaskLipsFamily::~TarrowbyAndroid_TaskLipsFamily() = default;

std::string TarrowbyAndroid_TaskLipsFamily::getClassName(int) const {
    return table.object;
}

void TarrowbyAndroid_TaskLipsFamily::pointerHome() {
    pointer->x = POINTER_X;
    pointer->y = POINTER_Y;
}

// The active index and the travel are left alone. gameState 0 is what makes mouseMove() and
// mouseUp() ignore later input, so a stale index is not used.
void TarrowbyAndroid_TaskLipsFamily::stopRubbing() {
    gameState = 0;
    pointerHome();
}

void TarrowbyAndroid_TaskLipsFamily::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    for (size_t i = 0; i < object_mc.size(); ++i) {
        object_mc[i]->gotoAndStop(1);
        object_state[i] = 0;
        object_counter[i] = 0;
        workprogressbar_current[i] = 0;
        workprogressbar_end[i] = 0;
        workprogressbar_mc[i]->gotoAndStop(1);
        // The bar may still be attached, so it is added only when absent.
        if (!workprogressbar_container.contains(workprogressbar_mc[i].get()))
            workprogressbar_container.addChild(workprogressbar_mc[i].get());
    }
    object_totalDone = 0;
    object_activeIndex = -1;
    object_stepLastCheckPoint = 0;
    instruction.enter(displayContainer, INSTRUCTION_COUNT, TaskInstruction::Start::RunsItself,
                      true);
    gameState = 0;
    // update() removes the pointer clip on completion, so a replay has to put it back.
    if (!displayContainer.contains(pointer.get())) displayContainer.addChild(pointer.get());
    pointer->visible = true;
    pointerHome();
}

void TarrowbyAndroid_TaskLipsFamily::onExit() {
    for (std::unique_ptr<plat::Clip>& bar : workprogressbar_mc)
        if (workprogressbar_container.contains(bar.get()))
            workprogressbar_container.removeChild(bar.get());
    // The base takes the cleared mark away when the task was done, then leaves the task area.
    TaskBase::onExit();
}

void TarrowbyAndroid_TaskLipsFamily::mouseDown(int x, int y) {
    if (task_isDone || gameState != 0) return;
    for (size_t i = 0; i < object_mc.size(); ++i) {
        if (object_state[i] != 0 || !object_mc[i]->getBounds().contains(x, y)) continue;
        object_activeIndex = static_cast<int>(i);
        gameState = 1;
        // Kiss spacing restarts at each press. After a kiss at 500 and a release at 700, the next
        // kiss comes at 1200; without the release it would come at 1000.
        object_stepLastCheckPoint = object_counter[i];
        // The first move counts from the press point, not from where the pointer clip stood.
        object_lastX = x;
        object_lastY = y;
        return;
    }
}

void TarrowbyAndroid_TaskLipsFamily::mouseMove(int x, int y) {
    if (task_isDone || gameState != 1) return;
    const size_t i = static_cast<size_t>(object_activeIndex);
    plat::Clip& o = *object_mc[i];
    // This test comes before any counting, so the move that leaves the object adds no travel.
    if (!o.getBounds().contains(x, y)) {
        // Leaving the object ends the rub; coming back needs a new press.
        object_activeIndex = -1;
        stopRubbing();
        return;
    }
    // Distance is the sum of the horizontal and vertical steps, not the straight line: a move by 3
    // across and 4 up counts 7. The same amount feeds the hint, so its limit of 2500 is in travel
    // units too.
    const int d = std::abs(x - object_lastX) + std::abs(y - object_lastY);
    instruction.count(d);
    object_counter[i] += d;
    object_lastX = x;
    object_lastY = y;
    // At most one kiss per move, however long the move.
    if (object_counter[i] - object_stepLastCheckPoint >= KISS_EVERY) {
        object_stepLastCheckPoint = object_counter[i];
        effect_add();
    }
    // Travel 5000 gives frame 35 and 10000 gives frame 70. Travel is not capped, so a long last
    // move can go beyond: 10200 gives 71. Widening to long long before the multiplication keeps
    // the product from overflowing int.
    o.gotoAndStop(static_cast<int>(static_cast<long long>(object_counter[i]) * OBJECT_MAXFRAME /
                                   OBJECT_STEP));
    workprogressbar_end[i] =
        TaskProgressBar::targetOf(object_counter[i], OBJECT_STEP, /*clamp=*/false);
    // State 1 keeps mouseDown() from selecting the object again and hands it to the closing run in
    // update(). The early return leaves the pointer clip at its home position, where stopRubbing()
    // has just put it.
    if (object_counter[i] >= OBJECT_STEP) {
        stopRubbing();
        object_state[i] = 1;
        if (workprogressbar_container.contains(workprogressbar_mc[i].get()))
            workprogressbar_container.removeChild(workprogressbar_mc[i].get());
        return;
    }
    pointer->x = x;
    pointer->y = y;
}

void TarrowbyAndroid_TaskLipsFamily::mouseUp(int, int) {
    // The travel stays: a new press on the object goes on from it.
    if (task_isDone || gameState != 1) return;
    stopRubbing();
}

void TarrowbyAndroid_TaskLipsFamily::update() {
    if (task_isDone) return;
    for (size_t i = 0; i < object_mc.size(); ++i) {
        // Objects past state 0 have had their bar taken off the display, so it is no longer
        // stepped.
        if (object_state[i] != 0) continue;
        workprogressbar_current[i] = TaskProgressBar::stepToward(workprogressbar_current[i],
                                                                 workprogressbar_end[i], BAR_STEP);
        workprogressbar_mc[i]->gotoAndStop(workprogressbar_current[i]);
    }
    for (size_t i = 0; i < object_mc.size(); ++i) {
        if (object_state[i] != 1) continue;
        // Moving to state 2 makes each object count once towards object_totalDone, however many
        // updates follow.
        if (TaskClipStepper::stepToLastFrame(*object_mc[i])) {
            object_state[i] = 2;
            ++object_totalDone;
        }
    }
    if (object_totalDone < static_cast<int>(object_mc.size())) return;
    if (displayContainer.contains(pointer.get())) displayContainer.removeChild(pointer.get());
    task_complete();
}

void TarrowbyAndroid_TaskLipsFamily::sound_sfx_kiss_play() {
    sound_sfx_kiss.play();
}

void TarrowbyAndroid_TaskLipsFamily::effect_add() {
    sound_sfx_kiss_play();
}
