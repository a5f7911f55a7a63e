#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskDrag.h"
#include "game/tasks/TaskHeldSound.h"
#include "game/tasks/TaskInstruction.h"
#include "game/tasks/TaskPlacing_DestinationData.h"
#include "game/tasks/TaskPlacing_SourceData.h"
#include "platform/display/Clip.h"

// The Valentine's Day 2014 placing task: eight pieces of two kinds carried onto one goal picture
// with eight slots. A press picks up the first free piece under it; a release anywhere on the
// goal picture fills the first free slot of the piece's kind, in table order. When every slot's
// arrival has played the task completes and the guide plays out.
class TarrowbyAndroid_VDay2014_TaskPlacing : public TaskBase {
  public:
    // The frame a slot's arrival starts from.
    static constexpr int SLOT_FIRST_FRAME = 4;

    struct Table {
        const char* className;
        std::vector<TaskPlacing_SourceData> sources;
        std::string goal;
        int goalX = 0;
        int goalY = 0;
        std::vector<TaskPlacing_DestinationData> destinations;
        std::string instruction;
        int instructionCount = 3;
        std::string guide;
    };

    TarrowbyAndroid_VDay2014_TaskPlacing(TaskHost& host, const Table& table);
    ~TarrowbyAndroid_VDay2014_TaskPlacing() override;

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
    std::unique_ptr<plat::Clip> ornaments_destination_mc;
    std::vector<plat::Clip*> ornaments_destination_object;  // the slots, owned by the goal clip
    std::vector<int> ornaments_destination_state;
    int ornaments_source_rightPositionTotal = 0;
    plat::Clip* ornaments_hover = nullptr;
    int ornaments_hoverIndex = -1;
    TaskDrag drag;
    TaskInstruction instruction;
    std::unique_ptr<plat::Clip> guide_mc;
    TaskHeldSound sound_sfx_pop;

  private:
    void snapBack();
};
