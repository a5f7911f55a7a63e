#pragma once

// Where one moving target stands in its run: its direction (+1 right, -1 left), its state and
// the speed drawn at its launch.
struct TaskClickManyMoving_ActionData {
    static constexpr int STATE_WAITING = 0;   // in the pool
    static constexpr int STATE_CROSSING = 1;  // the only state in which it can be struck
    static constexpr int STATE_LEAVING = 2;   // struck, crossing on to leave
    static constexpr int STATE_STRUCK = 4;    // stopped, its strike animation playing

    void reset() {
        directionX = 1;
        state = STATE_WAITING;
    }

    int directionX = 1;
    int state = STATE_WAITING;
    int currentSpeed = 0;
};
