#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskClickRepeat_Data.h"
#include "game/tasks/TaskCounterList.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskInstruction.h"
#include "platform/display/Clip.h"

// Cinema snacks eaten bite by bite: a press on a waiting snack plays its clip on to the end of
// its next stage, and the snack takes no other bite until that stage has played. Several snacks
// may be mid-bite at once. The task completes in the update that ends the last stage of the last
// snack.
class TarrowbyAndroid_Cinema2_TaskClickRepeat : public TaskBase {
  public:
    struct Table {
        const char* className;
        std::string bg;  // the scene; its children object0.. are the snacks
        // Per snack, the frame on which each of its bites ends.
        std::vector<std::vector<int>> animationFrame;
        std::string counter;
        double counterX = -15;
        double counterY = 275;
        std::string instruction;
        int instructionCount = 3;
        std::string biteSound;
        std::string eatenSound;
    };

    TarrowbyAndroid_Cinema2_TaskClickRepeat(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_Cinema2_TaskClickRepeat() override;

    void onEnter() override;
    void mouseDown(int x, int y) override;
    void update() override;

    void sound_sfx_munch_play();
    void sound_sfx_pop_play();

    const Table table;
    TaskInstruction instruction;
    TaskCounterList objects_list{host().library()};
    std::unique_ptr<plat::Clip> bg;
    std::vector<plat::Clip*> objectpart_mc;  // owned by the scene
    std::vector<TaskClickRepeat_Data> objectpart_data;
    int objectpart_done = 0;
    TaskFreshSound sound_sfx_munch;
    TaskFreshSound sound_sfx_pop;
};
