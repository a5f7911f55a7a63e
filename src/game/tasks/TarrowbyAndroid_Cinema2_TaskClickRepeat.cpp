/*
 * Runs a set of snack clips that are eaten stage by stage. A press moves one waiting snack to
 * playing, and update() steps the playing clips until each reaches the end frame of its current
 * stage. The snack then waits again or, with no stages left, is ticked off in the counter list.
 * The clip and data vectors share one index, which is also the row of the table and the entry in
 * the counter list.
 */
#include "game/tasks/TarrowbyAndroid_Cinema2_TaskClickRepeat.h"

#include "game/Assets.h"
#include "platform/library/Library.h"

TarrowbyAndroid_Cinema2_TaskClickRepeat::TarrowbyAndroid_Cinema2_TaskClickRepeat(
    TaskHost& host, const Table& table_)
    : TaskBase(host),
      table(table_),
      instruction(host.library(), table_.instruction),
      bg(host.library().create(table_.bg)),
      sound_sfx_munch(host, table_.biteSound),
      sound_sfx_pop(host, table_.eatenSound) {
    bg->name = "bg";
    std::vector<int> all;
    for (size_t i = 0; i < table.animationFrame.size(); ++i) {
        // These pointers lead into the scene, so they are good only while bg lives.
        objectpart_mc.push_back(&Assets::childClip(*bg, "object" + std::to_string(i)));
        objectpart_data.emplace_back(static_cast<int>(table.animationFrame[i].size()));
        all.push_back(static_cast<int>(i));
    }
    objects_list.add(TaskClickRepeat_ListData(table.counter, all, static_cast<int>(all.size())),
                     table.counterX, table.counterY);
    // Bottom to top: the scene, the counter; the hint goes above on entry.
    displayContainer.addChild(bg.get());
    displayContainer.addChild(&objects_list.container);
}

TarrowbyAndroid_Cinema2_TaskClickRepeat::~TarrowbyAndroid_Cinema2_TaskClickRepeat() = default;

void TarrowbyAndroid_Cinema2_TaskClickRepeat::onEnter() {
    TaskBase::onEnter();
    for (size_t i = 0; i < objectpart_mc.size(); ++i) {
        objectpart_mc[i]->gotoAndStop(1);
        objectpart_data[i].reset();
    }
    objectpart_done = 0;
    objects_list.reset();
    instruction.enter(displayContainer, table.instructionCount, TaskInstruction::Start::RunsItself,
                      true);
}

void TarrowbyAndroid_Cinema2_TaskClickRepeat::mouseDown(int x, int y) {
    if (task_isDone) return;
    // One snack per press: a snack mid-bite is passed over, so one under it may start instead.
    for (size_t i = 0; i < objectpart_mc.size(); ++i) {
        TaskClickRepeat_Data& part = objectpart_data[i];
        // A snack with no bites left or one still playing lets the search go on to the next index.
        if (part.numCurrent == 0 || part.state != TaskClickRepeat_Data::STATE_WAITING) continue;
        if (!objectpart_mc[i]->getBounds().contains(x, y)) continue;
        sound_sfx_munch_play();
        part.state = TaskClickRepeat_Data::STATE_PLAYING;
        // Only an accepted bite counts towards the hint; a press that hits no waiting snack does
        // not.
        instruction.count();
        return;
    }
}

void TarrowbyAndroid_Cinema2_TaskClickRepeat::update() {
    // No test of task_isDone is needed: by then every snack is finished, so the loop steps
    // nothing.
    for (size_t i = 0; i < objectpart_mc.size(); ++i) {
        TaskClickRepeat_Data& part = objectpart_data[i];
        if (part.state != TaskClickRepeat_Data::STATE_PLAYING) continue;
        plat::Clip& clip = *objectpart_mc[i];
        clip.gotoAndStop(clip.currentFrame() + 1);
        // Bites done so far give the stage. With numRepeat 3 and numCurrent 2, one bite is done
        // and index 1 gives the end of the second.
        const int stageEnd =
            table.animationFrame[i][static_cast<size_t>(part.numRepeat - part.numCurrent)];
        if (clip.currentFrame() < stageEnd) continue;
        part.state = TaskClickRepeat_Data::STATE_WAITING;
        --part.numCurrent;
        if (part.numCurrent != 0) continue;
        objects_list.partDone(static_cast<int>(i));
        ++objectpart_done;
        part.state = TaskClickRepeat_Data::STATE_FINISHED;
        sound_sfx_pop_play();
        if (objectpart_done == static_cast<int>(objectpart_mc.size())) {
            // The host may close the task inside the callback; nothing of play follows it.
            task_complete();
            return;
        }
    }
}

void TarrowbyAndroid_Cinema2_TaskClickRepeat::sound_sfx_munch_play() {
    sound_sfx_munch.play();
}

void TarrowbyAndroid_Cinema2_TaskClickRepeat::sound_sfx_pop_play() {
    sound_sfx_pop.play();
}
