#pragma once

#include <string>

#include "game/Music.h"
#include "game/TaskHost.h"

// A task sound built once and held: a request while it still plays is dropped, and a looping
// one follows the sound toggle. Requests while the sound switch is off are dropped.
class TaskHeldSound {
  public:
    TaskHeldSound(TaskHost& host, std::string sound);

    void play(bool isLooping = false);
    void stop();

    Music music;

  private:
    TaskHost& host_;
};
