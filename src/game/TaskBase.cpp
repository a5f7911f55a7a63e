#include "game/TaskBase.h"

TaskBase::TaskBase(TaskHost& host) : host_(host) {
    // A task opens over a live board: better a frame late than a stalled frame.
    displayContainer.showWhenReady = true;
}

TaskBase::~TaskBase() = default;

void TaskBase::onEnter() {
    task_isDone = false;
    // An open task keeps its place: a second opening must not move or add it again.
    plat::Container* area = host_.taskArea();
    if (area && !area->contains(&displayContainer)) area->addChild(&displayContainer);
}

void TaskBase::onExit() {
    // The flag stays set after closing and is cleared by the next onEnter.
    if (task_isDone) host_.cleared_remove();
    plat::Container* area = host_.taskArea();
    if (area && area->contains(&displayContainer)) area->removeChild(&displayContainer);
}

void TaskBase::mouseUp(int, int) {}
void TaskBase::mouseMove(int, int) {}
void TaskBase::mouseDown(int, int) {}
void TaskBase::update() {}
void TaskBase::keyboardUp(plat::KeyEvent&) {}
void TaskBase::keyboardDown(plat::KeyEvent&) {}
void TaskBase::sound_on() {}
void TaskBase::sound_off() {}

void TaskBase::task_markDone() {
    task_isDone = true;
    host_.cleared_add();
}

void TaskBase::task_callHost() {
    host_.taskDone();
}

void TaskBase::task_complete() {
    task_markDone();
    task_callHost();
}
