/*
 * Turns the JSON of one sound into a SoundRecipe whose notes have absolute times in milliseconds
 * and pitches in hertz. parse() runs a Parser, which first reads the patterns into lists of steps,
 * then reads each track, expands its pattern references and lays the notes out along a time
 * cursor, and last works out the length of the whole sound. The first fault throws an AssetError,
 * so a recipe that is returned has passed every check. The frame functions at the end convert that
 * length to whole sample frames.
 */
#include "platform/library/SoundRecipe.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/library/Library.h"

namespace plat {

namespace {

using nlohmann::json;

// Longer than any jingle or loop we ship; a bigger figure is a typo that would eat memory.
constexpr double kMaxLengthMs = 120000;
// The track's own list is depth 0, so patterns may nest eight deep; a reference met at depth 8
// fails. This is also what ends a pattern that refers to itself.
constexpr int kMaxPatternDepth = 8;

// A step of a note list before the patterns are expanded and the tempo applied.
struct Step {
    std::string ref;            // a pattern to insert; empty for a note or rest
    double shift = 0;           // semitones, for a pattern reference
    std::vector<double> freqs;  // empty for a rest
    // The target pitch in hertz, not an interval, so a transposition must scale it along with
    // freqs.
    double slideFreq = 0;       // 0: no slide
    double length = 0;
    bool inMs = false;  // length in milliseconds rather than beats
    double volume = 1;
    // Where the step was written, such as "tracks[0].notes[2]", so a fault found later, during
    // expansion, can still point to it.
    std::string field;
};

// Checks and converts one recipe. Its only state is the file and sound name used in error
// messages; everything else travels through arguments and return values.
class Parser {
  public:
    Parser(std::string file, std::string name) : file_(std::move(file)), name_(std::move(name)) {}

    // Being noreturn, it may end a function that has a value to return, as in wave() and
    // pitchValue().
    [[noreturn]] void fail(const std::string& field, const std::string& what) const {
        throw AssetError(file_, name_, field, what);
    }

    // Catches a misspelt key, which would otherwise silently leave its default in force. obj must
    // already be known to be an object, since it.key() throws an error of the JSON library on
    // anything else.
    void onlyKeys(const json& obj, const std::string& field, std::set<std::string> allowed) const {
        for (auto it = obj.begin(); it != obj.end(); ++it) {
            if (!allowed.count(it.key())) fail(join(field, it.key()), "unknown field");
        }
    }

    static std::string join(const std::string& field, const std::string& key) {
        return field.empty() ? key : field + "." + key;
    }

    // A missing key gives def without a range check; both bounds are allowed values.
    double number(const json& obj, const std::string& field, const std::string& key, double def,
                  double lo, double hi) const {
        auto it = obj.find(key);
        if (it == obj.end()) return def;
        if (!it->is_number()) fail(join(field, key), "must be a number");
        double v = it->get<double>();
        // Written as a negation so that NaN, which fails every comparison, is refused as well.
        if (!(v >= lo && v <= hi)) {
            fail(join(field, key), "must lie in " + trim(lo) + ".." + trim(hi) + ", is " + trim(v));
        }
        return v;
    }

    // to_string() writes six decimals, so 0.05 comes as "0.050000" and is cut to "0.05". The zeros
    // stop at the point, so "120000.000000" becomes "120000" and keeps its own.
    static std::string trim(double v) {
        std::string s = std::to_string(v);
        while (s.size() > 1 && s.back() == '0') s.pop_back();
        if (!s.empty() && s.back() == '.') s.pop_back();
        return s;
    }

    // "C4", "F#5", "Bb3" or a frequency in hertz such as "440".
    double pitch(const std::string& text, const std::string& field) const {
        if (text.empty()) fail(field, "empty pitch");
        // A leading digit means hertz, anything else a note name.
        if (std::isdigit(static_cast<unsigned char>(text[0]))) {
            std::size_t used = 0;
            double hz = 0;
            try {
                hz = std::stod(text, &used);
            } catch (const std::exception&) {
                used = 0;
            }
            // Comparing used with the size refuses trailing text such as "440x", and also a failed
            // stod(), which left used at 0.
            if (used != text.size() || !(hz > 0 && hz <= 22050)) {
                fail(field, "bad frequency '" + text + "'");
            }
            return hz;
        }
        // Semitones above C, indexed by letter from A. Octaves start at C, which is why A and B
        // have the highest values.
        static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
        char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
        if (letter < 'A' || letter > 'G') fail(field, "bad pitch '" + text + "'");
        int semis = kSemitone[letter - 'A'];
        std::size_t i = 1;
        // Signs add up, so "F##4" is two semitones above F4. Only a small b is a flat; the first
        // letter may have either case.
        for (; i < text.size() && (text[i] == '#' || text[i] == 'b'); ++i) {
            semis += text[i] == '#' ? 1 : -1;
        }
        // At most two characters, with a minus only in front, as in "-1" or "10". Checking this
        // first means stoi() below cannot throw.
        std::string octave = text.substr(i);
        bool ok = !octave.empty() && octave.size() <= 2;
        for (std::size_t k = 0; ok && k < octave.size(); ++k) {
            ok =
                std::isdigit(static_cast<unsigned char>(octave[k])) || (k == 0 && octave[k] == '-');
        }
        if (!ok || octave == "-") fail(field, "bad pitch '" + text + "'");
        // A4 gives 12 * 5 + 9 = 69 and so exactly 440 Hz; Bb3 gives 12 * 4 + 10 = 58, about 233.08
        // Hz. A sign may cross the octave: "Cb4" is 59, the same as B3.
        int midi = 12 * (std::stoi(octave) + 1) + semis;
        return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
    }

    // An empty result means a rest, and the callers rely on that.
    std::vector<double> chord(const std::string& text, const std::string& field) const {
        std::vector<double> freqs;
        if (text == "r" || text == "-") return freqs;
        std::size_t from = 0;
        while (true) {
            std::size_t plus = text.find('+', from);
            // With no further plus, the count is huge and substr() stops at the end of the text. A
            // stray plus, as in "C4++E4", yields an empty part that pitch() refuses.
            freqs.push_back(pitch(text.substr(from, plus - from), field));
            if (plus == std::string::npos) break;
            from = plus + 1;
        }
        return freqs;
    }

    double parseNumber(const std::string& text, const std::string& field,
                       const std::string& what) const {
        std::size_t used = 0;
        double v = 0;
        try {
            v = std::stod(text, &used);
        } catch (const std::exception&) {
            used = 0;
        }
        // stod() accepts "inf" and "nan", hence the isfinite() test.
        if (used == 0 || used != text.size() || !std::isfinite(v)) {
            fail(field, "bad " + what + " '" + text + "'");
        }
        return v;
    }

    // "PITCH[+PITCH...]:LENGTH[:VOLUME]", a rest "r:LENGTH", or a pattern "@NAME[^SEMITONES]".
    Step token(const std::string& text, const std::string& field) const {
        Step s;
        s.field = field;
        // A reference carries only a name and a shift; its length and volume keep their defaults
        // and expand() does not read them. "@riff^5" gives ref "riff" and shift 5.
        if (!text.empty() && text[0] == '@') {
            std::size_t caret = text.find('^');
            s.ref = text.substr(1, caret == std::string::npos ? std::string::npos : caret - 1);
            if (s.ref.empty()) fail(field, "pattern reference without a name");
            if (caret != std::string::npos) {
                s.shift = parseNumber(text.substr(caret + 1), field, "transposition");
            }
            return s;
        }
        std::vector<std::string> parts;
        std::size_t from = 0;
        while (true) {
            std::size_t colon = text.find(':', from);
            parts.push_back(text.substr(from, colon - from));
            if (colon == std::string::npos) break;
            from = colon + 1;
        }
        if (parts.size() < 2 || parts.size() > 3) {
            fail(field, "note '" + text + "' must read PITCH:LENGTH or PITCH:LENGTH:VOLUME");
        }
        s.freqs = chord(parts[0], field);
        std::string len = parts[1];
        // "250ms" becomes 250 with inMs set. A bare "ms" is too short to match and fails below as
        // a bad length.
        if (len.size() > 2 && len.compare(len.size() - 2, 2, "ms") == 0) {
            s.inMs = true;
            len.resize(len.size() - 2);
        }
        s.length = parseNumber(len, field, "length");
        if (!(s.length > 0)) fail(field, "length must be above 0");
        if (parts.size() == 3) {
            s.volume = parseNumber(parts[2], field, "volume");
            if (!(s.volume >= 0 && s.volume <= 1)) fail(field, "volume must lie in 0..1");
        }
        return s;
    }

    std::vector<double> pitchValue(const json& v, const std::string& field) const {
        // Sent through the text form so that a JSON number meets the same limits as a string. A
        // negative one starts with a minus sign, not a digit, and is refused as a bad pitch.
        if (v.is_number()) return {pitch(std::to_string(v.get<double>()), field)};
        if (v.is_string()) return chord(v.get<std::string>(), field);
        fail(field, "must be a pitch name or a frequency");
    }

    Step object(const json& obj, const std::string& field) const {
        onlyKeys(obj, field, {"pitch", "beats", "ms", "slide", "volume"});
        Step s;
        s.field = field;
        if (!obj.contains("pitch")) fail(join(field, "pitch"), "missing");
        s.freqs = pitchValue(obj["pitch"], join(field, "pitch"));
        bool beats = obj.contains("beats"), ms = obj.contains("ms");
        // Equal means both are given or neither is.
        if (beats == ms) fail(join(field, "beats"), "give exactly one of beats and ms");
        s.inMs = ms;
        // The key is known to be present, so the default of 0 is never used, and the lower bound
        // keeps the length above 0.
        s.length = number(obj, field, ms ? "ms" : "beats", 0, 1e-6, kMaxLengthMs);
        s.volume = number(obj, field, "volume", 1, 0, 1);
        if (obj.contains("slide")) {
            auto to = pitchValue(obj["slide"], join(field, "slide"));
            // Also refuses a rest as the target, since that gives an empty list.
            if (to.size() != 1) fail(join(field, "slide"), "must be one pitch");
            if (s.freqs.empty()) fail(join(field, "slide"), "a rest cannot slide");
            s.slideFreq = to[0];
        }
        return s;
    }

    std::vector<Step> steps(const json& list, const std::string& field) const {
        if (!list.is_array() || list.empty()) fail(field, "must be a non-empty array of notes");
        std::vector<Step> out;
        for (std::size_t i = 0; i < list.size(); ++i) {
            std::string f = field + "[" + std::to_string(i) + "]";
            const json& item = list[i];
            if (item.is_string()) {
                out.push_back(token(item.get<std::string>(), f));
            } else if (item.is_object()) {
                out.push_back(object(item, f));
            } else {
                fail(f, "must be a note string or a note object");
            }
        }
        return out;
    }

    // Appends the notes and rests of in to out, in order, going into each reference where it
    // stands. Shifts add up on the way down: "@a^12" inside a list already shifted by 5 plays 17
    // semitones higher, a factor of about 2.67.
    void expand(const std::vector<Step>& in, double shift, int depth,
                const std::map<std::string, std::vector<Step>>& patterns,
                std::vector<Step>& out) const {
        for (const Step& s : in) {
            if (s.ref.empty()) {
                Step n = s;
                double factor = std::pow(2.0, shift / 12.0);
                for (double& f : n.freqs) f *= factor;
                // Scaled with the pitches so that the slide keeps its interval; 0, for no slide,
                // stays 0.
                n.slideFreq *= factor;
                out.push_back(std::move(n));
                continue;
            }
            // Looked up only now, when all patterns have been read, so a pattern may refer to one
            // defined after it.
            auto it = patterns.find(s.ref);
            if (it == patterns.end()) fail(s.field, "unknown pattern '" + s.ref + "'");
            if (depth >= kMaxPatternDepth) fail(s.field, "patterns nest too deep (a cycle?)");
            expand(it->second, shift + s.shift, depth + 1, patterns, out);
        }
    }

    SoundRecipe::Wave wave(const json& obj, const std::string& field) const {
        auto it = obj.find("wave");
        if (it == obj.end()) return SoundRecipe::Wave::Sine;
        static const std::map<std::string, SoundRecipe::Wave> kWaves = {
            {"sine", SoundRecipe::Wave::Sine},
            {"square", SoundRecipe::Wave::Square},
            {"triangle", SoundRecipe::Wave::Triangle},
            {"saw", SoundRecipe::Wave::Saw},
            {"noise", SoundRecipe::Wave::Noise}};
        if (it->is_string()) {
            auto w = kWaves.find(it->get<std::string>());
            if (w != kWaves.end()) return w->second;
        }
        fail(join(field, "wave"), "must be one of sine, square, triangle, saw, noise");
    }

    SoundRecipe::Envelope envelope(const json& obj, const std::string& field) const {
        SoundRecipe::Envelope e;
        auto it = obj.find("envelope");
        if (it == obj.end()) return e;
        std::string f = join(field, "envelope");
        if (!it->is_object()) fail(f, "must be an object");
        onlyKeys(*it, f, {"attack", "decay", "sustain", "release"});
        // Each value passes its current setting as the default, so an envelope may name only the
        // parts it changes.
        e.attackMs = number(*it, f, "attack", e.attackMs, 0, 10000);
        e.decayMs = number(*it, f, "decay", e.decayMs, 0, 10000);
        e.sustain = number(*it, f, "sustain", e.sustain, 0, 1);
        e.releaseMs = number(*it, f, "release", e.releaseMs, 0, 10000);
        return e;
    }

    SoundRecipe::Track track(const json& obj, const std::string& field, double msPerBeat,
                             const std::map<std::string, std::vector<Step>>& patterns) const {
        if (!obj.is_object()) fail(field, "must be an object");
        onlyKeys(obj, field,
                 {"wave", "volume", "pan", "duty", "gate", "transpose", "repeat", "envelope",
                  "vibrato", "notes", "comment"});
        SoundRecipe::Track t;
        t.wave = wave(obj, field);
        t.volume = number(obj, field, "volume", 1, 0, 4);
        t.pan = number(obj, field, "pan", 0, -1, 1);
        t.duty = number(obj, field, "duty", 0.5, 0.05, 0.95);
        double gate = number(obj, field, "gate", 1, 0.01, 1);
        double transpose = number(obj, field, "transpose", 0, -48, 48);
        double repeat = number(obj, field, "repeat", 1, 1, 256);
        // The range check above keeps repeat within 1..256, so once it is whole the cast to int
        // below is exact.
        if (repeat != std::floor(repeat)) fail(join(field, "repeat"), "must be a whole number");
        t.envelope = envelope(obj, field);
        if (auto v = obj.find("vibrato"); v != obj.end()) {
            std::string f = join(field, "vibrato");
            if (!v->is_object()) fail(f, "must be an object");
            onlyKeys(*v, f, {"rate", "depth"});
            // These defaults apply only when a vibrato object is given; without one the track
            // keeps the values of SoundRecipe::Track.
            t.vibratoHz = number(*v, f, "rate", 5, 0.1, 40);
            t.vibratoSemitones = number(*v, f, "depth", 0.2, 0, 2);
        }
        if (!obj.contains("notes")) fail(join(field, "notes"), "missing");
        std::vector<Step> flat;
        // The track's transposition is the starting shift, so it reaches the notes of every nested
        // pattern too.
        expand(steps(obj["notes"], join(field, "notes")), transpose, 0, patterns, flat);

        double cursor = 0;
        for (int r = 0; r < static_cast<int>(repeat); ++r) {
            for (const Step& s : flat) {
                // At tempo 120 a beat is 500 ms, so half a beat is 250 ms. With a gate of 0.8 the
                // note is held for 200 ms, yet the next one still starts at 250. A length in
                // milliseconds ignores the tempo.
                double len = s.inMs ? s.length : s.length * msPerBeat;
                // A rest adds no note and only moves the cursor.
                if (!s.freqs.empty()) {
                    SoundRecipe::Note n;
                    n.startMs = cursor;
                    n.heldMs = len * gate;
                    n.freqs = s.freqs;
                    // Relative to the first pitch of the chord: from 440 to 880 Hz the ratio is 2.
                    // A ratio of 1 means no slide.
                    n.slideRatio = s.slideFreq > 0 ? s.slideFreq / s.freqs[0] : 1;
                    n.volume = s.volume;
                    t.notes.push_back(std::move(n));
                }
                cursor += len;
                // Tested after every step, so an overlong track stops here before all its repeats
                // are stored.
                if (cursor > kMaxLengthMs) {
                    fail(join(field, "notes"),
                         "the track is longer than " + trim(kMaxLengthMs / 1000) + " seconds");
                }
            }
        }
        // Includes closing rests and the gap the gate leaves after the last note.
        t.endMs = cursor;
        return t;
    }

    SoundRecipe recipe(const json& j) const {
        if (!j.is_object()) fail("", "a recipe must be a JSON object");
        onlyKeys(j, "", {"tempo", "loop", "volume", "length", "patterns", "tracks", "comment"});
        SoundRecipe r;
        double tempo = number(j, "", "tempo", 120, 1, 1000);
        double msPerBeat = 60000.0 / tempo;
        r.volume = number(j, "", "volume", 1, 0, 4);
        if (auto it = j.find("loop"); it != j.end()) {
            if (!it->is_boolean()) fail("loop", "must be true or false");
            r.loop = it->get<bool>();
        }
        std::map<std::string, std::vector<Step>> patterns;
        if (auto it = j.find("patterns"); it != j.end()) {
            if (!it->is_object()) fail("patterns", "must be an object of note lists");
            for (auto p = it->begin(); p != it->end(); ++p) {
                patterns[p.key()] = steps(p.value(), "patterns." + p.key());
            }
        }
        auto tracks = j.find("tracks");
        if (tracks == j.end()) fail("tracks", "missing");
        if (!tracks->is_array() || tracks->empty()) fail("tracks", "must be a non-empty array");
        // nominal is the latest end of a track by its written lengths; tail is the latest moment a
        // note finishes its release.
        double nominal = 0;
        double tail = 0;
        bool anyNote = false;
        for (std::size_t i = 0; i < tracks->size(); ++i) {
            r.tracks.push_back(
                track((*tracks)[i], "tracks[" + std::to_string(i) + "]", msPerBeat, patterns));
            const SoundRecipe::Track& t = r.tracks.back();
            nominal = std::max(nominal, t.endMs);
            for (const auto& n : t.notes) {
                tail = std::max(tail, n.startMs + n.heldMs + t.envelope.releaseMs);
                anyNote = true;
            }
        }
        if (!anyNote) fail("tracks", "no track plays a note");
        // A loop's length leaves out the release tail, so the beat holds across the seam. "length"
        // is in beats: 8 at tempo 120 is 4000 ms, and may exceed the notes but not cut them. The
        // small tolerance absorbs rounding in the summed lengths.
        if (r.loop) {
            r.lengthMs = nominal;
            if (j.contains("length")) {
                r.lengthMs = number(j, "", "length", 0, 1e-6, 1e6) * msPerBeat;
                if (nominal > r.lengthMs + 1e-6) {
                    fail("length", "the notes run past the loop's length");
                }
            }
        } else {
            if (j.contains("length")) fail("length", "only a loop has a length");
            // A sound played once lasts until its releases end. A note held for 250 ms with a
            // release of 100 makes 350 ms; with a short gate the written length may be the longer
            // of the two.
            r.lengthMs = std::max(nominal, tail);
        }
        // Needed besides the check in track(), since a release or a loop's given length can reach
        // past the notes.
        if (r.lengthMs > kMaxLengthMs) fail("length", "the sound is longer than two minutes");
        return r;
    }

  private:
    std::string file_;
    std::string name_;
};

}  // namespace

SoundRecipe SoundRecipe::parse(const nlohmann::json& recipe, const std::string& file,
                               const std::string& name) {
    return Parser(file, name).recipe(recipe);
}

// Rounds to the nearest frame: at 44100 Hz, 250 ms is 11025 frames and 1 ms, 44.1 frames, becomes
// 44. ms must not be negative, as the result is unsigned.
std::size_t SoundRecipe::frameAt(double ms, int rate) {
    return static_cast<std::size_t>(std::llround(ms * rate / 1000.0));
}

// At least one frame, so even a length that rounds to 0 does not give an empty sound.
std::size_t SoundRecipe::frames(int rate) const {
    return std::max<std::size_t>(1, frameAt(lengthMs, rate));
}

// Taken from the rounded frame count, not from lengthMs, so 1 ms at 44100 Hz reports about 0.998.
// rate must be above 0.
double SoundRecipe::durationMs(int rate) const {
    return frames(rate) * 1000.0 / rate;
}

}  // namespace plat
