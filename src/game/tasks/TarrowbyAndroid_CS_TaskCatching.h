/*
 * Holds the distances, timings, clips and per-candy state of a catching game that plugs into the
 * enter, exit, press, release and update hooks of TaskBase. The two movement flags are members, so
 * a direction set in one hook lasts until another changes it. Candies are handled by index through
 * park and catchObject, with their clips and states kept in vectors.
 */
#pragma once

#include <memory>
#include <vector>

#include "game/TarrowbyAndroid_Achievement.h"
#include "game/TaskBase.h"
#include "game/tasks/TaskEffects.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskInstruction.h"
#include "game/tasks/TaskProgressBar.h"
#include "platform/display/Clip.h"

// The catching task: candies drop one after another into the columns away from the catcher,
// which the player steers with two hold-to-move buttons. Eight catches finish it, and every
// catch counts toward the "Raining Candy" award.
class TarrowbyAndroid_CS_TaskCatching : public TaskBase {
  public:
    static constexpr double CONTROLLER_X = 330;
    static constexpr double CONTROLLER_Y = 720;
    // From the start at 330, neither limit is a whole number of steps away: 215 / 8 to the right
    // and 230 / 8 to the left both leave a remainder.
    static constexpr double CONTROLLER_STEP = 8;
    static constexpr double CONTROLLER_MIN_X = 100;
    static constexpr double CONTROLLER_MAX_X = 545;
    static constexpr int OBJECT_TOTAL = 8;
    static constexpr int DROP_MS = 800;
    static constexpr double DROP_Y = 330;
    // At 10 a step, a candy starting at DROP_Y is 23 steps from CATCH_TOP, 41 from CATCH_BOTTOM
    // and 47 from MISSED_Y.
    static constexpr double FALL = 10;
    static constexpr double CATCH_TOP = 560;
    static constexpr double CATCH_BOTTOM = 740;
    static constexpr double MISSED_Y = 800;
    static constexpr double FADE = 0.05;
    static constexpr double PARK_X = 330;
    static constexpr double PARK_Y = 300;
    static constexpr int CATCH_TOTAL = 8;
    static constexpr int INSTRUCTION_COUNT = 3;
    static constexpr int ACHIEVEMENT = TarrowbyAndroid_Achievement::RAINING_CANDY;
    static constexpr int ACHIEVEMENT_GOAL = 10;

    static constexpr int STATE_FREE = -1;
    static constexpr int STATE_FALLING = 0;
    static constexpr int STATE_MISSED = 1;

    explicit TarrowbyAndroid_CS_TaskCatching(TaskHost& host);
    ~TarrowbyAndroid_CS_TaskCatching() override;

    void onEnter() override;
    void onExit() override;
    void mouseDown(int x, int y) override;
    void mouseUp(int x, int y) override;
    void update() override;

    void object_generate();
    void sound_sfx_pop_play();

    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> controller;
    std::unique_ptr<plat::Clip> input_buttonLeft;
    std::unique_ptr<plat::Clip> input_buttonRight;
    TaskProgressBar workprogressbar;
    // Calling host() here works because the TaskBase part is built before the members.
    TaskEffects effects{host().library()};
    TaskInstruction instruction;

    bool controller_isMovingLeft = false;
    bool controller_isMovingRight = false;
    std::vector<plat::Clip*> object_mc;  // the backdrop's candies, owned by the backdrop
    std::vector<int> object_state;
    std::vector<int> object_existedIndex;
    int object_counter = 0;
    int object_catchedTotal = 0;
    TaskFreshSound sound_sfx_pop;

  private:
    void park(size_t i);
    void catchObject(size_t i);
};
