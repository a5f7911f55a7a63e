#include "game/tasks/TarrowbyAndroid_VDay2015_TaskClickRepeat.h"

#include "game/Assets.h"
#include "platform/library/Library.h"

TarrowbyAndroid_VDay2015_TaskClickRepeat::TarrowbyAndroid_VDay2015_TaskClickRepeat(
    TaskHost& host, const Table& table_)
    : TaskBase(host),
      table(table_),
      instruction(host.library(), table_.instruction),
      bg(host.library().create(table_.bg)),
      sound_sfx_munch(host, table_.biteSound) {
    bg->name = "bg";
    object_mc = &Assets::childClip(*bg, "object0");
    displayContainer.addChild(bg.get());
}

TarrowbyAndroid_VDay2015_TaskClickRepeat::~TarrowbyAndroid_VDay2015_TaskClickRepeat() = default;

void TarrowbyAndroid_VDay2015_TaskClickRepeat::onEnter() {
    TaskBase::onEnter();
    gamestate = 0;
    object_mc->gotoAndStop(1);
    object_done = 0;
    instruction.enter(displayContainer, table.instructionCount, TaskInstruction::Start::RunsItself,
                      true);
}

void TarrowbyAndroid_VDay2015_TaskClickRepeat::mouseDown(int x, int y) {
    // A press while the cake plays is dropped, not kept for later.
    if (task_isDone || gamestate != 0 || !object_mc->getBounds().contains(x, y)) return;
    gamestate = 1;
    ++object_done;
    sound_sfx_munch_play();
    instruction.count();
    if (object_done >= static_cast<int>(table.OBJECT_FRAME.size())) {
        host().achievement_award(table.achievement);
        task_complete();
    }
}

void TarrowbyAndroid_VDay2015_TaskClickRepeat::update() {
    if (gamestate != 1) return;
    if (object_done < static_cast<int>(table.OBJECT_FRAME.size())) {
        // A bite rests on the frame after its stage entry, one update after reaching it.
        const int rest = table.OBJECT_FRAME[static_cast<size_t>(object_done - 1)] + 1;
        if (object_mc->currentFrame() < rest)
            object_mc->gotoAndStop(object_mc->currentFrame() + 1);
        else
            gamestate = 0;
        return;
    }
    // After the last bite the cake plays on to its last frame and stays there.
    if (object_mc->currentFrame() < object_mc->totalFrames())
        object_mc->gotoAndStop(object_mc->currentFrame() + 1);
}

void TarrowbyAndroid_VDay2015_TaskClickRepeat::sound_sfx_munch_play() {
    sound_sfx_munch.play();
}
