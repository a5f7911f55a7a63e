#pragma once

#include "platform/Geometry.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

// The carrying of the drag tasks: one held piece, lifted onto the top of the task's display and
// following the pointer, and the task box, which drops the piece back home when the pointer
// leaves it after an earlier move inside it. A task holds one as `drag`.
class TaskDrag {
  public:
    explicit TaskDrag(plat::Rect box);

    // A pointer move as the box sees it: true when this move leaves the box after a move inside
    // it, so the task snaps its held piece back. Edges count as inside.
    bool leavesBox(int x, int y);
    // Lifts the piece onto the top of `display` and shows it held (frame 3).
    void pickUp(plat::Container& display, plat::Clip& piece, int index = -1);
    // The held piece's origin goes to the point.
    void follow(int x, int y);
    // The held piece shows frame 1 and goes back on top of `layer` at its home; nothing held.
    void snapBack(plat::Container& layer, double homeX, double homeY);
    // Nothing held any more (the task has placed the piece itself).
    void letGo();
    bool isHolding() const { return current != nullptr; }

    plat::Rect task_box;
    int task_boxState = 0;
    plat::Clip* current = nullptr;
    int currentIndex = -1;
};
