#include "game/Music.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <vector>

#include "platform/audio/AudioDevice.h"

namespace {
// Every Music in existence, so the automation dump can list the paused ones too: a paused sound
// holds no playback on the device. Never destroyed, so a Music held in a static that outlives
// this list still finds it at exit.
std::vector<const Music*>& everyMusic() {
    static auto* all = new std::vector<const Music*>();
    return *all;
}
std::uint64_t playCount = 0;
}  // namespace

Music::Music(plat::AudioDevice* device, std::string sound)
    : device_(device), sound_(std::move(sound)), self_(std::make_shared<Music*>(this)) {
    everyMusic().push_back(this);
}

Music::~Music() {
    std::erase(everyMusic(), this);
    if (soundChannel != 0 && device_) device_->stop(soundChannel);
}

nlohmann::json Music::voicesJson() {
    std::vector<const Music*> alive;
    for (const Music* m : everyMusic()) {
        // A playback that has reached its end is gone, even before its completion arrives.
        const bool ended = m->isPlaying && !(m->device_ && m->device_->sounding(m->soundChannel));
        if (!m->isDonePlaying && !ended) alive.push_back(m);
    }
    std::sort(alive.begin(), alive.end(),
              [](const Music* a, const Music* b) { return a->playOrder_ < b->playOrder_; });
    nlohmann::json out = nlohmann::json::array();
    for (const Music* m : alive) {
        out.push_back(
            {{"sound", m->sound_},
             {"loop", m->isLooping},
             {"paused", !m->isPlaying},
             {"volume", m->soundTransform.value_or(1.0)},
             {"ms", m->isPlaying ? m->device_->positionMs(m->soundChannel) : m->position}});
    }
    return out;
}

bool Music::hasAudio() const {
    return device_ && device_->hasAudio();
}

void Music::setVolume(double volume) {
    if (!hasAudio() || soundChannel == 0) return;
    device_->setVolume(soundChannel, volume);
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
    int voice = device_->play(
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
        device_->stop(soundChannel);
        soundChannel = 0;
    }
    isLooping = looping;
    position = 0;
    playOrder_ = ++playCount;
    start(0);
}

void Music::pause() {
    if (!hasAudio() || isDonePlaying || !isPlaying) return;
    position = device_->positionMs(soundChannel);
    device_->stop(soundChannel);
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
        device_->stop(soundChannel);
        soundChannel = 0;
        isDonePlaying = true;
    }
    isPlaying = false;
}
