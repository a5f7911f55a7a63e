#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/Music.h"
#include "game/TaskHost.h"

// A task sound made anew for every request, so quick requests overlap; each plays to its end.
// Requests while the sound switch is off are dropped, never played later.
class TaskFreshSound {
  public:
    TaskFreshSound(TaskHost& host, std::string sound);
    ~TaskFreshSound();

    // Starts one more voice while the switch is on; returns it, or nullptr when dropped.
    Music* play();
    // The newest voice, the one a task's field would hold (nullptr before the first).
    Music* newest() const { return live_.empty() ? nullptr : live_.back().get(); }
    const std::string& sound() const { return sound_; }

  private:
    TaskHost& host_;
    std::string sound_;
    // Voices still sounding; a Music that dies stops its voice, so they are kept to the end.
    std::vector<std::unique_ptr<Music>> live_;
};
