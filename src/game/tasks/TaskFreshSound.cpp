#include "game/tasks/TaskFreshSound.h"

#include <algorithm>

#include "game/MusicMaker.h"

TaskFreshSound::TaskFreshSound(TaskHost& host, std::string sound)
    : host_(host), sound_(std::move(sound)) {}

TaskFreshSound::~TaskFreshSound() = default;

Music* TaskFreshSound::play() {
    if (!host_.soundOn()) return nullptr;
    // Finished voices are let go here (keeping the newest), so the list stays as short as the
    // overlap.
    if (!live_.empty())
        live_.erase(
            std::remove_if(live_.begin(), live_.end() - 1,
                           [](const std::unique_ptr<Music>& m) { return m->isDonePlaying; }),
            live_.end() - 1);
    live_.push_back(host_.sounds().make(sound_));
    live_.back()->play(false);
    return live_.back().get();
}
