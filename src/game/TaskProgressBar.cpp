/*
 * Moves a bar clip toward a target frame in steps, one step per update. Setting progress only
 * changes the target; the update moves the current frame and shows it. The settings decide whether
 * the bar may fall, is clamped or locks when full.
 */
#include "TaskProgressBar.h"

#include <algorithm>
#include <cmath>

#include "platform/library/Library.h"

TaskProgressBar::TaskProgressBar(const std::string& symbol, Settings settings)
    : workprogressbar_mc(plat::newClip(symbol)), workprogressbar_settings(settings) {
    workprogressbar_mc->name = "workprogressbar_mc";
    workprogressbar_mc->gotoAndStop(1);
}

TaskProgressBar::~TaskProgressBar() = default;

void TaskProgressBar::workprogressbar_reset() {
    workprogressbar_current = 0;
    workprogressbar_end = 0;
    workprogressbar_isDone = false;
    workprogressbar_direction = 1;
    workprogressbar_mc->gotoAndStop(1);
}

int TaskProgressBar::targetOf(double progress, double maximum, bool clamp) {
    // A maximum of 0 gives target 0 instead of a division by zero; progress at half the maximum
    // gives half of FRAMES, rounded down.
    int end = maximum == 0 ? 0 : static_cast<int>(std::floor(progress * FRAMES / maximum));
    if (clamp) {
        end = std::max(end, 1);
        end = std::min(end, FRAMES);
    }
    return end;
}

int TaskProgressBar::stepToward(int current, int end, int step, int direction, bool capAt100) {
    // The target stops the step: 8 plus 5 toward 10 gives 10. A rising bar whose target dropped to
    // 3 goes from 8 to 3 at once.
    int next = direction < 0 ? std::max(current - step, end) : std::min(current + step, end);
    if (capAt100) next = std::min(next, FRAMES);
    return next;
}

void TaskProgressBar::workprogressbar_setProgress(double progress, double maximum) {
    workprogressbar_end = targetOf(progress, maximum, workprogressbar_settings.clamp);
}

void TaskProgressBar::workprogressbar_update() {
    const Settings& s = workprogressbar_settings;
    // A full bar stays locked, whatever its target, until workprogressbar_reset.
    if (s.hasDoneFlag && workprogressbar_isDone) return;
    const int direction = s.canFall ? workprogressbar_direction : 1;
    workprogressbar_current =
        stepToward(workprogressbar_current, workprogressbar_end, s.step, direction, s.capAt100);
    // Frame 0 shows frame 1, so a bar whose target is still 0 stands on its first frame.
    workprogressbar_mc->gotoAndStop(workprogressbar_current);
    if (s.hasDoneFlag && workprogressbar_current == FRAMES) workprogressbar_isDone = true;
}
