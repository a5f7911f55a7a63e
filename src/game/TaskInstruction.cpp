/*
 * Shows an instruction clip on a task's display until its countdown runs out or it is removed.
 * Entering sets the count, and each later count lowers it.
 */
#include "TaskInstruction.h"

#include "platform/library/Library.h"

TaskInstruction::TaskInstruction(const std::string& symbol)
    : instruction_mc(plat::newClip(symbol)) {
    instruction_mc->name = "instruction_mc";
}

TaskInstruction::~TaskInstruction() = default;

void TaskInstruction::instruction_enter(plat::Container& display, int count, Start start,
                                        bool keepIfPresent) {
    if (!(keepIfPresent && display.contains(instruction_mc.get())))
        display.addChild(instruction_mc.get());
    // A start value that matches neither test leaves the clip on whatever frame it had.
    if (start == Start::RestartPlaying) instruction_mc->gotoAndPlay(1);
    if (start == Start::HoldFirstFrame) instruction_mc->gotoAndStop(1);
    instruction_isAdded = true;
    instruction_counter = count;
}

void TaskInstruction::instruction_count(double amount) {
    if (!instruction_isAdded) return;
    instruction_counter -= amount;
    // From a count of 3 with an amount of 1, the third call removes the clip.
    if (instruction_counter <= 0) instruction_remove();
}

void TaskInstruction::instruction_remove() {
    if (plat::Container* p = instruction_mc->parent()) p->removeChild(instruction_mc.get());
    instruction_isAdded = false;
}
