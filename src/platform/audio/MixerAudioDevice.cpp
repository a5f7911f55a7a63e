#include "platform/audio/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/EventQueue.h"
#include "platform/LoadedFunction.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/library/SoundLibrary.h"

namespace plat {

namespace {

// The system's sound libraries print their own diagnostics to standard error while a device is
// looked for; a machine without one would greet the player with a screen of them. They are
// dropped while the device opens, and the caller says in one line what it means.
class QuietStderr {
  public:
    QuietStderr() {
        std::fflush(stderr);
        saved_ = ::dup(STDERR_FILENO);
        int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (saved_ >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
        if (null >= 0) ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

  private:
    int saved_ = -1;
};

// SDL_mixer, loaded when sound is first wanted instead of with the program. The functions the
// device calls, resolved once; its headers give only the types.
struct MixerLibrary {
    int (*openAudioDevice)(int, Uint16, int, int, const char*, int) = nullptr;
    int (*allocateChannels)(int) = nullptr;
    void (*closeAudio)() = nullptr;
    void (*channelFinished)(void (*)(int)) = nullptr;
    int (*haltChannel)(int) = nullptr;
    void (*freeChunk)(Mix_Chunk*) = nullptr;
    int (*volume)(int, int) = nullptr;
    Mix_Chunk* (*quickLoadRaw)(Uint8*, Uint32) = nullptr;
    int (*playChannelTimed)(int, Mix_Chunk*, int, int) = nullptr;
    int (*playing)(int) = nullptr;
};

// The shared object's name with its interface version: the one libsdl2-mixer installs.
constexpr const char* kMixerLibraryName = "libSDL2_mixer-2.0.so.0";

// nullptr, with why in `error`, when it cannot be loaded; the handle stays open for the life of
// the process.
const MixerLibrary* loadMixer(std::string& error) {
    static MixerLibrary lib;
    void* handle = SDL_LoadObject(kMixerLibraryName);
    if (!handle) {
        error = std::string("no ") + kMixerLibraryName + " (" + SDL_GetError() + ")";
        return nullptr;
    }
    const bool all = resolveFunction(handle, "Mix_OpenAudioDevice", lib.openAudioDevice) &&
                     resolveFunction(handle, "Mix_AllocateChannels", lib.allocateChannels) &&
                     resolveFunction(handle, "Mix_CloseAudio", lib.closeAudio) &&
                     resolveFunction(handle, "Mix_ChannelFinished", lib.channelFinished) &&
                     resolveFunction(handle, "Mix_HaltChannel", lib.haltChannel) &&
                     resolveFunction(handle, "Mix_FreeChunk", lib.freeChunk) &&
                     resolveFunction(handle, "Mix_Volume", lib.volume) &&
                     resolveFunction(handle, "Mix_QuickLoad_RAW", lib.quickLoadRaw) &&
                     resolveFunction(handle, "Mix_PlayChannelTimed", lib.playChannelTimed) &&
                     resolveFunction(handle, "Mix_Playing", lib.playing);
    if (!all) {
        error = std::string(kMixerLibraryName) + " is not the SDL_mixer this game needs";
        return nullptr;
    }
    return &lib;
}

struct MixerLoad {
    const MixerLibrary* lib = nullptr;
    std::string error;
};

// Whoever asks first loads it; others asking meanwhile wait for that load.
const MixerLoad& loadedMixer() {
    static const MixerLoad load = [] {
        MixerLoad l;
        l.lib = loadMixer(l.error);
        return l;
    }();
    return load;
}

// Set once a device has the library; every call of the device goes through it.
const MixerLibrary* mix = nullptr;

}  // namespace

void MixerAudioDevice::loadLibrary() {
    loadedMixer();
}

std::mutex MixerAudioDevice::instanceMutex_;
MixerAudioDevice* MixerAudioDevice::instance_ = nullptr;

MixerAudioDevice::MixerAudioDevice(const SoundLibrary& sounds, EventQueue& events)
    : sounds_(sounds), events_(events), self_(std::make_shared<MixerAudioDevice*>(this)) {
    {
        std::lock_guard<std::mutex> lock(instanceMutex_);
        if (instance_) {
            error_ = "another mixer device is already open";
            return;
        }
    }
    const MixerLoad& load = loadedMixer();
    if (!load.lib) {
        error_ = load.error;
        return;
    }
    mix = load.lib;
    QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error_ = SDL_GetError();
        return;
    }
    // No format changes allowed: SDL converts for the device, so the mixer takes our PCM as is.
    if (mix->openAudioDevice(SoundLibrary::kRate, AUDIO_S16SYS, SoundLibrary::kChannels, 1024,
                             nullptr, 0) != 0) {
        error_ = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    if (mix->allocateChannels(kMaxVoices) != kMaxVoices) {
        error_ = "the mixer would not allocate its channels";
        mix->closeAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    {
        std::lock_guard<std::mutex> lock(instanceMutex_);
        instance_ = this;
    }
    mix->channelFinished(&MixerAudioDevice::channelFinished);
    open_ = true;
}

MixerAudioDevice::~MixerAudioDevice() {
    if (!open_) return;
    {
        std::lock_guard<std::mutex> lock(instanceMutex_);
        instance_ = nullptr;
    }
    mix->channelFinished(nullptr);
    mix->haltChannel(-1);
    for (int ch = 0; ch < kMaxVoices; ++ch) release(ch);
    mix->closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioDevice> MixerAudioDevice::openOrSilent(const SoundLibrary& sounds,
                                                            EventQueue& events,
                                                            std::string* error) {
    auto mixer = std::make_unique<MixerAudioDevice>(sounds, events);
    if (mixer->isOpen()) return mixer;
    if (error) *error = mixer->error();
    return std::make_unique<NullAudioDevice>();
}

// Runs on the audio thread (or inside Mix_HaltChannel): it only reads which voice the channel
// played and queues the rest for the game thread.
void MixerAudioDevice::channelFinished(int channel) {
    std::lock_guard<std::mutex> lock(instanceMutex_);
    if (!instance_ || channel < 0 || channel >= kMaxVoices) return;
    int voice = instance_->playing_[channel].load();
    if (voice == 0) return;
    std::weak_ptr<MixerAudioDevice*> weak = instance_->self_;
    instance_->events_.post([weak, channel, voice]() {
        if (auto self = weak.lock()) (*self)->finished(channel, voice);
    });
}

void MixerAudioDevice::finished(int channel, int voice) {
    // A stopped voice, or a channel already reused by a newer one: nothing to report.
    if (voices_[channel].id != voice) return;
    auto onComplete = std::move(voices_[channel].onComplete);
    release(channel);
    if (onComplete) onComplete();
}

void MixerAudioDevice::release(int channel) {
    playing_[channel].store(0);
    Voice& v = voices_[channel];
    if (v.chunk) mix->freeChunk(v.chunk);
    v = Voice{};
}

int MixerAudioDevice::channelOf(int voice) const {
    if (voice <= 0) return -1;
    for (int ch = 0; ch < kMaxVoices; ++ch) {
        if (voices_[ch].id == voice) return ch;
    }
    return -1;
}

void MixerAudioDevice::applyVolume(int channel) {
    double v = muted_ ? 0.0 : voices_[channel].volume;
    mix->volume(channel, static_cast<int>(std::lround(v * MIX_MAX_VOLUME)));
}

int MixerAudioDevice::play(const std::string& sound, double startMs, double volume,
                           std::function<void()> onComplete, bool loop) {
    if (!open_ || !sounds_.has(sound)) return 0;
    int channel = 0;
    while (channel < kMaxVoices && voices_[channel].id != 0) ++channel;
    if (channel == kMaxVoices) return 0;

    Voice& v = voices_[channel];
    v.id = nextId_++;
    v.sound = sound;
    v.startMs = std::clamp(startMs, 0.0, sounds_.durationMs(sound));
    v.askedTicks = SDL_GetTicks64();
    v.volume = std::clamp(volume, 0.0, 1.0);
    v.onComplete = std::move(onComplete);
    v.loop = loop;
    const int id = v.id;
    // A sound not rendered yet waits for the library's worker: advance() starts it.
    if (auto pcm = sounds_.ready(sound); pcm && !start(channel, std::move(pcm))) {
        release(channel);
        return 0;
    }
    noteStarted(sound);
    return id;
}

bool MixerAudioDevice::start(int channel, std::shared_ptr<const PcmSound> pcm) {
    Voice& v = voices_[channel];
    if (pcm->frames() == 0) return false;
    // At least one frame is left to play, so even a start at the very end completes normally.
    std::size_t frames = pcm->frames();
    double start = std::min(v.startMs, pcm->durationMs());
    std::size_t offset = std::min(frames - 1, SoundRecipe::frameAt(start, pcm->rate));
    auto* mem = reinterpret_cast<Uint8*>(
        const_cast<std::int16_t*>(pcm->samples.data() + offset * pcm->channels));
    auto bytes = static_cast<Uint32>((frames - offset) * pcm->channels * sizeof(std::int16_t));
    Mix_Chunk* chunk = mix->quickLoadRaw(mem, bytes);
    if (!chunk) return false;
    // Only a voice from the very start can loop in the mixer: it repeats the whole chunk.
    const bool loop = v.loop && offset == 0;
    playing_[channel].store(v.id);
    applyVolume(channel);
    if (mix->playChannelTimed(channel, chunk, loop ? -1 : 0, -1) < 0) {
        playing_[channel].store(0);
        mix->freeChunk(chunk);
        return false;
    }
    v.pcm = std::move(pcm);
    v.chunk = chunk;
    v.startMs = start;
    v.durationMs = v.pcm->durationMs();
    v.startTicks = SDL_GetTicks64();
    v.loop = loop;
    return true;
}

void MixerAudioDevice::advance(double) {
    const std::uint64_t now = SDL_GetTicks64();
    for (int ch = 0; ch < kMaxVoices; ++ch) {
        Voice& v = voices_[ch];
        if (v.id == 0 || v.chunk || v.dropped) continue;
        if (auto pcm = sounds_.ready(v.sound)) {
            // One that cannot start after all counts as finished, as at play().
            if (start(ch, std::move(pcm))) continue;
        } else if (v.loop || now - v.askedTicks < kLongestWaitMs) {
            continue;
        }
        // An effect heard this late would be out of place: it is dropped, and completes.
        v.dropped = true;
        std::weak_ptr<MixerAudioDevice*> weak = self_;
        const int id = v.id;
        events_.post([weak, ch, id]() {
            if (auto self = weak.lock()) (*self)->finished(ch, id);
        });
    }
}

void MixerAudioDevice::stop(int voice) {
    int channel = channelOf(voice);
    if (channel < 0) return;
    // Cleared first, so the end-of-channel hook that halting triggers reports nothing.
    playing_[channel].store(0);
    mix->haltChannel(channel);
    release(channel);
}

void MixerAudioDevice::setVolume(int voice, double volume) {
    int channel = channelOf(voice);
    if (channel < 0) return;
    voices_[channel].volume = std::clamp(volume, 0.0, 1.0);
    applyVolume(channel);
}

double MixerAudioDevice::positionMs(int voice) const {
    int channel = channelOf(voice);
    if (channel < 0) return 0;
    const Voice& v = voices_[channel];
    if (!v.chunk) return v.startMs;
    double elapsed = static_cast<double>(SDL_GetTicks64() - v.startTicks);
    if (v.loop && v.durationMs > 0) return std::fmod(elapsed, v.durationMs);
    return std::min(v.durationMs, v.startMs + elapsed);
}

bool MixerAudioDevice::sounding(int voice) const {
    int channel = channelOf(voice);
    if (channel < 0) return false;
    const Voice& v = voices_[channel];
    return v.chunk ? mix->playing(channel) != 0 : !v.dropped;
}

void MixerAudioDevice::setMasterMute(bool mute) {
    muted_ = mute;
    for (int ch = 0; ch < kMaxVoices; ++ch) {
        if (voices_[ch].id != 0) applyVolume(ch);
    }
}

int MixerAudioDevice::liveVoices() const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return v.id != 0; }));
}

}  // namespace plat
