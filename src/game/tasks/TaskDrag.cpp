/*
 * Carries one piece between containers: pickUp lifts it, follow moves it, and snapBack or letGo
 * ends the hold. leavesBox merely reports the exit, leaving the snap back to the task.
 */
#include "game/tasks/TaskDrag.h"

#include "game/CollisionCheck/CollisionCheck_Rectangle.h"

TaskDrag::TaskDrag(plat::Rect box) : task_box(box) {}

bool TaskDrag::leavesBox(int x, int y) {
    if (CollisionCheck_Rectangle::isCollide_point(task_box, x, y)) {
        task_boxState = 1;
        return false;
    }
    // Only a move inside sets state 1, so a pointer that starts outside reports nothing and each
    // exit is reported once.
    if (task_boxState != 1) return false;
    task_boxState = 0;
    return true;
}

void TaskDrag::pickUp(plat::Container& display, plat::Clip& piece, int index) {
    if (plat::Container* p = piece.parent()) p->removeChild(&piece);
    display.addChild(&piece);
    piece.gotoAndStop(3);
    current = &piece;
    currentIndex = index;
}

void TaskDrag::follow(int x, int y) {
    if (!current) return;
    current->x = x;
    current->y = y;
}

void TaskDrag::snapBack(plat::Container& layer, double homeX, double homeY) {
    if (!current) return;
    current->gotoAndStop(1);
    if (plat::Container* p = current->parent()) p->removeChild(current);
    layer.addChild(current);
    current->x = homeX;
    current->y = homeY;
    // Comes last because the steps above still use current.
    letGo();
}

void TaskDrag::letGo() {
    current = nullptr;
    currentIndex = -1;
}
