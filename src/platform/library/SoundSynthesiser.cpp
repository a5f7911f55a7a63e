#include "platform/library/SoundSynthesiser.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace plat {

namespace {

constexpr int kSineSize = 4096;
// Every note fades in and out over at least this many frames, whatever its envelope says, so
// a note that starts or stops mid-wave never clicks.
constexpr std::size_t kDeclickFrames = 64;
// Headroom kept when a mix would clip: the whole sound is scaled down instead.
constexpr float kPeak = 0.95f;

const std::array<float, kSineSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, kSineSize + 1> t{};
        for (int i = 0; i <= kSineSize; ++i) {
            t[i] = static_cast<float>(std::sin(2 * std::numbers::pi * i / kSineSize));
        }
        return t;
    }();
    return table;
}

inline double sine(double phase) {
    const auto& t = sineTable();
    double x = phase * kSineSize;
    int i = static_cast<int>(x);
    double f = x - i;
    return t[i] + (t[i + 1] - t[i]) * f;
}

// Smooths a step of the naive waveform at phase 0 (polynomial band-limited step).
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

struct Rng {
    std::uint32_t state;
    float next() {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state) / 2147483648.0f - 1.0f;
    }
};

// Envelope level at frame k of a note held for `held` frames then released over `release`.
struct Adsr {
    double attack, decay, sustain, release;
    std::size_t held;
    double releaseFrom;

    Adsr(const SoundRecipe::Envelope& e, std::size_t heldFrames, int rate)
        : attack(e.attackMs * rate / 1000.0),
          decay(e.decayMs * rate / 1000.0),
          sustain(e.sustain),
          release(e.releaseMs * rate / 1000.0),
          held(heldFrames),
          releaseFrom(gated(static_cast<double>(heldFrames))) {}

    double gated(double k) const {
        if (k < attack) return k / attack;
        if (k < attack + decay) return 1 - (1 - sustain) * (k - attack) / decay;
        return sustain;
    }

    double at(std::size_t k) const {
        if (k < held) return gated(static_cast<double>(k));
        if (release <= 0) return 0;
        double x = 1 - (k - held) / release;
        return x > 0 ? releaseFrom * x * x : 0;
    }
};

struct Mix {
    std::vector<float>& buf;
    std::size_t frames;
    bool loop;
};

void renderVoice(const SoundRecipe::Track& track, const SoundRecipe::Note& note, double freq,
                 double gain, int rate, Rng& rng, Mix& mix) {
    std::size_t start = SoundRecipe::frameAt(note.startMs, rate);
    std::size_t heldEnd = SoundRecipe::frameAt(note.startMs + note.heldMs, rate);
    std::size_t held = std::max<std::size_t>(1, heldEnd > start ? heldEnd - start : 0);
    std::size_t release = SoundRecipe::frameAt(track.envelope.releaseMs, rate);
    std::size_t total = held + release;
    Adsr env(track.envelope, held, rate);
    std::size_t declick = std::min(kDeclickFrames, std::max<std::size_t>(1, total / 2));

    float left = static_cast<float>(gain * std::min(1.0, 1 - track.pan));
    float right = static_cast<float>(gain * std::min(1.0, 1 + track.pan));

    double phase = 0;
    double inc = freq / rate;
    double slideStep = note.slideRatio != 1 ? std::pow(note.slideRatio, 1.0 / held) : 1;
    double vibPhase = 0;
    double vibInc = track.vibratoHz / rate;
    double vibDepth = track.vibratoSemitones * std::numbers::ln2 / 12;
    double duty = track.duty;
    float hold = rng.next();

    for (std::size_t k = 0; k < total; ++k) {
        std::size_t idx = start + k;
        if (idx >= mix.frames) {
            if (!mix.loop) break;
            idx %= mix.frames;
        }
        double dt = inc;
        if (vibDepth > 0) {
            dt *= 1 + vibDepth * sine(vibPhase);
            vibPhase += vibInc;
            if (vibPhase >= 1) vibPhase -= 1;
        }
        dt = std::min(dt, 0.5);
        double s = 0;
        switch (track.wave) {
            case SoundRecipe::Wave::Sine:
                s = sine(phase);
                break;
            case SoundRecipe::Wave::Triangle:
                s = 4 * std::abs(phase - 0.5) - 1;
                break;
            case SoundRecipe::Wave::Saw:
                s = 2 * phase - 1 - polyBlep(phase, dt);
                break;
            case SoundRecipe::Wave::Square: {
                double fall = phase + 1 - duty;
                if (fall >= 1) fall -= 1;
                s = (phase < duty ? 1 : -1) + polyBlep(phase, dt) - polyBlep(fall, dt);
                break;
            }
            case SoundRecipe::Wave::Noise:
                s = hold;
                break;
        }
        phase += dt;
        if (phase >= 1) {
            phase -= 1;
            hold = rng.next();
        }
        // Noise above half the rate is plain white noise: a fresh value every frame.
        if (track.wave == SoundRecipe::Wave::Noise && inc >= 0.5) hold = rng.next();
        if (k < held) inc *= slideStep;

        double level = env.at(k);
        if (k < declick) level *= static_cast<double>(k) / declick;
        if (total - k < declick) level *= static_cast<double>(total - k) / declick;
        float v = static_cast<float>(s * level);
        mix.buf[2 * idx] += v * left;
        mix.buf[2 * idx + 1] += v * right;
    }
}

}  // namespace

PcmSound SoundSynthesiser::render(const SoundRecipe& recipe, int rate) {
    PcmSound pcm;
    pcm.rate = rate;
    pcm.channels = 2;
    std::size_t frames = recipe.frames(rate);
    std::vector<float> buf(2 * frames, 0.0f);
    Mix mix{buf, frames, recipe.loop};

    for (std::size_t t = 0; t < recipe.tracks.size(); ++t) {
        const auto& track = recipe.tracks[t];
        // Seeded by position, so a sound renders the same every run.
        Rng rng{static_cast<std::uint32_t>(0x9E3779B9u * (t + 1))};
        for (const auto& note : track.notes) {
            double gain = recipe.volume * track.volume * note.volume /
                          std::sqrt(static_cast<double>(note.freqs.size()));
            for (double f : note.freqs) renderVoice(track, note, f, gain, rate, rng, mix);
        }
    }

    float peak = 0;
    for (float v : buf) peak = std::max(peak, std::abs(v));
    float scale = peak > kPeak ? kPeak / peak : 1.0f;
    pcm.samples.resize(buf.size());
    for (std::size_t i = 0; i < buf.size(); ++i) {
        pcm.samples[i] = static_cast<std::int16_t>(std::lrint(buf[i] * scale * 32767.0f));
    }
    return pcm;
}

}  // namespace plat
