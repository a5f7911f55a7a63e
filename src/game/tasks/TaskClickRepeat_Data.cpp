/*
 * Gives a part its full number of taps, at construction and on reset.
 */
#include "game/tasks/TaskClickRepeat_Data.h"

TaskClickRepeat_Data::TaskClickRepeat_Data(int numRepeat_) : numRepeat(numRepeat_) {
    reset();
}

void TaskClickRepeat_Data::reset() {
    numCurrent = numRepeat;
    state = STATE_WAITING;
}
