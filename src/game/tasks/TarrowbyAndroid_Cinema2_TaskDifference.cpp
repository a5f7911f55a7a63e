/*
 * Lets the player find a fixed set of spots in a picture. Each spot goes from 0 to 1 in
 * mouseDown(), which starts its marking clip, and from 1 to 2 in update(), once that clip has
 * played. Only the second change raises objectpart_doneTotal, so the counter and the completion
 * lag behind the press until the animation ends.
 */
#include "game/tasks/TarrowbyAndroid_Cinema2_TaskDifference.h"

#include "game/Assets.h"
#include "game/tasks/TaskClipStepper.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

TarrowbyAndroid_Cinema2_TaskDifference::TarrowbyAndroid_Cinema2_TaskDifference(TaskHost& host,
                                                                               const Table& table_)
    : TaskBase(host),
      table(table_),
      instruction(host.library(), table_.instruction),
      bg(host.library().create(table_.bg)),
      list(host.library().create(table_.counter)),
      sound_sfx_pop(host, table_.markSound) {
    bg->name = "bg";
    for (int i = 0; i < OBJECTNUM; ++i)
        objectpart_partsmc.push_back(&Assets::childClip(*bg, "object" + std::to_string(i)));
    objectpart_state.assign(OBJECTNUM, 0);
    list->name = "list";
    list->x = table.counterX;
    list->y = table.counterY;
    Assets::childText(*list, "numText");
    // Bottom to top: the picture, the counter; the hint goes above on entry.
    displayContainer.addChild(bg.get());
    displayContainer.addChild(list.get());
}

TarrowbyAndroid_Cinema2_TaskDifference::~TarrowbyAndroid_Cinema2_TaskDifference() = default;

void TarrowbyAndroid_Cinema2_TaskDifference::showCount() {
    // The counter shows spots still to find: with two of five marked it reads 3. When none are
    // left, frame 2 replaces the number.
    const bool done = objectpart_doneTotal >= OBJECTNUM;
    list->gotoAndStop(done ? 2 : 1);
    list->childText("numText")->setText(done ? std::string()
                                             : std::to_string(OBJECTNUM - objectpart_doneTotal));
}

void TarrowbyAndroid_Cinema2_TaskDifference::onEnter() {
    TaskBase::onEnter();
    objectpart_doneTotal = 0;
    for (int i = 0; i < OBJECTNUM; ++i) {
        objectpart_partsmc[static_cast<size_t>(i)]->gotoAndStop(1);
        objectpart_state[static_cast<size_t>(i)] = 0;
    }
    // The counter is drawn from objectpart_doneTotal, so this has to follow its reset.
    showCount();
    instruction.enter(displayContainer, table.instructionCount,
                      TaskInstruction::Start::HoldFirstFrame, true);
}

void TarrowbyAndroid_Cinema2_TaskDifference::mouseDown(int x, int y) {
    if (task_isDone) return;
    // Every unmarked spot under the point is marked: spots that overlap are found together.
    for (int i = 0; i < OBJECTNUM; ++i) {
        const size_t s = static_cast<size_t>(i);
        // Without this test a second press on a spot would send its clip back to frame 2 and count
        // it towards the hint again.
        if (objectpart_state[s] != 0) continue;
        if (!objectpart_partsmc[s]->hitTestPoint(x, y, true)) continue;
        objectpart_partsmc[s]->gotoAndStop(2);
        objectpart_state[s] = 1;
        sound_sfx_pop_play();
        // The hint counts spots, not presses: one press on two overlapping spots counts twice.
        instruction.count();
    }
}

void TarrowbyAndroid_Cinema2_TaskDifference::update() {
    if (task_isDone) return;
    for (int i = 0; i < OBJECTNUM; ++i) {
        const size_t s = static_cast<size_t>(i);
        // Several spots may be marking at once, and each is stepped on its own clip.
        if (objectpart_state[s] != 1) continue;
        if (!TaskClipStepper::stepToLastFrame(*objectpart_partsmc[s])) continue;
        // Leaving state 1 ensures that the spot is counted once, as later updates skip it.
        objectpart_state[s] = 2;
        ++objectpart_doneTotal;
        showCount();
    }
    // Two markings may end in one update; the task completes once, after both have counted.
    if (objectpart_doneTotal >= OBJECTNUM) task_complete();
}

void TarrowbyAndroid_Cinema2_TaskDifference::sound_sfx_pop_play() {
    sound_sfx_pop.play();
}
