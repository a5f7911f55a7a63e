#pragma once

#include <memory>
#include <string>

#include "game/Music.h"

namespace plat {
class AudioDevice;
}

// Makes sounds on one audio device (none: every sound it makes is silent). Whoever makes a Music
// hands it its device through one of these, so no sound looks its device up.
class MusicMaker {
  public:
    explicit MusicMaker(plat::AudioDevice* device) : device_(device) {}

    std::unique_ptr<Music> make(std::string sound) const {
        return std::make_unique<Music>(device_, std::move(sound));
    }
    plat::AudioDevice* device() const { return device_; }

    // The running game's device, silent outside a run: what the screens make their sounds with.
    static MusicMaker running();

  private:
    plat::AudioDevice* device_;
};
