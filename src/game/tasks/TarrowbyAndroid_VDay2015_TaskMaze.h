#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/TaskBase.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskInstruction.h"
#include "platform/display/Clip.h"

// The Valentine's Day 2015 maze: a grid of 10 x 13 cells, a figure in one and a treasure in
// another. A press on the figure and a slide toward a side set the direction flags; the figure
// then walks cell by cell, 12 units an update, as long as the first set flag's way is open, and
// keeps going after the release until it is blocked. A walk ending on the treasure completes.
class TarrowbyAndroid_VDay2015_TaskMaze : public TaskBase {
  public:
    static constexpr int OBSTACLE_START_X = 65;
    static constexpr int OBSTACLE_START_Y = 425;
    static constexpr int OBSTACLE_ROW = 10;
    static constexpr int OBSTACLE_COL = 13;
    static constexpr int OBSTACLE_WIDTH = 42;
    static constexpr int OBSTACLE_HEIGHT = 42;
    static constexpr int OBJECT_START_ROW = 3;
    static constexpr int OBJECT_START_COL = 2;
    static constexpr int TREASURE_ROW = 1;
    static constexpr int TREASURE_COL = 8;
    static constexpr int OBJECT_SPEED = 12;
    // The column whose first step takes the hint away.
    static constexpr int INSTRUCTION_COL = 4;
    static const std::array<std::array<int, OBSTACLE_COL>, OBSTACLE_ROW> OBSTACLE_MAP;

    // Direction flags and zones, in the pointer's order.
    enum Zone { LEFT = 0, UP = 1, RIGHT = 2, DOWN = 3 };

    explicit TarrowbyAndroid_VDay2015_TaskMaze(TaskHost& host);
    ~TarrowbyAndroid_VDay2015_TaskMaze() override;

    void onEnter() override;
    void onExit() override;
    void mouseDown(int x, int y) override;
    void mouseMove(int x, int y) override;
    void mouseUp(int x, int y) override;
    void update() override;

    void sound_sfx_munch_play();
    static double cellX(int col) { return OBSTACLE_START_X + OBSTACLE_WIDTH * col; }
    static double cellY(int row) { return OBSTACLE_START_Y + OBSTACLE_HEIGHT * row; }
    // A cell the figure may walk on: inside the grid with a value above 1 and below 12.
    static bool isWalkable(int row, int col);

    plat::Container obstacle_container;
    std::vector<std::vector<std::unique_ptr<plat::Clip>>> obstacle_mc;
    std::unique_ptr<plat::Clip> object;
    int object_row = OBJECT_START_ROW;
    int object_col = OBJECT_START_COL;
    double object_goalX = 0;
    double object_goalY = 0;
    int object_directionX = 0;
    int object_directionY = 0;
    int object_lastInput = -1;
    int ingamestate = 0;
    std::unique_ptr<plat::Clip> pointer;
    std::array<plat::Clip*, 4> object_input_mc{};  // the pointer's zones, owned by it
    std::array<int, 4> object_input{};
    bool isReadingInput = false;
    std::unique_ptr<plat::Clip> treasure;
    TaskInstruction instruction;
    TaskFreshSound sound_sfx_munch;

  private:
    void tryStart();
    void walkStep();
};
