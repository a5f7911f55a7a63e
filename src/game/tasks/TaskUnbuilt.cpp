/*
 * Builds the placeholder card once, in the constructor, and hangs it in the task's display
 * container; entering runs only the base class's step.
 */
#include "game/tasks/TaskUnbuilt.h"

#include "platform/display/TextField.h"
#include "platform/library/Library.h"

TaskUnbuilt::TaskUnbuilt(TaskHost& host, std::string taskClass)
    : TaskBase(host), taskClass_(std::move(taskClass)) {
    displayContainer.name = "TaskUnbuilt";
    card = plat::newClip("ingame_task_unbuilt");
    card->name = "card";
    card->x = 60;
    card->y = 380;
    if (plat::TextField* label = card->childText("label"))
        label->setText(taskClass_ + " \u2014 coming soon");
    // The container gets a plain pointer, while the card member keeps ownership.
    displayContainer.addChild(card.get());
}

TaskUnbuilt::~TaskUnbuilt() = default;

void TaskUnbuilt::onEnter() {
    TaskBase::onEnter();
}
