#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskInstruction.h"
#include "game/tasks/TaskProgressBar.h"
#include "platform/display/Clip.h"

// Ketchup on the conveyor: snacks ride a belt while a power bar sweeps up and down; a press with
// the power inside the window squirts a snack, any other press misses. The belt and the power
// stand still while a squirt or a miss plays. Five squirts finish the task; finishing without a
// miss in the opening earns the award.
class TarrowbyAndroid_Cinema2_TaskClickTime : public TaskBase {
  public:
    struct Table {
        const char* className;
        std::string bg;  // children object0..object5 (the snacks) and objectmiss
        int objects = 6;
        int CLICKNUM = 5;
        // The power's change per update, by hits done.
        std::vector<int> SPEED;
        int powerLow = 37;  // hits need low < power < high
        int powerHigh = 66;
        int objectSpacing = 120;
        int conveyorStep = 5;
        int conveyorWrap = 700;
        int aimLeft = 100;  // an object inside aimLeft..aimRight is squirted first
        int aimRight = 420;
        std::string powerbar;
        double powerbarX = 0;
        double powerbarY = -10;
        std::string progressbar;
        double progressbarX = 300;
        double progressbarY = 410;
        std::string instruction;
        int instructionCount = 2;
        int achievement = 19;  // one-shot, for an opening without a miss
        std::string squirtSound;
    };

    static constexpr int OBJECT_FREE = -1;
    static constexpr int OBJECT_HITTING = 1;
    static constexpr int OBJECT_HIT = 2;

    TarrowbyAndroid_Cinema2_TaskClickTime(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_Cinema2_TaskClickTime() override;

    void onEnter() override;
    void mouseDown(int x, int y) override;
    void update() override;

    void sound_sfx_squirt_play();

    const Table table;
    std::unique_ptr<plat::Clip> bg;
    std::vector<plat::Clip*> objects_mc;  // owned by the scene
    std::vector<int> objects_state;
    int objects_right_index = -1;
    plat::Clip* objects_right_mc = nullptr;
    plat::Clip* objects_miss = nullptr;  // owned by the scene
    int objectDone = 0;
    int ingamestate = 0;  // 0 waiting, 1 a hit plays, 2 the miss plays
    std::unique_ptr<plat::Clip> powerbar_mc;
    int powerbar_current = 1;
    int powerbar_direction = 1;
    TaskProgressBar workprogressbar;
    TaskInstruction instruction;
    bool achievement_isEverWrong = false;
    TaskFreshSound sound_sfx_squirt;

  private:
    // The object a hit goes to, or -1 when no object is free.
    int chooseObject() const;
    void hitEnded();
};
