#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskInstruction.h"
#include "platform/display/Clip.h"

// Spot the difference: a press marks every unmarked spot whose drawn shape lies under it; a spot
// counts once its marking animation has played, and the last one to count completes the task.
class TarrowbyAndroid_Cinema2_TaskDifference : public TaskBase {
  public:
    static constexpr int OBJECTNUM = 5;

    struct Table {
        const char* className;
        std::string bg;  // the picture; its children object0.. are the spots
        std::string counter;
        double counterX = -15;
        double counterY = 275;
        std::string instruction;
        int instructionCount = 1;
        std::string markSound;
    };

    TarrowbyAndroid_Cinema2_TaskDifference(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_Cinema2_TaskDifference() override;

    void onEnter() override;
    void mouseDown(int x, int y) override;
    void update() override;

    void sound_sfx_pop_play();

    const Table table;
    TaskInstruction instruction;
    std::unique_ptr<plat::Clip> bg;
    std::vector<plat::Clip*> objectpart_partsmc;  // owned by the picture
    std::vector<int> objectpart_state;            // 0 unmarked, 1 marking, 2 marked
    int objectpart_doneTotal = 0;
    std::unique_ptr<plat::Clip> list;
    TaskFreshSound sound_sfx_pop;

  private:
    void showCount();
};
