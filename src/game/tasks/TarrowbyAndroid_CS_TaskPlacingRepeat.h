#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskDrag.h"
#include "game/tasks/TaskHeldSound.h"
#include "game/tasks/TaskInstruction.h"
#include "game/tasks/TaskPlacingRepeat_DestinationData.h"
#include "game/tasks/TaskPlacing_SourceData.h"
#include "platform/display/Clip.h"

using TaskPlacingRepeat_SourceData = TaskPlacing_SourceData;

// The Candy Store placing task: eight pieces of five kinds carried onto four goals, each goal
// taking two pieces of given kinds in a fixed order. Pointer moves hover a piece before a press
// can pick it up, and mark the goal under a held piece that would take it; the release drops the
// piece on the marked goal. Each goal plays its own arrival frames; four full goals complete.
class TarrowbyAndroid_CS_TaskPlacingRepeat : public TaskBase {
  public:
    static constexpr int REPEAT = 2;
    static constexpr std::array<int, 6> GOAL_FRAME = {1, 1, 8, 8, 8, 16};

    struct Table {
        const char* className;
        std::vector<TaskPlacingRepeat_SourceData> sources;
        std::vector<TaskPlacingRepeat_DestinationData> destinations;
        std::string instruction;
        int instructionCount = 2;
    };

    TarrowbyAndroid_CS_TaskPlacingRepeat(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_CS_TaskPlacingRepeat() override;

    void onEnter() override;
    void onExit() override;
    void mouseDown(int x, int y) override;
    void mouseMove(int x, int y) override;
    void mouseUp(int x, int y) override;
    void update() override;

    void sound_sfx_pop_play();

    const Table table;
    std::vector<std::unique_ptr<plat::Clip>> ornaments_source_mc;
    std::vector<int> ornaments_source_state;
    plat::Container ornaments_source_container;
    std::vector<std::unique_ptr<plat::Clip>> ornaments_destination_mc;
    std::vector<int> ornaments_destination_state;
    plat::Container ornaments_destination_container;
    int ornaments_source_rightPositionTotal = 0;
    // While nothing is held the hovered free piece; while a piece is held the marked goal.
    plat::Clip* ornaments_hover = nullptr;
    int ornaments_hoverIndex = -1;
    TaskDrag drag;
    TaskInstruction instruction;
    TaskHeldSound sound_sfx_pop;

  private:
    void hoverClear();
    void snapBack();
    void hoverSearch(int x, int y);
    void goalMarking(int x, int y);
};
