#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/Music.h"
#include "game/TaskBase.h"
#include "game/tasks/TaskHeldSound.h"
#include "game/tasks/TaskInstruction.h"
#include "platform/Geometry.h"
#include "platform/display/Clip.h"

// The Candy Store colouring task: a picture of four parts and a palette of four swatches, with a
// brush that follows the pointer inside the task box. Pointer moves decide what is hovered (a
// swatch by its box, a part by its drawn shape); a press picks the hovered swatch's colour or
// paints the hovered part. Every part in its own colour completes the task.
class TarrowbyAndroid_CS_TaskColoring : public TaskBase {
  public:
    static constexpr int PART_NUMBER = 4;
    static constexpr int PALETTE_NUMBER = 4;
    static constexpr std::array<int, PART_NUMBER> PART_ANSWER = {3, 2, 1, 4};
    static constexpr int INSTRUCTION_COUNT = 2;
    static constexpr double POINTER_START_X = 560;
    static constexpr double POINTER_START_Y = 460;

    explicit TarrowbyAndroid_CS_TaskColoring(TaskHost& host);
    ~TarrowbyAndroid_CS_TaskColoring() override;

    void onEnter() override;
    void onExit() override;
    void mouseDown(int x, int y) override;
    void mouseMove(int x, int y) override;
    void update() override;

    bool objectpart_check() const;
    void sound_sfx_pop_play();
    static const char* getPalleteFromIndex(int i);
    static plat::Point pallete_position(int i);

    std::unique_ptr<plat::Clip> bg;
    std::vector<plat::Clip*> objectpart_mc;  // the picture's parts, owned by the picture
    std::vector<plat::Clip*> objectpart_mcInside;
    std::array<int, PART_NUMBER> objectpart_state{};
    plat::Container pallete_container;
    std::vector<std::unique_ptr<plat::Clip>> pallete_mc;
    int pallete_active = 1;
    std::unique_ptr<plat::Clip> pointer;
    // The one swatch or part the latest move found under the pointer, or none.
    plat::Clip* hovered = nullptr;
    plat::Rect task_box{0, 340, 640, 520};
    int task_boxState = 0;
    std::unique_ptr<plat::Clip> animation;
    int ingamestate = 0;
    TaskInstruction instruction;
    TaskHeldSound sound_sfx_pop;

  private:
    void pointerOff();
    void brushFrame(bool overPart);
};
