/*
 * Plays sounds as bookkeeping only: each voice is a position that advance() moves towards the
 * sound's length. A voice that gets there is marked ended and posts an event; when the queue
 * delivers it, finished() removes the voice and runs its callback. Until then the ended voice
 * still fills a slot, so play() can be refused although fewer voices are sounding.
 */
#include "platform/audio/SimulatedAudioDevice.h"

#include <algorithm>
#include <cmath>

#include "platform/EventQueue.h"
#include "platform/library/SoundLibrary.h"

namespace plat {

SimulatedAudioDevice::SimulatedAudioDevice(const SoundLibrary& sounds, EventQueue& events)
    : sounds_(sounds), events_(events), self_(std::make_shared<SimulatedAudioDevice*>(this)) {}

int SimulatedAudioDevice::play(const std::string& sound, double startMs, double volume,
                               std::function<void()> onComplete, bool loop) {
    if (!sounds_.has(sound) || voices_.size() >= static_cast<std::size_t>(kMaxVoices)) return 0;
    Voice v;
    v.id = nextId_++;
    v.sound = sound;
    v.durationMs = sounds_.durationMs(sound);
    v.positionMs = std::clamp(startMs, 0.0, v.durationMs);
    v.volume = std::clamp(volume, 0.0, 1.0);
    v.onComplete = std::move(onComplete);
    // A zero-length sound never loops, since the wrap in advance() would divide by zero; it ends
    // at the next advance instead.
    v.loop = loop && v.durationMs > 0;
    voices_.push_back(std::move(v));
    noteStarted(sound);
    return voices_.back().id;
}

void SimulatedAudioDevice::stop(int voice) {
    // Erasing the voice also cancels a completion already posted, because finished() will no
    // longer find its id.
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}

void SimulatedAudioDevice::setVolume(int voice, double volume) {
    for (auto& v : voices_) {
        if (v.id == voice) v.volume = std::clamp(volume, 0.0, 1.0);
    }
}

const SimulatedAudioDevice::Voice* SimulatedAudioDevice::find(int voice) const {
    for (const auto& v : voices_) {
        if (v.id == voice) return &v;
    }
    return nullptr;
}

double SimulatedAudioDevice::positionMs(int voice) const {
    const Voice* v = find(voice);
    return v ? v->positionMs : 0.0;
}

bool SimulatedAudioDevice::sounding(int voice) const {
    const Voice* v = find(voice);
    return v && !v->ended;
}

double SimulatedAudioDevice::volume(int voice) const {
    const Voice* v = find(voice);
    return v ? v->volume : 0.0;
}

// Completions are posted, not called here, so no callback can change voices_ during the loop.
void SimulatedAudioDevice::advance(double ms) {
    std::weak_ptr<SimulatedAudioDevice*> weak = self_;
    for (auto& v : voices_) {
        if (v.ended) continue;
        v.positionMs += ms;
        // Keeps the overshoot: at 950 of 1000 ms, a 100 ms step lands on 50. The result stays
        // below the length, so a looping voice never reaches the ending code below.
        if (v.loop) v.positionMs = std::fmod(v.positionMs, v.durationMs);
        if (v.positionMs < v.durationMs) continue;
        v.positionMs = v.durationMs;
        // Set once, so later advances skip this voice and its completion is posted only once.
        v.ended = true;
        int id = v.id;
        events_.post([weak, id]() {
            if (auto self = weak.lock()) (*self)->finished(id);
        });
    }
}

void SimulatedAudioDevice::finished(int voice) {
    auto it = std::find_if(voices_.begin(), voices_.end(),
                           [voice](const Voice& v) { return v.id == voice; });
    // Stopped after it ended but before its completion was delivered: no completion.
    if (it == voices_.end()) return;
    // Moved out first, because erasing the voice would destroy the callback with it.
    auto onComplete = std::move(it->onComplete);
    // The slot is free before the callback runs, so a looping caller can start again at once.
    voices_.erase(it);
    if (onComplete) onComplete();
}

}  // namespace plat
