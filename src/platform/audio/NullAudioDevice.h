#pragma once

#include "platform/audio/AudioDevice.h"

namespace plat {

// The device of a machine without sound output: nothing plays and no completion ever arrives,
// so the game takes its no-audio paths.
class NullAudioDevice : public AudioDevice {
  public:
    bool hasAudio() const override { return false; }
    int play(const std::string&, double, double, std::function<void()>, bool = false) override {
        return 0;
    }
    void stop(int) override {}
    void setVolume(int, double) override {}
    double positionMs(int) const override { return 0; }
    bool sounding(int) const override { return false; }
    void advance(double) override {}
    void setMasterMute(bool) override {}
    int liveVoices() const override { return 0; }
};

}  // namespace plat
