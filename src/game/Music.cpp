#include "game/Music.h"

#include "game/Main.h"
#include "platform/audio/AudioDevice.h"

namespace {
plat::AudioDevice* device() {
    return Main::hasPlatform() ? Main::platform().audio : nullptr;
}
}  // namespace

Music::Music(std::string sound) : sound_(std::move(sound)), self_(std::make_shared<Music*>(this)) {}

Music::~Music() {
    if (soundChannel != 0 && device()) device()->stop(soundChannel);
}

bool Music::hasAudio() const {
    plat::AudioDevice* d = device();
    return d && d->hasAudio();
}

void Music::setVolume(double volume) {
    if (!hasAudio() || soundChannel == 0) return;
    device()->setVolume(soundChannel, volume);
    soundTransform = volume;
}

void Music::start(double fromMs) {
    // The voice id is known only once play returns; completions arrive later, through the
    // event queue, so the shared slot is filled by then.
    auto id = std::make_shared<int>(0);
    std::weak_ptr<Music*> weak = self_;
    // A loop from the start repeats inside the device, seamlessly; one resumed mid-way plays to
    // its end and then starts again from the beginning here.
    const bool deviceLoops = isLooping && fromMs <= 0;
    int voice = device()->play(
        sound_, fromMs, soundTransform.value_or(1.0),
        [weak, id]() {
            if (auto self = weak.lock()) (*self)->completed(*id);
        },
        deviceLoops);
    *id = voice;
    soundChannel = voice;
    // A sound that cannot start (no free voice) counts as finished.
    isDonePlaying = voice == 0;
    isPlaying = voice != 0;
}

void Music::completed(int voice) {
    if (!hasAudio() || isDonePlaying || voice != soundChannel) return;
    soundChannel = 0;
    if (isLooping) {
        position = 0;
        start(0);
        return;
    }
    isDonePlaying = true;
    isPlaying = false;
}

void Music::play(bool looping) {
    if (!hasAudio()) return;
    if (!isDonePlaying && isPlaying) return;
    if (soundChannel != 0) {
        device()->stop(soundChannel);
        soundChannel = 0;
    }
    isLooping = looping;
    position = 0;
    start(0);
}

void Music::pause() {
    if (!hasAudio() || isDonePlaying || !isPlaying) return;
    position = device()->positionMs(soundChannel);
    device()->stop(soundChannel);
    soundChannel = 0;
    isPlaying = false;
}

void Music::resume() {
    if (!hasAudio() || isDonePlaying || isPlaying) return;
    start(position);
}

void Music::stop() {
    if (!hasAudio()) return;
    if (!isDonePlaying && isPlaying) {
        device()->stop(soundChannel);
        soundChannel = 0;
        isDonePlaying = true;
    }
    isPlaying = false;
}
