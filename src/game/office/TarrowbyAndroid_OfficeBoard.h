#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/TaskHostGame.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

class TarrowbyAndroid_OfficeIngame;

// The task board of an office game: seven buttons on their backing, the task that is open with
// its backdrop and close button, which tasks are banked, and the banking itself.
class TarrowbyAndroid_OfficeBoard {
  public:
    static constexpr int TASK_TOTAL = 7;

    // tasks_state: a task still to do, or banked (its button shows done and takes no tap).
    enum class TaskState { ToDo = 0, Banked = 1 };

    explicit TarrowbyAndroid_OfficeBoard(TarrowbyAndroid_OfficeIngame& game);
    // The board button of a task: the prefix, "_ingame_task_" and the class name after "Task",
    // lower-cased.
    static std::string buttonSymbol(const std::string& prefix, const std::string& taskClass);
    ~TarrowbyAndroid_OfficeBoard();

    // A new game: nothing banked, nothing open, every button on its first frame.
    void reset();
    // The slot of the unbanked button under the point, or -1.
    int buttonAt(int x, int y) const;
    void openTask(int index);
    // Closes the open task without banking it (pause, back key, time up).
    void closeTaskUnbanked();
    // The close button: a finished task is banked for a hundredth of the time left.
    void bankOrCloseTask();
    // Takes the open task off after a catch, its close button back to its first frame.
    void dropTaskCaught();
    bool hasTaskOpen() const { return tasks_taskCurrent != nullptr; }

    plat::Container tasks_button_container;
    std::unique_ptr<plat::Clip> tasks_bg;
    std::vector<std::unique_ptr<plat::Clip>> tasks_buttons;
    std::unique_ptr<plat::Clip> tasks_taskbg;
    plat::Container tasks_container;
    std::unique_ptr<plat::Clip> tasks_buttonClose;

    // What the board's tasks report to: the task area and the in-game state's taskDone.
    TaskHostGame tasks_host;
    std::vector<std::unique_ptr<TaskBase>> tasks_taskList;
    std::vector<TaskState> tasks_state;
    int tasks_doneTotal = 0;
    TaskBase* tasks_taskCurrent = nullptr;
    int tasks_taskCurrentIndex = -1;

  private:
    // The board again: backdrop and close button gone, no task open.
    void takeTaskOff();

    TarrowbyAndroid_OfficeIngame& game_;
};
