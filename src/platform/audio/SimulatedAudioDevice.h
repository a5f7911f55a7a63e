#pragma once

#include <memory>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace plat {

class EventQueue;
class SoundLibrary;

// The device of headless runs: nothing is heard, but every voice runs in game time, so sounds
// end, loops restart and the voice limit bites exactly as on a phone. The driver advances it by
// one tick's time per tick.
class SimulatedAudioDevice : public AudioDevice {
  public:
    SimulatedAudioDevice(const SoundLibrary& sounds, EventQueue& events);

    bool hasAudio() const override { return true; }
    int play(const std::string& sound, double startMs, double volume,
             std::function<void()> onComplete, bool loop = false) override;
    void stop(int voice) override;
    void setVolume(int voice, double volume) override;
    double positionMs(int voice) const override;
    bool sounding(int voice) const override;
    // Voices that reach their end post their completion, delivered with the next tick's events.
    void advance(double ms) override;
    void setMasterMute(bool mute) override { muted_ = mute; }
    // Voices holding one of the 16 slots: an ended voice holds it until its completion is run.
    int liveVoices() const override { return static_cast<int>(voices_.size()); }

    bool isLive(int voice) const { return find(voice) != nullptr; }
    double volume(int voice) const;  // 0 for a voice that is not live
    bool muted() const { return muted_; }

  private:
    struct Voice {
        int id = 0;
        std::string sound;
        double durationMs = 0;
        double positionMs = 0;
        double volume = 1;
        bool ended = false;
        bool loop = false;
        std::function<void()> onComplete;
    };

    const Voice* find(int voice) const;
    void finished(int voice);

    const SoundLibrary& sounds_;
    EventQueue& events_;
    std::vector<Voice> voices_;  // in start order, so simultaneous ends complete in that order
    int nextId_ = 1;
    bool muted_ = false;
    // Posted completions hold this weakly, so a destroyed device is never called back.
    std::shared_ptr<SimulatedAudioDevice*> self_;
};

}  // namespace plat
