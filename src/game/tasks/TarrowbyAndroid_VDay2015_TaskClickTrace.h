#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/TarrowbyAndroid_Achievement.h"
#include "game/TaskBase.h"
#include "game/tasks/TaskHeldSound.h"
#include "game/tasks/TaskInstruction.h"
#include "platform/display/Clip.h"

// Pulling the petals off a flower: the player presses a petal and, still holding, drags over its
// two hidden trace points in order. The petal then plays its pull with a pop and an effect, and
// the pull counts toward the petals award. Eight pulled petals complete the task.
class TarrowbyAndroid_VDay2015_TaskClickTrace : public TaskBase {
  public:
    static constexpr int STEP = 2;  // trace points per petal
    static constexpr int PETALS = 8;
    static constexpr int INSTRUCTION_COUNT = 3;
    static constexpr int ACHIEVEMENT = TarrowbyAndroid_Achievement::THATS_AMORE;
    static constexpr int ACHIEVEMENT_GOAL = 15;
    // Petal frames: held from 2 to 20, pulled from 21 to 34.
    static constexpr int PRESS_LAST = 20;
    static constexpr int PULL_FIRST = 21;
    static constexpr int PULL_LAST = 34;
    // The effect's two halves: 1 to 31 and 32 to 62.
    static constexpr int EFFECT_FIRST_END = 31;
    static constexpr int EFFECT_SECOND_START = 32;
    static constexpr int EFFECT_SECOND_END = 62;

    explicit TarrowbyAndroid_VDay2015_TaskClickTrace(TaskHost& host);
    ~TarrowbyAndroid_VDay2015_TaskClickTrace() override;

    void onEnter() override;
    void onExit() override;
    void mouseDown(int x, int y) override;
    void mouseMove(int x, int y) override;
    void mouseUp(int x, int y) override;
    void update() override;

    void sound_sfx_pop_play();

    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> effect;
    TaskInstruction instruction;
    TaskHeldSound sound_sfx_pop;

    std::vector<plat::Clip*> object_mc;  // the petals, owned by the flower
    std::vector<plat::Clip*> object_hitMc;
    std::vector<std::array<plat::Clip*, STEP>> object_traceMc;
    std::vector<int> object_state;  // 0 on the flower, 1 pulled
    int object_doneTotal = 0;
    int object_currentIndex = -1;
    plat::Clip* object_current = nullptr;
    int object_currentStep = 0;
    int ingamestate = 0;  // 0 petals can be pressed and traced, 1 a pull plays

  private:
    void letGo();
    void pull();
    void stepEffect();
};
