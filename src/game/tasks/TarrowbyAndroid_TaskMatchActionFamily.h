#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskEffects.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskHeldSound.h"
#include "game/tasks/TaskInstruction.h"
#include "game/tasks/TaskProgressBar.h"
#include "platform/display/Clip.h"

// The match-action task: a scene with three tools in a tray on its right. A press picks a tool
// up; presses on that tool's targets in the scene use it there. A tool whose targets are all
// done is hidden where it stands; the third completes the task. The mini-games' classes are this
// behaviour with their own table: Valentine's Day 2015 matches a target before it looks at the
// tools and rewards a quick finish; Cinema 2 has a middle tool used by eight taps on one target,
// which is also its progress clip.
class TarrowbyAndroid_TaskMatchActionFamily : public TaskBase {
  public:
    static constexpr int TOOL_NUMBER = 3;
    static constexpr int INSTRUCTION_COUNT = 4;
    static constexpr double TRAY_X = 510;
    static constexpr double TRAY_Y = 450;
    static constexpr double TRAY_STEP = 135;

    struct Table {
        const char* className;
        std::string prefix;  // the symbols are prefix + bg, animation, tool0.., instruction
        std::array<int, TOOL_NUMBER> REPEAT;
        // The tool whose one target takes CLICKREPEAT_NUM taps, with bar and effects; -1: none.
        int clickRepeatTool = -1;
        int CLICKREPEAT_NUM = 8;
        // Whether a target is matched before the tool test, and only by a press that selects no
        // tool (Valentine's Day 2015); otherwise the press's tool is used at once.
        bool matchBeforeToolTest = false;
        // Awarded when the task completes in under achievementMs of its own open time; -1: none.
        int achievement = -1;
        int achievementMs = 7000;
    };

    TarrowbyAndroid_TaskMatchActionFamily(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_TaskMatchActionFamily() override;

    void onEnter() override;
    void onExit() override;
    void mouseDown(int x, int y) override;
    void update() override;

    std::string getClassFromObject(int index) const;
    static double traySlotY(int index) { return TRAY_Y + TRAY_STEP * index; }
    void sound_sfx_pop_play();
    void sound_sfx_sweep_play();
    void effect_add(int x, int y);

    const Table table;
    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> animation;
    plat::Container tools_container;
    std::vector<std::unique_ptr<plat::Clip>> tools_mc;
    plat::Clip* tools_current = nullptr;
    int tools_currentIndex = -1;
    std::vector<std::vector<plat::Clip*>> objects_mc;  // the scene's targets, owned by the scene
    std::vector<std::vector<int>> objects_state;
    std::array<int, TOOL_NUMBER> objects_done{};
    int objects_totalDone = 0;
    TaskInstruction instruction;
    TaskHeldSound sound_sfx_pop;
    TaskFreshSound sound_sfx_sweep;
    int timecounter = 0;

    // The repeated taps on the click-repeat tool's target and its bar (the target clip itself).
    int objects_clickrepeat_counter = 0;
    int objects_clickrepeat_workprogressbar_end = 0;
    int objects_clickrepeat_workprogressbar_current = 0;
    bool objects_clickrepeat_workprogressbar_isDone = false;
    plat::Clip* objects_clickrepeat_workprogressbar_mc = nullptr;
    TaskEffects effects{host().library()};

  private:
    int toolTest(int x, int y) const;
    int targetTest(int tool, int x, int y) const;
    void selectTool(int found);
    void match(int tool, int target);
    void complete();
};
