#pragma once

// The one place that knows how each task is played: for a task class, the moves that finish it
// through the automation interface's input, looking at the stage as a player looks at the screen.
#include <memory>
#include <string>
#include <vector>

#include "Driver.h"

namespace player {

// One visit to an open task. Each step makes a few moves and lets a few ticks pass, so the
// caller can look up between steps (the watcher, the cleared mark).
class TaskPlay {
  public:
    virtual ~TaskPlay() = default;
    virtual void step(Driver& d) = 0;
};

// The moves for a task class; nullptr for a class the player does not know.
std::unique_ptr<TaskPlay> movesFor(const std::string& taskClass);

}  // namespace player
