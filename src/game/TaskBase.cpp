#include "TaskBase.h"

#include "Main.h"
#include "TarrowbyAndroid_Game.h"
#include "TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"

namespace {
TarrowbyAndroid_StateUI* overlay() {
    return Main::game ? Main::game->state_ui : nullptr;
}
}  // namespace

TaskBase::TaskBase(plat::Container* mainContainer, std::function<void()> taskdoneFunction)
    : task_function(std::move(taskdoneFunction)), mainContainer_(mainContainer) {}

TaskBase::~TaskBase() = default;

void TaskBase::onEnter() {
    task_isDone = false;
    // An open task keeps its place: a second opening must not move or add it again.
    if (mainContainer_ && !mainContainer_->contains(&displayContainer))
        mainContainer_->addChild(&displayContainer);
}

void TaskBase::onExit() {
    if (task_isDone)
        if (TarrowbyAndroid_StateUI* ui = overlay()) ui->cleared_remove();
    if (mainContainer_ && mainContainer_->contains(&displayContainer))
        mainContainer_->removeChild(&displayContainer);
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
    if (TarrowbyAndroid_StateUI* ui = overlay()) ui->cleared_add();
}

void TaskBase::task_callHost() {
    if (task_function) task_function();
}

void TaskBase::task_complete() {
    task_markDone();
    task_callHost();
}
