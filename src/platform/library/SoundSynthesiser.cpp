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

// One stretch of an envelope: a linear ramp, or for the release a curve that falls like x².
struct Segment {
    std::size_t frames;
    double from;
    double step;
    bool curved;  // the release
};

// The envelope as at most four stretches, so the inner loop only adds instead of dividing.
std::array<Segment, 4> segments(const SoundRecipe::Envelope& e, std::size_t held,
                                std::size_t release, double minAttack, int rate) {
    double attack = std::max(minAttack, e.attackMs * rate / 1000.0);
    double decay = std::max(1.0, e.decayMs * rate / 1000.0);
    auto fullAttack = static_cast<std::size_t>(std::ceil(attack));
    auto fullDecay = static_cast<std::size_t>(std::ceil(decay));
    // A note shorter than its attack and decay is released from wherever it got to.
    std::size_t a = std::min(held, fullAttack);
    std::size_t d = std::min(held - a, fullDecay);
    std::size_t s = held - a - d;
    double afterAttack = std::min(1.0, a / attack);
    double afterDecay =
        a < fullAttack ? afterAttack : 1 - (1 - e.sustain) * std::min(1.0, d / decay);
    return {Segment{a, 0.0, 1.0 / attack, false}, Segment{d, 1.0, -(1 - e.sustain) / decay, false},
            Segment{s, afterDecay, 0.0, false},
            Segment{release, afterDecay, release > 0 ? 1.0 / release : 0.0, true}};
}

// The mix is kept in blocks of this many frames, each turned into samples and freed in turn,
// so a long loop's floats and its samples are never both whole in memory.
constexpr std::size_t kBlockFrames = std::size_t(1) << 16;

// The stereo mix the voices add into, in blocks; a loop's voices wrap round from its end to its
// start.
struct Lane {
    std::vector<std::vector<float>>& blocks;
    std::size_t frames;
    bool loop;
    float left;
    float right;
};

struct Osc {
    double phase = 0;
    double inc = 0;
    double vibPhase = 0;
    double vibInc = 0;
    double vibDepth = 0;
    double vibFactor = 1;
    unsigned vibCount = 0;
    double duty = 0.5;
    float hold = 0;
    bool white = false;
};

template <SoundRecipe::Wave W>
inline double oscillate(Osc& o, Rng& rng) {
    double dt = o.inc;
    if (o.vibDepth > 0) {
        // Vibrato is slow beside the rate: its pitch factor is refreshed every 16 frames.
        if ((o.vibCount++ & 15) == 0) {
            o.vibFactor = 1 + o.vibDepth * sine(o.vibPhase);
            o.vibPhase += 16 * o.vibInc;
            if (o.vibPhase >= 1) o.vibPhase -= 1;
        }
        dt *= o.vibFactor;
    }
    dt = std::min(dt, 0.5);
    double p = o.phase;
    double s;
    if constexpr (W == SoundRecipe::Wave::Sine) {
        s = sine(p);
    } else if constexpr (W == SoundRecipe::Wave::Triangle) {
        s = 4 * std::abs(p - 0.5) - 1;
    } else if constexpr (W == SoundRecipe::Wave::Saw) {
        s = 2 * p - 1 - polyBlep(p, dt);
    } else if constexpr (W == SoundRecipe::Wave::Square) {
        double fall = p + 1 - o.duty;
        if (fall >= 1) fall -= 1;
        s = (p < o.duty ? 1 : -1) + polyBlep(p, dt) - polyBlep(fall, dt);
    } else {
        s = o.hold;
        // Noise at half the rate or more is plain white noise: a fresh value every frame.
        if (o.white) o.hold = rng.next();
    }
    p += dt;
    if (p >= 1) {
        p -= 1;
        if constexpr (W == SoundRecipe::Wave::Noise) o.hold = rng.next();
    }
    o.phase = p;
    return s;
}

template <SoundRecipe::Wave W>
void renderVoice(const SoundRecipe::Track& track, const SoundRecipe::Note& note, double freq,
                 double gain, int rate, Rng& rng, Lane& lane) {
    std::size_t start = SoundRecipe::frameAt(note.startMs, rate);
    if (start >= lane.frames && !lane.loop) return;
    std::size_t heldEnd = SoundRecipe::frameAt(note.startMs + note.heldMs, rate);
    std::size_t held = std::max<std::size_t>(1, heldEnd > start ? heldEnd - start : 0);
    std::size_t release = SoundRecipe::frameAt(track.envelope.releaseMs, rate);
    // The shortest fade is taken out of the held time, so a note's length never changes.
    std::size_t declick = std::min(kDeclickFrames, (held + release) / 2);
    if (release < declick) {
        held -= declick - release;
        release = declick;
    }
    double slideStep = note.slideRatio != 1 ? std::pow(note.slideRatio, 1.0 / held) : 1;

    Osc o;
    o.inc = freq / rate;
    o.vibInc = track.vibratoHz / rate;
    o.vibDepth = track.vibratoSemitones * std::numbers::ln2 / 12;
    o.duty = track.duty;
    o.hold = rng.next();
    o.white = o.inc >= 0.5;

    std::size_t idx = start % lane.frames;
    std::size_t block = idx / kBlockFrames, at = idx % kBlockFrames;
    float* buf = lane.blocks[block].data();
    for (const Segment& seg :
         segments(track.envelope, held, release, std::max<double>(1, declick), rate)) {
        // A percussive note is silent once its decay reaches a zero sustain: skip the rest.
        if (seg.from <= 0 && seg.step <= 0) break;
        double level = seg.from * gain;
        double step = seg.step * (seg.curved ? 1 : gain);
        double x = 1;
        double slide = seg.curved ? 1 : slideStep;
        for (std::size_t j = 0; j < seg.frames; ++j) {
            double env;
            if (seg.curved) {
                env = level * x * x;
                x -= step;
            } else {
                env = level;
                level += step;
            }
            auto v = static_cast<float>(oscillate<W>(o, rng) * env);
            buf[2 * at] += v * lane.left;
            buf[2 * at + 1] += v * lane.right;
            o.inc *= slide;
            if (++idx == lane.frames) {
                if (!lane.loop) return;
                idx = at = block = 0;
                buf = lane.blocks[0].data();
            } else if (++at == kBlockFrames) {
                at = 0;
                buf = lane.blocks[++block].data();
            }
        }
    }
}

using VoiceFn = void (*)(const SoundRecipe::Track&, const SoundRecipe::Note&, double, double, int,
                         Rng&, Lane&);

VoiceFn voiceFor(SoundRecipe::Wave w) {
    switch (w) {
        case SoundRecipe::Wave::Square:
            return &renderVoice<SoundRecipe::Wave::Square>;
        case SoundRecipe::Wave::Triangle:
            return &renderVoice<SoundRecipe::Wave::Triangle>;
        case SoundRecipe::Wave::Saw:
            return &renderVoice<SoundRecipe::Wave::Saw>;
        case SoundRecipe::Wave::Noise:
            return &renderVoice<SoundRecipe::Wave::Noise>;
        case SoundRecipe::Wave::Sine:
            break;
    }
    return &renderVoice<SoundRecipe::Wave::Sine>;
}

}  // namespace

PcmSound SoundSynthesiser::render(const SoundRecipe& recipe, int rate) {
    PcmSound pcm;
    pcm.rate = rate;
    pcm.channels = 2;
    std::size_t frames = recipe.frames(rate);
    std::vector<std::vector<float>> mix;
    for (std::size_t from = 0; from < frames; from += kBlockFrames)
        mix.emplace_back(2 * std::min(kBlockFrames, frames - from), 0.0f);

    for (std::size_t t = 0; t < recipe.tracks.size(); ++t) {
        const auto& track = recipe.tracks[t];
        double gain = recipe.volume * track.volume;
        Lane lane{mix, frames, recipe.loop, static_cast<float>(gain * std::min(1.0, 1 - track.pan)),
                  static_cast<float>(gain * std::min(1.0, 1 + track.pan))};
        // Seeded by position, so a sound renders the same every run.
        Rng rng{static_cast<std::uint32_t>(0x9E3779B9u * (t + 1))};
        VoiceFn voice = voiceFor(track.wave);
        for (const auto& note : track.notes) {
            double noteGain = note.volume / std::sqrt(static_cast<double>(note.freqs.size()));
            for (double f : note.freqs) voice(track, note, f, noteGain, rate, rng, lane);
        }
    }

    float peak = 0;
    for (const auto& block : mix)
        for (float v : block) peak = std::max(peak, std::abs(v));
    float scale = (peak > kPeak ? kPeak / peak : 1.0f) * 32767.0f;
    // Reserved, the samples' pages are only taken as they are written, while each block's
    // floats are given back once converted.
    pcm.samples.reserve(2 * frames);
    for (auto& block : mix) {
        for (float f : block) {
            float v = f * scale;
            pcm.samples.push_back(static_cast<std::int16_t>(v + (v < 0 ? -0.5f : 0.5f)));
        }
        std::vector<float>().swap(block);
    }
    return pcm;
}

}  // namespace plat
