/*
 * Lends an owned hint clip to the task's display and takes it off again when a countdown is used
 * up.
 */
#include "game/tasks/TaskInstruction.h"

#include "platform/library/Library.h"

TaskInstruction::TaskInstruction(const plat::Library& library, const std::string& symbol)
    : mc(library.create(symbol)) {
    mc->name = "instruction_mc";
}

TaskInstruction::~TaskInstruction() = default;

void TaskInstruction::enter(plat::Container& display, int count_, Start start, bool keepIfPresent) {
    if (!(keepIfPresent && display.contains(mc.get()))) display.addChild(mc.get());
    if (start == Start::RestartPlaying) mc->gotoAndPlay(1);
    if (start == Start::HoldFirstFrame) mc->gotoAndStop(1);
    isAdded = true;
    counter = count_;
}

void TaskInstruction::count(double amount) {
    if (!isAdded) return;
    counter -= amount;
    if (counter <= 0) remove();
}

void TaskInstruction::remove() {
    // Asking the clip for its parent spares storing the display, and a clip already off is left
    // alone.
    if (plat::Container* p = mc->parent()) p->removeChild(mc.get());
    isAdded = false;
}
