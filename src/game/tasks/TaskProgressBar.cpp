/*
 * Turns a task's progress into a target frame and moves the shown frame toward it: setProgress
 * only stores the target, and the bar changes when update runs.
 */
#include "game/tasks/TaskProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/library/Library.h"

TaskProgressBar::TaskProgressBar(const plat::Library& library, const std::string& symbol,
                                 Settings settings_)
    : mc(library.create(symbol)), settings(settings_) {
    mc->name = "workprogressbar_mc";
    mc->gotoAndStop(1);
}

TaskProgressBar::~TaskProgressBar() = default;

void TaskProgressBar::reset() {
    current = 0;
    end = 0;
    isDone = false;
    direction = 1;
    mc->gotoAndStop(1);
}

int TaskProgressBar::targetOf(double progress, double maximum, bool clamp) {
    // Progress 1 of 3 gives 33; a maximum of 0 gives 0 instead of dividing, which clamping then
    // raises to 1.
    int target = maximum == 0 ? 0 : static_cast<int>(std::floor(progress * FRAMES / maximum));
    if (clamp) {
        target = std::max(target, 1);
        target = std::min(target, FRAMES);
    }
    return target;
}

int TaskProgressBar::stepToward(int from, int to, int step, int dir, bool capAt100) {
    // Stepping 2 from 32 toward 33 lands on 33; a rising bar at 40 with target 20 drops there in
    // one step.
    int next = dir < 0 ? std::max(from - step, to) : std::min(from + step, to);
    if (capAt100) next = std::min(next, FRAMES);
    return next;
}

void TaskProgressBar::setProgress(double progress, double maximum) {
    end = targetOf(progress, maximum, settings.clamp);
}

void TaskProgressBar::update() {
    if (settings.hasDoneFlag && isDone) return;
    const int dir = settings.canFall ? direction : 1;
    current = stepToward(current, end, settings.step, dir, settings.capAt100);
    // Frame 0 shows frame 1, so a bar whose target is still 0 stands on its first frame.
    mc->gotoAndStop(current);
    if (settings.hasDoneFlag && current == FRAMES) isDone = true;
}
