/*
 * Lays out a button per table slot and takes a task from opening to its end. One slot index ties
 * together the table row, button, state and task object. openTask makes a task current;
 * bankOrCloseTask ends it and scores it if done, while closeTaskUnbanked and dropTaskCaught end it
 * without scoring. All three call the task's onExit before the current pointer and index are
 * cleared.
 */
#include "game/office/TarrowbyAndroid_OfficeBoard.h"

#include <cctype>

#include "game/Main.h"
#include "game/ScreenClip.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "game/office/TarrowbyAndroid_OfficeIngame.h"

// Prefix "vday2014" and class "TarrowbyAndroid_VDay2014_TaskLeftRight" give
// "vday2014_ingame_task_leftright". Without "_Task" the whole class name is used.
std::string TarrowbyAndroid_OfficeBoard::buttonSymbol(const std::string& prefix,
                                                      const std::string& taskClass) {
    const auto at = taskClass.rfind("_Task");
    std::string kind = at == std::string::npos ? taskClass : taskClass.substr(at + 5);
    // The cast to unsigned char matters because tolower is undefined for negative values other
    // than EOF.
    for (char& c : kind) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return prefix + "_ingame_task_" + kind;
}

// Main::game must already be set, since the host's parts are taken from it here.
TarrowbyAndroid_OfficeBoard::TarrowbyAndroid_OfficeBoard(TarrowbyAndroid_OfficeIngame& game)
    : tasks_host(
          &tasks_container, [&game] { game.taskDone(); }, Main::game->taskHostParts()),
      tasks_state(TASK_TOTAL, TaskState::ToDo),
      game_(game) {
    const auto& table = game.table();
    tasks_button_container.name = "tasks_button_container";
    tasks_bg = ScreenClip::make("ingame_main_taskbg", "tasks_bg", 35, 425);
    tasks_button_container.addChild(tasks_bg.get());
    for (int i = 0; i < TASK_TOTAL; ++i) {
        // Three buttons above, the rest below: slot 2 lands at (415, 600), slot 3 at (50, 725) and
        // slot 6 at (500, 725).
        const double x = i < 3 ? 115 + 150 * i : 50 + 150 * (i - 3);
        const double y = i < 3 ? 600 : 725;
        const std::string symbol = buttonSymbol(table.prefix, table.board[i].taskClass);
        tasks_buttons.push_back(ScreenClip::make(symbol, symbol, x, y));
        tasks_button_container.addChild(tasks_buttons.back().get());
    }
    tasks_taskbg = ScreenClip::make("ingame_task_bg", "tasks_taskbg", 0, 0);
    tasks_taskbg->visible = false;
    tasks_container.name = "tasks_container";
    tasks_buttonClose = ScreenClip::make("ingame_task_buttonclose", "tasks_buttonClose", 275, 275);
    // The task's panel and close button come in with the task itself.
    tasks_taskbg->showWhenReady = true;
    tasks_buttonClose->showWhenReady = true;

    // Built in slot order so that indexes agree with tasks_buttons and tasks_state.
    for (const auto& slot : table.board) tasks_taskList.push_back(slot.make(tasks_host));
}

TarrowbyAndroid_OfficeBoard::~TarrowbyAndroid_OfficeBoard() {
    // Tasks take their displays out of the task area before the area goes.
    tasks_taskList.clear();
}

void TarrowbyAndroid_OfficeBoard::reset() {
    tasks_taskbg->visible = false;
    if (game_.displayContainer.contains(tasks_buttonClose.get()))
        game_.displayContainer.removeChild(tasks_buttonClose.get());
    tasks_taskCurrent = nullptr;
    tasks_taskCurrentIndex = -1;
    for (int i = 0; i < TASK_TOTAL; ++i) {
        tasks_state[i] = TaskState::ToDo;
        // Frame 1 is the button still to do; banking moves it to frame 3.
        tasks_buttons[i]->gotoAndStop(1);
    }
    tasks_doneTotal = 0;
}

int TarrowbyAndroid_OfficeBoard::buttonAt(int x, int y) const {
    // Banked buttons no longer react, so a finished task cannot be opened and scored again.
    for (int i = 0; i < TASK_TOTAL; ++i)
        if (tasks_state[i] != TaskState::Banked && ScreenClip::hits(tasks_buttons[i].get(), x, y))
            return i;
    return -1;
}

void TarrowbyAndroid_OfficeBoard::openTask(int index) {
    tasks_taskCurrentIndex = index;
    tasks_taskCurrent = tasks_taskList[index].get();
    tasks_taskCurrent->onEnter();
    tasks_taskbg->visible = true;
    game_.displayContainer.addChild(tasks_buttonClose.get());
    game_.ingame_state = TarrowbyAndroid_OfficeIngame::Mode::Task;
}

void TarrowbyAndroid_OfficeBoard::closeTaskUnbanked() {
    if (tasks_taskCurrent) tasks_taskCurrent->onExit();
    takeTaskOff();
}

void TarrowbyAndroid_OfficeBoard::takeTaskOff() {
    tasks_taskbg->visible = false;
    if (game_.displayContainer.contains(tasks_buttonClose.get()))
        game_.displayContainer.removeChild(tasks_buttonClose.get());
    tasks_taskCurrent = nullptr;
    tasks_taskCurrentIndex = -1;
    game_.ingame_state = TarrowbyAndroid_OfficeIngame::Mode::Board;
    // What the closed task drew gives way to what the next one may need.
    game_.warmAhead();
}

void TarrowbyAndroid_OfficeBoard::bankOrCloseTask() {
    TarrowbyAndroid_Data::sound_sfx_click_play();
    TaskBase* task = tasks_taskCurrent;
    const int index = tasks_taskCurrentIndex;
    // onExit comes first, but task_isDone is still readable afterwards: the base clears it in
    // onEnter, not on exit.
    if (task) task->onExit();
    if (task && task->task_isDone && index >= 0) {
        tasks_state[index] = TaskState::Banked;
        tasks_buttons[index]->gotoAndStop(3);
        // A counter of 120000 adds 1200 points.
        game_.ingame_score += game_.ingame_timecounter / 100;
        if (Main::game && Main::game->state_ui)
            Main::game->state_ui->update_score(game_.ingame_score, true);
        ++tasks_doneTotal;
    }
    takeTaskOff();
}

// Unlike takeTaskOff, this leaves ingame_state alone and warms no art, so the mode is not switched
// back to Board.
void TarrowbyAndroid_OfficeBoard::dropTaskCaught() {
    if (tasks_taskCurrent) tasks_taskCurrent->onExit();
    tasks_buttonClose->gotoAndStop(1);
    if (game_.displayContainer.contains(tasks_buttonClose.get()))
        game_.displayContainer.removeChild(tasks_buttonClose.get());
    tasks_taskbg->visible = false;
    tasks_taskCurrent = nullptr;
    tasks_taskCurrentIndex = -1;
}
