#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/library/SoundLibrary.h"
#include "platform/library/SoundSynthesiser.h"

namespace {

using nlohmann::json;
using plat::PcmSound;
using plat::SoundLibrary;
using plat::SoundRecipe;
using plat::SoundSynthesiser;

PcmSound render(const std::string& text) {
    return SoundSynthesiser::render(SoundRecipe::parse(json::parse(text), "test.json", "test"));
}

// Channels are interleaved: in a stereo sound, frame 3 of channel 1 is at index 3 * 2 + 1 = 7. The
// range is not checked, so the caller must keep frame and channel inside the sound.
int sampleAt(const PcmSound& p, std::size_t frame, int channel = 0) {
    return p.samples[frame * p.channels + channel];
}

// The largest step between neighbouring frames on either channel, the seam included or not.
int largestStep(const PcmSound& p, bool acrossSeam) {
    int worst = 0;
    std::size_t n = p.frames();
    for (std::size_t i = acrossSeam ? 0 : 1; i < n; ++i) {
        // Frame 0 is visited only when the seam counts, and then its neighbour is the last frame,
        // as it is when a loop plays round.
        std::size_t prev = i == 0 ? n - 1 : i - 1;
        for (int c = 0; c < p.channels; ++c) {
            worst = std::max(worst, std::abs(sampleAt(p, i, c) - sampleAt(p, prev, c)));
        }
    }
    return worst;
}

// Takes the worse channel, since a jump on one side alone is already audible. The sound must hold
// at least one frame.
int seamStep(const PcmSound& p) {
    int worst = 0;
    for (int c = 0; c < p.channels; ++c) {
        worst = std::max(worst, std::abs(sampleAt(p, 0, c) - sampleAt(p, p.frames() - 1, c)));
    }
    return worst;
}

TEST(SoundSynthesiser, RendersTheRecipesLengthAndFadesOut) {
    PcmSound exact = render(R"({"tracks": [{"envelope": {"release": 0},
                                           "notes": ["A4:1000ms"]}]})");
    // With a release of 0 nothing is added after the note, so 1000 ms gives exactly one second of
    // frames.
    EXPECT_EQ(exact.frames(), 44100u);
    EXPECT_DOUBLE_EQ(exact.durationMs(), 1000);

    PcmSound tail = render(R"({"tempo": 60, "tracks": [{"wave": "square",
        "envelope": {"attack": 0, "decay": 0, "sustain": 1, "release": 200},
        "notes": ["C5:0.5", "E5:0.25"]}]})");
    // At tempo 60 a beat is 1000 ms: the notes take 500 + 250 ms and the release adds 200, making
    // 950.
    EXPECT_EQ(tail.frames(), SoundRecipe::frameAt(950, 44100));
    // Even with no attack and a square wave, the first and last frames are near silence.
    EXPECT_LT(std::abs(sampleAt(tail, 0)), 600);
    EXPECT_LT(std::abs(sampleAt(tail, tail.frames() - 1)), 600);
    int peak = *std::max_element(tail.samples.begin(), tail.samples.end());
    EXPECT_GT(peak, 10000);  // and there is a real signal in between
}

TEST(SoundSynthesiser, LoopSeamIsNoJump) {
    // The note is held to the loop's end, which falls on a crest of the wave (286.25 cycles),
    // so dropping the release tail instead of wrapping it would leave a full-height cliff.
    PcmSound loop = render(R"({"loop": true, "tempo": 120, "tracks": [{"wave": "sine",
        "envelope": {"attack": 5, "decay": 0, "sustain": 1, "release": 300},
        "notes": ["440.3846:1.3"]}]})");
    // At tempo 120 a beat is 500 ms, so 1.3 beats make 650 ms; in a loop the release adds no
    // length.
    ASSERT_EQ(loop.frames(), SoundRecipe::frameAt(650, 44100));
    // Proves the loop really ends high on the wave; with a quiet ending the seam check below would
    // show nothing.
    EXPECT_GT(std::abs(sampleAt(loop, loop.frames() - 1)), 20000);
    // The seam is left out of the largest step, as otherwise the comparison could not fail.
    EXPECT_LE(seamStep(loop), largestStep(loop, false));
}

TEST(SoundSynthesiser, LongSoundsStaySmoothPastTheirFirstSecondsAndAcrossTheSeam) {
    // A held tone of even height: no frame of a long sound may jump further than the tone's
    // own steps in its first second, nor may a loop's note that wraps round its end.
    auto steps = [](const PcmSound& p, std::size_t from, std::size_t to) {
        int worst = 0;
        for (std::size_t i = from + 1; i < to; ++i)
            for (int c = 0; c < p.channels; ++c)
                worst = std::max(worst, std::abs(sampleAt(p, i, c) - sampleAt(p, i - 1, c)));
        return worst;
    };
    PcmSound tone = render(R"({"tracks": [{"wave": "sine",
        "envelope": {"attack": 5, "decay": 0, "sustain": 1, "release": 0},
        "notes": ["440:4000ms"]}]})");
    ASSERT_EQ(tone.frames(), 4u * 44100);
    const int first = steps(tone, 1000, 44100);
    EXPECT_GT(first, 500);
    EXPECT_LE(steps(tone, 44100, tone.frames() - 1000), first + 2);
    // Held to the end of a four-second loop, the note's release sounds on from its start.
    PcmSound loop = render(R"({"loop": true, "tempo": 60, "tracks": [{"wave": "sine",
        "envelope": {"attack": 5, "decay": 0, "sustain": 1, "release": 500},
        "notes": ["r:1", "440:3"]}]})");
    ASSERT_EQ(loop.frames(), 4u * 44100);
    EXPECT_LE(seamStep(loop), first + 2);
    EXPECT_GT(steps(loop, 0, 2000), 100);
}

TEST(SoundSynthesiser, SameRecipeSameSamples) {
    const char* text = R"({"tracks": [{"wave": "noise", "notes": ["8000:200ms"]},
                                      {"wave": "saw", "notes": ["C3+G3:200ms"]}]})";
    // Two separate renders are compared, so the noise track has to come out the same on every run.
    EXPECT_EQ(render(text).samples, render(text).samples);
}

class ShippedSounds : public ::testing::Test {
  protected:
    // Runs once for the suite, without a fixture object, which is why the library is static.
    static void SetUpTestSuite() { lib_.load(std::string(TARROWBY_SOURCE_DIR) + "/assets/sounds"); }
    static SoundLibrary lib_;
};
SoundLibrary ShippedSounds::lib_;

TEST_F(ShippedSounds, TheGamesSoundsExistWithTheirCharacter) {
    struct Expect {
        const char* name;
        bool loop;
        double minMs, maxMs;
    };
    const Expect table[] = {
        {"bgm", true, 20000, 30000},        {"cs_bgm", true, 10000, 40000},
        {"vday_bgm", true, 10000, 40000},   {"ice_bgm", true, 10000, 40000},
        {"cinema_bgm", true, 10000, 40000}, {"sfx_alert", true, 200, 3000},
        {"sfx_click", false, 10, 200},      {"sfx_done", false, 150, 1500},
        {"sfx_award", false, 700, 1500},    {"sfx_caught", false, 300, 2000},
    };
    for (const auto& e : table) {
        SCOPED_TRACE(e.name);
        ASSERT_TRUE(lib_.has(e.name));
        EXPECT_EQ(lib_.loops(e.name), e.loop);
        EXPECT_GE(lib_.durationMs(e.name), e.minMs);
        EXPECT_LE(lib_.durationMs(e.name), e.maxMs);
    }
}

TEST_F(ShippedSounds, LoopsAreWholeBarsAndJoinSmoothly) {
    for (const auto& name : lib_.names()) {
        if (!lib_.loops(name)) continue;
        SCOPED_TRACE(name);
        // A track that ends early is a miscounted bar: it would leave a hole before the seam.
        const SoundRecipe* r = lib_.recipe(name);
        for (const auto& t : r->tracks) EXPECT_NEAR(t.endMs, r->lengthMs, 1e-6);
        auto pcm = lib_.pcm(name);
        ASSERT_NE(pcm, nullptr);
        EXPECT_EQ(pcm->durationMs(), lib_.durationMs(name));
        EXPECT_LE(seamStep(*pcm), largestStep(*pcm, false));
    }
}

TEST_F(ShippedSounds, OneShotsEndInSilence) {
    for (const auto& name : lib_.names()) {
        if (lib_.loops(name)) continue;
        SCOPED_TRACE(name);
        auto pcm = lib_.pcm(name);
        ASSERT_NE(pcm, nullptr);
        EXPECT_EQ(pcm->durationMs(), lib_.durationMs(name));
        EXPECT_LT(std::abs(sampleAt(*pcm, pcm->frames() - 1)), 300);
    }
}

}  // namespace
