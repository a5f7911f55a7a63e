#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

// Where library sounds are played: up to 16 voices at once, each reporting its end on the game
// thread. The game never waits on a sound; a voice that cannot start counts as finished.
class AudioDevice {
  public:
    static constexpr int kMaxVoices = 16;

    virtual ~AudioDevice() = default;

    virtual bool hasAudio() const = 0;
    // Starts a sound from startMs at volume 0..1; returns a voice id > 0, or 0 when it cannot
    // start (no free voice of the 16, unknown sound). onComplete runs on the game thread (posted
    // through the EventQueue given at construction) when the voice reaches its end; never after
    // stop(voice). A looping voice goes back to its start by itself, without a gap, and never
    // completes.
    virtual int play(const std::string& sound, double startMs, double volume,
                     std::function<void()> onComplete, bool loop = false) = 0;
    virtual void stop(int voice) = 0;
    virtual void setVolume(int voice, double volume) = 0;
    virtual double positionMs(int voice) const = 0;  // playing position of a live voice, else 0
    // Started, not stopped and not yet at its end; an ended voice is no longer sounding even
    // while its completion is still on its way.
    virtual bool sounding(int voice) const = 0;
    // Once a tick: the simulated clock moves on; the mixer starts voices whose sound has been
    // rendered since they were asked for.
    virtual void advance(double ms) = 0;
    virtual void setMasterMute(bool mute) = 0;  // voices keep running, silently
    virtual int liveVoices() const = 0;         // voices started and not yet ended

    // Names of the sounds started since the last call (for the automation dump).
    std::vector<std::string> takeStarted() { return std::exchange(started_, {}); }

  protected:
    void noteStarted(const std::string& sound) { started_.push_back(sound); }

  private:
    std::vector<std::string> started_;
};

}  // namespace plat
