#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskDecorationStepOrder_Data.h"
#include "game/tasks/TaskDrag.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskInstruction.h"
#include "platform/display/Clip.h"

// The step-order decoration task: one item in the tray and one goal at a time. Dragging the item
// onto the goal plays the next segment of the scene animation, which shows the item put in place;
// the last segment's end completes the task. The mini-games' classes are this behaviour with
// their own table (Ice Skating adds a background, a guide and a pouring loop).
class TarrowbyAndroid_TaskDecorationStepOrderFamily : public TaskBase {
  public:
    // A one-shot sound when step `step`'s segment reaches `frame`.
    struct Cue {
        int step = 0;
        int frame = 0;
        std::string sound;
    };
    // A loop that sounds while step `step`'s segment shows frames `from` to `to`.
    struct Loop {
        std::string sound;  // empty: no loop
        int step = 0;
        int from = 0;
        int to = 0;
    };
    struct Table {
        const char* className;
        std::vector<TaskDecorationStepOrder_Data> objects;  // one item per step
        std::vector<TaskDecorationStepOrder_Data> goals;    // one goal per step
        std::vector<int> animation_frame;                   // each step's segment end
        std::string animation;
        std::string instruction;
        std::string bg;     // empty: the scene animation is the bottom layer
        std::string guide;  // empty: no guide
        std::vector<Cue> cues;
        Loop pour;
    };

    TarrowbyAndroid_TaskDecorationStepOrderFamily(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_TaskDecorationStepOrderFamily() override;

    void onEnter() override;
    void onExit() override;
    void mouseDown(int x, int y) override;
    void mouseMove(int x, int y) override;
    void mouseUp(int x, int y) override;
    void update() override;
    void sound_on() override;
    void sound_off() override;

    void objectGoal_setup();
    int object_getIndex() const { return step; }
    int goal_getIndex() const { return step; }
    // The frame step k's segment starts from: 1 for the first, the previous end + 1 after.
    int restingFrame(int k) const;

    const Table table;
    std::vector<std::unique_ptr<plat::Clip>> objects_mc;
    std::vector<std::unique_ptr<plat::Clip>> goal_mc;
    plat::Container objects_container;
    plat::Container goal_container;
    plat::Clip* objects_detect = nullptr;
    plat::Clip* goal_detect = nullptr;
    bool goal_detectIsHover = false;
    std::unique_ptr<plat::Clip> animation;
    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> guide;
    int step = 0;
    int ingamestate = 0;
    TaskDrag drag;
    TaskInstruction instruction;
    TaskFreshSound sound_sfx_pop;
    std::vector<std::unique_ptr<TaskFreshSound>> cueSounds;  // parallel to the table's cues
    // The pouring loop, made anew at each start so stopping it is always possible.
    std::unique_ptr<Music> sound_sfx_water_poured;

  private:
    void snapBack();
    bool inPourSpan() const;
    void pourStart();
    void pourStop();
};
