#pragma once

#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/library/Library.h"

// The work bar of a task: a 100-frame clip (frame n shows n percent) whose shown frame moves
// toward a target by a fixed step per update, never past it. A task holds one as
// `workprogressbar`; tasks with one bar per object use the class-wide helpers on lists.
class TaskProgressBar {
  public:
    static constexpr int FRAMES = 100;

    struct Settings {
        int step = 2;
        bool clamp = false;       // targets raised to 1 and lowered to 100, in that order
        bool canFall = false;     // with a direction of -1 the bar steps down
        bool capAt100 = false;    // a step never asks for more than 100
        bool hasDoneFlag = true;  // at 100 the bar is done and moves no more
    };

    TaskProgressBar(const plat::Library& library, const std::string& symbol, Settings settings);
    ~TaskProgressBar();

    // An opening: current and target 0, not done, frame 1, rising.
    void reset();
    // A change of progress: the target becomes floor(progress * 100 / maximum), clamped where
    // the task clamps.
    void setProgress(double progress, double maximum);
    // One update's step toward the target, then the frame shown.
    void update();

    // floor(progress * 100 / maximum), then raised to 1 and lowered to 100 when clamping.
    static int targetOf(double progress, double maximum, bool clamp);
    // The frame after one step from current toward end; a falling bar (direction -1) takes the
    // larger of current - step and end.
    static int stepToward(int current, int end, int step, int direction = 1, bool capAt100 = false);

    std::unique_ptr<plat::Clip> mc;
    int end = 0;
    int current = 0;
    bool isDone = false;
    int direction = 1;
    Settings settings;
};
