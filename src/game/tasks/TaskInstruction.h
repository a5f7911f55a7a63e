#pragma once

#include <memory>
#include <string>

#include "platform/display/Clip.h"
#include "platform/display/Container.h"
#include "platform/library/Library.h"

// The hint clip of a task: shown on top of the task's display at every opening and taken off
// once the task's own count of player actions has run down. A task holds one as `instruction`.
class TaskInstruction {
  public:
    // What an opening does to the clip's own animation.
    enum class Start {
        RunsItself,      // left as it is: the drawn animation just goes on
        RestartPlaying,  // back to frame 1, playing
        HoldFirstFrame,  // frame 1, stopped
    };

    TaskInstruction(const plat::Library& library, const std::string& symbol);
    ~TaskInstruction();

    // Puts the clip on top of what `display` holds now and arms the count. With keepIfPresent a
    // clip that still stands from the last visit keeps its place in the display order.
    void enter(plat::Container& display, int count, Start start = Start::RunsItself,
               bool keepIfPresent = false);
    // One counted action (or `amount` of pointer travel); at 0 or below the clip goes. Nothing is
    // counted once it has gone.
    void count(double amount = 1);
    // Takes the clip off at once (for tasks that compare their own progress instead).
    void remove();

    std::unique_ptr<plat::Clip> mc;
    bool isAdded = false;
    double counter = 0;
};
