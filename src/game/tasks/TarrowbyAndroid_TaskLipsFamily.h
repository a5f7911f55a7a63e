#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskInstruction.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

// The rubbing task: the player presses the object (the lips) and rubs over it until 10000 units
// of pointer travel have been made on it. Its frame and a bar follow the travel, a kiss marks
// every 500 units and a pointer clip follows the finger; at the full travel the object plays
// its closing run and the task completes. The mini-games' classes are this behaviour with their
// own symbols.
class TarrowbyAndroid_TaskLipsFamily : public TaskBase {
  public:
    static constexpr int OBJECT_STEP = 10000;
    static constexpr int OBJECT_MAXFRAME = 70;
    static constexpr int KISS_EVERY = 500;
    static constexpr int INSTRUCTION_COUNT = 2500;
    static constexpr int BAR_STEP = 3;
    static constexpr double OBJECT_X = 200;
    static constexpr double OBJECT_Y = 500;
    static constexpr double BAR_X = 325;
    static constexpr double BAR_Y = 410;
    static constexpr double POINTER_X = 500;
    static constexpr double POINTER_Y = 720;

    struct Table {
        const char* className;
        std::string bg;
        std::string object;
        std::string progressbar;
        std::string pointer;
        std::string instruction;
    };

    TarrowbyAndroid_TaskLipsFamily(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_TaskLipsFamily() override;

    void onEnter() override;
    void onExit() override;
    void mouseDown(int x, int y) override;
    void mouseMove(int x, int y) override;
    void mouseUp(int x, int y) override;
    void update() override;

    // The object symbol of index i (there is one object, index 0).
    std::string getClassName(int i) const;
    void sound_sfx_kiss_play();
    void effect_add();

    const Table table;
    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> pointer;
    int gameState = 0;  // 0 not rubbing, 1 rubbing
    plat::Container object_container;
    std::vector<std::unique_ptr<plat::Clip>> object_mc;
    std::vector<int> object_state;  // 0 rubbable, 1 finishing, 2 finished
    std::vector<int> object_counter;
    int object_totalDone = 0;
    int object_activeIndex = -1;
    int object_stepLastCheckPoint = 0;
    int object_lastX = 0;
    int object_lastY = 0;
    plat::Container workprogressbar_container;
    std::vector<std::unique_ptr<plat::Clip>> workprogressbar_mc;
    std::vector<int> workprogressbar_current;
    std::vector<int> workprogressbar_end;
    TaskInstruction instruction;
    TaskFreshSound sound_sfx_kiss;

  private:
    void pointerHome();
    void stopRubbing();
};
