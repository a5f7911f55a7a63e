#pragma once

#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

namespace plat {

// One sound as the synthesiser plays it: tracks of timed notes, each track with its own waveform,
// envelope, volume and pan. Parsing resolves tempo, patterns, transposition and repeats, so every
// note carries its start and length in milliseconds and its frequencies in hertz.
class SoundRecipe {
  public:
    enum class Wave { Sine, Square, Triangle, Saw, Noise };

    struct Envelope {
        double attackMs = 5;
        double decayMs = 50;
        double sustain = 0.8;  // level held after the decay, 0..1
        double releaseMs = 40;
    };

    struct Note {
        double startMs = 0;
        double heldMs = 0;  // until the release begins; the release sounds after it
        std::vector<double> freqs;
        double slideRatio = 1;  // the pitch glides to freq * slideRatio over the held time
        double volume = 1;
    };

    struct Track {
        Wave wave = Wave::Sine;
        double volume = 1;
        double pan = 0;     // -1 left .. 1 right
        double duty = 0.5;  // pulse width of the square wave
        Envelope envelope;
        double vibratoHz = 0;
        double vibratoSemitones = 0;
        std::vector<Note> notes;
        double endMs = 0;  // where the track's last step (rests included) ends
    };

    bool loop = false;
    double volume = 1;
    // For a loop, its length; otherwise where the last note's release has died away.
    double lengthMs = 0;
    std::vector<Track> tracks;

    // Throws AssetError naming the file, the sound and the field at fault.
    static SoundRecipe parse(const nlohmann::json& recipe, const std::string& file,
                             const std::string& name);

    std::size_t frames(int rate) const;
    double durationMs(int rate) const;

    // Frame index of a time, the one rounding every placement uses so lengths add up exactly.
    static std::size_t frameAt(double ms, int rate);
};

}  // namespace plat
