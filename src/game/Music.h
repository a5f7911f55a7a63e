#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>

namespace plat {
class AudioDevice;
}

// One library sound played as one voice: from the start once or looping, paused at its position
// and resumed from it, stopped, with a kept volume. Does nothing on a device without audio.
// Whether a sound should play at all (the sound switch) is its callers' decision, and the device
// it plays on is theirs to give (none: silent).
class Music {
  public:
    Music(plat::AudioDevice* device, std::string sound);
    ~Music();
    Music(const Music&) = delete;
    Music& operator=(const Music&) = delete;

    void setVolume(double volume);
    void play(bool isLooping = false);
    void pause();
    void resume();
    void stop();

    const std::string& sound() const { return sound_; }

    // Every sound that is not done, playing or paused, in the order it was played: the voices
    // alive now, each {sound, loop, paused, volume, ms} with ms its position in the sound.
    static nlohmann::json voicesJson();

    int soundChannel = 0;  // the live voice, 0 for none
    bool isDonePlaying = true;
    bool isPlaying = false;
    bool isLooping = false;
    double position = 0;                   // milliseconds, kept by pause
    std::optional<double> soundTransform;  // volume set while live

  private:
    bool hasAudio() const;
    void start(double fromMs);
    void completed(int voice);

    plat::AudioDevice* device_;
    std::string sound_;
    std::uint64_t playOrder_ = 0;  // when play last started it; a resume keeps its place
    // Completion callbacks hold this weakly, so a Music destroyed mid-play is never called.
    std::shared_ptr<Music*> self_;
};
