#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskClickRepeat_Data.h"
#include "game/tasks/TaskCounterList.h"
#include "game/tasks/TaskEffects.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskInstruction.h"
#include "platform/display/Clip.h"

// The tap-to-eat task: a scene strewn with pieces, each eaten by one press. Pointer moves pick
// the piece under the pointer (the hover); a press eats whatever the hover holds, with an effect
// and a munch, and a counter clip counts the pieces down. The last piece completes the task.
// The mini-games' classes are this behaviour with their own table.
class TarrowbyAndroid_TaskClickRepeatFamily : public TaskBase {
  public:
    struct Table {
        const char* className;
        std::string bg;  // the scene; its children object0.. are the pieces
        int pieces = 0;
        std::string counter;      // the counter clip's symbol
        std::string effect;       // the bite's effect clip
        std::string instruction;  // the hint clip
        int instructionCount = 3;
        double counterX = -15;
        double counterY = 275;
        std::string biteSound;
    };

    TarrowbyAndroid_TaskClickRepeatFamily(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_TaskClickRepeatFamily() override;

    void onEnter() override;
    void onExit() override;
    void mouseMove(int x, int y) override;
    void mouseDown(int x, int y) override;
    void update() override;

    void sound_sfx_munch_play();

    const Table table;
    TaskInstruction instruction;
    TaskEffects effects{host().library()};
    TaskCounterList objects_list{host().library()};
    std::unique_ptr<plat::Clip> bg;
    std::vector<plat::Clip*> objectpart_mc;  // the scene's pieces, owned by the scene
    std::vector<TaskClickRepeat_Data> objectpart_data;
    int objectpart_done = 0;
    plat::Clip* objectpart_hovered = nullptr;
    int objectpart_hoveredIndex = -1;
    TaskFreshSound sound_sfx_munch;

  private:
    void hoverPick(int x, int y);
    void hoverClear();
};
