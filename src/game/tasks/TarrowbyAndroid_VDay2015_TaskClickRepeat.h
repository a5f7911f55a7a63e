#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskInstruction.h"
#include "platform/display/Clip.h"

// The Valentine's cake, eaten in fifteen bites: a press while the cake rests counts a bite at
// once and plays the cake on to its next rest; presses while it plays are dropped. The fifteenth
// bite earns the cake's award and completes the task in the press; the cake then plays out.
class TarrowbyAndroid_VDay2015_TaskClickRepeat : public TaskBase {
  public:
    struct Table {
        const char* className;
        std::string bg;  // the scene; its child object0 is the cake
        // The frame each bite's stage ends on; the cake rests on the frame after it.
        std::vector<int> OBJECT_FRAME;
        std::string instruction;
        int instructionCount = 3;
        std::string biteSound;
        int achievement = 4;  // one-shot, for the last bite
    };

    TarrowbyAndroid_VDay2015_TaskClickRepeat(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_VDay2015_TaskClickRepeat() override;

    void onEnter() override;
    void mouseDown(int x, int y) override;
    void update() override;

    void sound_sfx_munch_play();

    const Table table;
    TaskInstruction instruction;
    std::unique_ptr<plat::Clip> bg;
    plat::Clip* object_mc = nullptr;  // owned by the scene
    int gamestate = 0;                // 0 resting, 1 playing
    int object_done = 0;
    TaskFreshSound sound_sfx_munch;
};
