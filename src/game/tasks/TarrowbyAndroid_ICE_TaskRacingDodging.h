#pragma once

#include <memory>

#include "game/TarrowbyAndroid_Achievement.h"
#include "game/TaskBase.h"
#include "game/tasks/TaskAlternateInput.h"
#include "game/tasks/TaskInstruction.h"
#include "game/tasks/TaskProgressBar.h"
#include "platform/display/Clip.h"

// The racing and dodging task: Orla skates legs of 30 units on the alternate buttons, glides,
// and then one release timed against a bouncing power bar jumps the obstacle (+30) or makes her
// fall (-20). A course of 100 finishes it; without a fall it also earns "Cool as Ice".
class TarrowbyAndroid_ICE_TaskRacingDodging : public TaskBase {
  public:
    static constexpr int DISTANCE_MAX = 100;
    static constexpr double SPEED[] = {3, 3.5};
    static constexpr int LEG = 30;
    static constexpr int JUMP_GAIN = 30;
    static constexpr int FALL_LOSS = 20;
    static constexpr double JUMP_LOW = 37;  // the window excludes both ends
    static constexpr double JUMP_HIGH = 66;
    static constexpr int GLIDE_MS = 1200;
    static constexpr int RECOVER_MS = 800;
    static constexpr int FIRST_WORK_MS = 100;
    static constexpr int LEG_WORK_MS = 200;
    static constexpr int WORK_MS = 200;
    static constexpr int ACHIEVEMENT = TarrowbyAndroid_Achievement::COOL_AS_ICE;
    // The skater's runs and the end marks that send each back to frame 1.
    static constexpr int SKATE_END = 20;
    static constexpr int JUMP_FIRST = 21;
    static constexpr int JUMP_END = 112;
    static constexpr int FALL_FIRST = 113;
    static constexpr int FALL_END = 204;

    enum Phase { RIDING = 0, GLIDING = 1, AIMING = 2, JUMPING = 3, FALLING = 4, RECOVERING = 5 };

    explicit TarrowbyAndroid_ICE_TaskRacingDodging(TaskHost& host);
    ~TarrowbyAndroid_ICE_TaskRacingDodging() override;

    void onEnter() override;
    void onExit() override;
    void mouseUp(int x, int y) override;
    void update() override;

    std::unique_ptr<plat::Clip> object;
    int counter = 0;
    double distance = 0;
    std::unique_ptr<plat::Clip> bgmoving;
    int ingamestate = RIDING;
    int timecounter = 0;
    int distance_total = 0;
    int obstacle_done = 0;
    std::unique_ptr<plat::Clip> powerbar_mc;
    double powerbar_current = 1;
    int powerbar_direction = 1;
    TaskProgressBar workprogressbar;
    TaskAlternateInput input;
    TaskInstruction instruction;
    bool achievement_isEverCaught = false;

  private:
    void distance_total_update();
    void skatingLoop();
};
