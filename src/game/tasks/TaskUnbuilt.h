#pragma once

#include <memory>
#include <string>

#include "game/TaskBase.h"
#include "platform/display/Clip.h"

// Holds a board slot whose task is not built yet: a card naming the task as coming soon. It can
// never be finished, so no board with an unbuilt slot can be won.
class TaskUnbuilt : public TaskBase {
  public:
    TaskUnbuilt(TaskHost& host, std::string taskClass);
    ~TaskUnbuilt() override;

    void onEnter() override;

    const std::string& taskClass() const { return taskClass_; }
    std::unique_ptr<plat::Clip> card;

  private:
    std::string taskClass_;
};
