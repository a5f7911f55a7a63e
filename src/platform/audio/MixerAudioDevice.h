#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/audio/AudioDevice.h"
#include "platform/library/PcmSound.h"

struct Mix_Chunk;

namespace plat {

class EventQueue;
class SoundLibrary;

// Real sound through SDL_mixer, one mixer channel per voice. Opening fails softly: a device that
// did not open has no audio, and the app swaps in the silent device. Only one can be open at a
// time, because SDL_mixer's end-of-channel hook is process-wide.
class MixerAudioDevice : public AudioDevice {
  public:
    MixerAudioDevice(const SoundLibrary& sounds, EventQueue& events);
    ~MixerAudioDevice() override;
    MixerAudioDevice(const MixerAudioDevice&) = delete;
    MixerAudioDevice& operator=(const MixerAudioDevice&) = delete;

    // Loads SDL_mixer now, on the calling thread (start-up does it beside the window's opening):
    // the library comes with some thirty of its own, which every start would otherwise wait for
    // before main. The first device waits for a load under way, or loads it itself.
    static void loadLibrary();

    // The mixer when it opens, else the silent device; `error` receives why it did not open.
    static std::unique_ptr<AudioDevice> openOrSilent(const SoundLibrary& sounds, EventQueue& events,
                                                     std::string* error = nullptr);

    bool isOpen() const { return open_; }
    const std::string& error() const { return error_; }

    bool hasAudio() const override { return open_; }
    int play(const std::string& sound, double startMs, double volume,
             std::function<void()> onComplete, bool loop = false) override;
    void stop(int voice) override;
    void setVolume(int voice, double volume) override;
    // Time since the start plus the start offset, clamped to the sound's length.
    double positionMs(int voice) const override;
    // Until the mixer has played the channel out, before its completion reaches the game thread.
    bool sounding(int voice) const override;
    // Starts the voices whose sound the library has rendered since they were asked for; an
    // effect still not rendered after kLongestWaitMs is dropped and completes.
    void advance(double) override;
    void setMasterMute(bool mute) override;
    int liveVoices() const override;

  private:
    static constexpr std::uint64_t kLongestWaitMs = 200;

    struct Voice {
        int id = 0;  // 0: the channel is free
        std::string sound;
        std::uint64_t askedTicks = 0;  // when play() was called
        bool dropped = false;          // never rendered in time; its completion is on its way
        // Both null while the voice waits for its sound to be rendered.
        std::shared_ptr<const PcmSound> pcm;  // the chunk plays straight from these samples
        Mix_Chunk* chunk = nullptr;
        double startMs = 0;
        double durationMs = 0;
        std::uint64_t startTicks = 0;
        double volume = 1;
        std::function<void()> onComplete;
        bool loop = false;
    };

    static void channelFinished(int channel);
    void finished(int channel, int voice);
    int channelOf(int voice) const;
    void applyVolume(int channel);
    // Plays the voice on its channel from its start offset; false when the mixer would not.
    bool start(int channel, std::shared_ptr<const PcmSound> pcm);
    void release(int channel);

    const SoundLibrary& sounds_;
    EventQueue& events_;
    bool open_ = false;
    std::string error_;
    std::array<Voice, kMaxVoices> voices_;
    // The voice each channel plays, as the audio thread reads it when a channel ends.
    std::array<std::atomic<int>, kMaxVoices> playing_{};
    int nextId_ = 1;
    bool muted_ = false;
    std::shared_ptr<MixerAudioDevice*> self_;

    static std::mutex instanceMutex_;
    static MixerAudioDevice* instance_;
};

}  // namespace plat
