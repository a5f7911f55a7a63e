#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskClickManyMoving_ActionData.h"
#include "game/tasks/TaskClickManyMoving_Data.h"
#include "game/tasks/TaskClickRepeat_ListData.h"
#include "game/tasks/TaskCounterList.h"
#include "game/tasks/TaskHeldSound.h"
#include "platform/display/Clip.h"

// The moving-targets record of the counter clip has the tap tasks' form.
using TaskClickManyMoving_ListData = TaskClickRepeat_ListData;

// The moving-targets task: four targets cross the picture sideways, each in a lane of its own,
// launched one a second from a pool. A press on a crossing target strikes it (its strike
// animation plays where it stopped, then it crosses on and leaves); a press on nothing plays a
// miss at the point. Eight strikes finish the task. The mini-games' classes are this behaviour
// with their own table.
class TarrowbyAndroid_TaskClickManyMovingFamily : public TaskBase {
  public:
    static constexpr int OBJECTS_DONE = 8;
    static constexpr int TARGETS = 4;
    // Hits counted toward the member's achievement before it is awarded.
    static constexpr int ACHIEVEMENT_GOAL = 10;
    static constexpr int LAUNCH_EVERY = 1000;

    struct Table {
        const char* className;
        std::string bg;  // the picture; its children object0..object3 are the targets
        std::string pointer;
        std::string counter;
        std::array<int, TARGETS> laneY{};
        std::array<int, TARGETS> speed{};
        int leftEdge = 0;   // entry moving right, exit moving left
        int rightEdge = 0;  // entry moving left, exit moving right
        int popFrame = 0;   // the strike animation's frame that pops
        double counterX = 0;
        double counterY = 0;
        bool pointerShownWhileWaiting = false;
        double pointerX = 0;
        double pointerY = 0;
        int achievement = -1;
    };

    TarrowbyAndroid_TaskClickManyMovingFamily(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_TaskClickManyMovingFamily() override;

    void onEnter() override;
    void onExit() override;
    void mouseDown(int x, int y) override;
    void update() override;

    void sound_sfx_blow_play();
    void sound_sfx_pop_play();

    const Table table;
    std::unique_ptr<plat::Clip> bg;
    TaskCounterList objects_list{host().library()};
    std::unique_ptr<plat::Clip> pointer;
    std::vector<plat::Clip*> objects_mc;  // the picture's targets, owned by the picture
    std::vector<TaskClickManyMoving_Data> objects_data;
    std::vector<TaskClickManyMoving_ActionData> objects_actionData;

    int ingamestate = 0;  // 0 ready, 1 a miss playing, 2 a strike playing
    std::deque<int> objects_indexList;
    int objects_active = 0;
    int objects_doneTotal = 0;
    int objects_counter = 0;
    plat::Clip* objects_hovered = nullptr;
    int objects_hoveredIndex = -1;
    TaskHeldSound sound_sfx_blow;
    TaskHeldSound sound_sfx_pop;

  private:
    void pointerRest();
    void launchHead();
    void stepTarget(int i);
};
