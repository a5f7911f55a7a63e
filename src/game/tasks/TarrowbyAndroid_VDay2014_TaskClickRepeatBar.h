#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskClickRepeat_Data.h"
#include "game/tasks/TaskEffects.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskInstruction.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

// One object that takes a run of hits: the pointer jumps to every hit on it and goes home on a
// miss, each hit plays a swoosh and an effect and raises the object's bar. The last hit completes
// the task in the press; the bar then fills and the object plays its finish.
class TarrowbyAndroid_VDay2014_TaskClickRepeatBar : public TaskBase {
  public:
    struct Table {
        const char* className;
        std::string bg;  // the scene; its child object0 is the object
        int numRepeat = 20;
        std::string pointer;
        int pointerHomeX = 520;
        int pointerHomeY = 760;
        std::string progressbar;
        double barX = 325;
        double barY = 410;
        int barStep = 3;
        std::string effect;
        std::string instruction;
        int instructionCount = 3;
        std::string hitSound;
    };

    TarrowbyAndroid_VDay2014_TaskClickRepeatBar(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_VDay2014_TaskClickRepeatBar() override;

    void onEnter() override;
    void onExit() override;
    void mouseDown(int x, int y) override;
    void update() override;

    void sound_sfx_sweep_play();

    const Table table;
    TaskInstruction instruction;
    TaskEffects effects{host().library()};
    std::unique_ptr<plat::Clip> bg;
    std::vector<plat::Clip*> objectpart_mc;  // owned by the scene
    std::vector<TaskClickRepeat_Data> objectpart_data;
    int objectpart_done = 0;
    std::unique_ptr<plat::Clip> pointer;
    // One bar per object, in the object's order.
    plat::Container workprogressbar_container;
    std::vector<std::unique_ptr<plat::Clip>> workprogressbar_mc;
    std::vector<int> workprogressbar_current;
    std::vector<int> workprogressbar_end;
    TaskFreshSound sound_sfx_sweep;
};
