#pragma once

#include <memory>

#include "game/TaskBase.h"
#include "game/tasks/TaskAlternateInput.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskInstruction.h"
#include "game/tasks/TaskProgressBar.h"
#include "platform/display/Clip.h"

// The race against a rival: Orla runs on work bought with the alternate buttons while the rival
// keeps a steady pace from the start. Reaching the line first finishes the task; losing splashes
// her, fades both racers out and starts a fresh race.
class TarrowbyAndroid_VDay2015_TaskRacing : public TaskBase {
  public:
    static constexpr int DISTANCE_MAX = 320;
    static constexpr double DISTANCE_INCREMENT = 2.8;
    static constexpr double DISTANCE_INCREMENT_ENEMY = 0.6;
    static constexpr double OBJECT_X = 110;
    static constexpr double OBJECT_Y = 810;
    static constexpr double ENEMY_X = 130;
    static constexpr double ENEMY_Y = 640;
    static constexpr int WORK_MS = 200;
    static constexpr int SPLASH_MS = 2000;
    static constexpr double FADE = 0.05;
    static constexpr int INSTRUCTION_COUNT = 4;

    enum Phase { RACING = 0, SPLASH = 1, FADING = 2 };

    explicit TarrowbyAndroid_VDay2015_TaskRacing(TaskHost& host);
    ~TarrowbyAndroid_VDay2015_TaskRacing() override;

    void onEnter() override;
    void onExit() override;
    void prepare();
    void mouseUp(int x, int y) override;
    void update() override;
    void sound_sfx_water_splash_play();

    std::unique_ptr<plat::Clip> bg;
    int ingamestate = RACING;
    int timecounter = 0;
    std::unique_ptr<plat::Clip> enemy;
    double enemy_distance = 0;
    std::unique_ptr<plat::Clip> object;
    int counter = 0;
    double distance = 0;
    std::unique_ptr<plat::Clip> finish;
    TaskProgressBar workprogressbar;
    TaskInstruction instruction;
    TaskAlternateInput input;
    TaskFreshSound sound_sfx_water_splash;
};
