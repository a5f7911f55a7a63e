/*
 * Checks how sound recipes written as JSON become timed notes, and how a library loads, renders
 * and keeps them. The recipe tests parse text directly and compare frequencies, start times and
 * lengths, or the file, symbol and field carried by an AssetError. The folder tests write recipes
 * into a temporary directory and load it whole. Rendering is reached in two ways: pcm() hands back
 * finished samples to its caller, while ready() returns null until the library's worker has made
 * them, so a test has to ask again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/library/Library.h"
#include "platform/library/SoundLibrary.h"

namespace {

using nlohmann::json;
using plat::AssetError;
using plat::SoundLibrary;
using plat::SoundRecipe;

// The file and symbol given here are fixed because the error tests expect to find exactly these
// two strings in the AssetError.
SoundRecipe parse(const std::string& text) {
    return SoundRecipe::parse(json::parse(text), "test.json", "test");
}

TEST(SoundRecipe, ResolvesTempoPatternsTranspositionGateAndRepeat) {
    // At tempo 120 a beat is 500 ms, so the pattern takes 500 + 250 + 250 = 1000 ms and the 250 ms
    // note brings one pass to 1250 ms. Two passes give the 2500 ms expected below.
    SoundRecipe r = parse(R"({
        "tempo": 120,
        "patterns": {"p": ["A4:1", "r:0.5", "C5+E5:0.5"]},
        "tracks": [{"gate": 0.5, "transpose": 12, "repeat": 2,
                    "envelope": {"release": 40},
                    "notes": ["@p^-12", "440:250ms:0.5"]}]
    })");
    ASSERT_EQ(r.tracks.size(), 1u);
    const auto& notes = r.tracks[0].notes;
    // Each pass yields three notes: A4, the chord and the plain frequency. The rest moves time
    // forward but leaves no note, and a chord is one note with two frequencies.
    ASSERT_EQ(notes.size(), 6u);
    // The pattern's -12 and the track's +12 cancel; a plain frequency is transposed too.
    EXPECT_NEAR(notes[0].freqs.at(0), 440.0, 1e-9);
    EXPECT_DOUBLE_EQ(notes[0].startMs, 0);
    // The gate shortens the sounding part and not the step: half of 500 ms is held, yet the chord
    // still starts at 750 ms, after the full beat and the rest.
    EXPECT_DOUBLE_EQ(notes[0].heldMs, 250);
    ASSERT_EQ(notes[1].freqs.size(), 2u);
    EXPECT_NEAR(notes[1].freqs[0], 523.2511, 1e-3);
    EXPECT_NEAR(notes[1].freqs[1], 659.2551, 1e-3);
    EXPECT_DOUBLE_EQ(notes[1].startMs, 750);
    EXPECT_NEAR(notes[2].freqs.at(0), 880.0, 1e-9);
    EXPECT_DOUBLE_EQ(notes[2].startMs, 1000);
    EXPECT_DOUBLE_EQ(notes[2].heldMs, 125);
    EXPECT_DOUBLE_EQ(notes[2].volume, 0.5);
    // The second pass begins where the first one's steps end, at 1250 ms, not where its last held
    // note falls silent at 1125 ms.
    EXPECT_DOUBLE_EQ(notes[3].startMs, 1250);
    EXPECT_DOUBLE_EQ(r.tracks[0].endMs, 2500);
    // Not a loop: the trailing time of the last step counts, as it outlasts the release.
    EXPECT_DOUBLE_EQ(r.lengthMs, 2500);
}

TEST(SoundRecipe, PitchNamesAndSlides) {
    SoundRecipe r = parse(R"({"tracks": [{"notes": [
        "A4:1", "C4:1", "F#5:1", "Bb3:1", "A0:1", "261.5:1",
        {"pitch": "G4", "ms": 100, "slide": "G3"}]}]})");
    const auto& n = r.tracks[0].notes;
    const double expected[] = {440.0, 261.6256, 739.9888, 233.0819, 27.5, 261.5};
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(n[i].freqs.at(0), expected[i], 1e-3) << i;
    }
    // A slide is kept as the ratio of target to starting pitch, so one octave down, G4 to G3, is
    // 0.5.
    EXPECT_NEAR(n[6].slideRatio, 0.5, 1e-9);
}

TEST(SoundRecipe, LoopLengthAndReleaseTail) {
    // No tempo is given, and four beats come to 2000 ms, so the default beat is 500 ms.
    SoundRecipe loop = parse(R"({"loop": true, "length": 4,
        "tracks": [{"envelope": {"release": 500}, "notes": ["C4:3"]}]})");
    EXPECT_DOUBLE_EQ(loop.lengthMs, 2000);  // the release wraps round instead of lengthening it
    // Without a loop the release is added after the note: 3 beats are 1500 ms, plus 500 ms of
    // release makes 2000 ms, or 88200 frames at 44100 per second.
    SoundRecipe once = parse(R"({"tracks": [{"envelope": {"release": 500}, "notes": ["C4:3"]}]})");
    EXPECT_DOUBLE_EQ(once.lengthMs, 2000);
    EXPECT_EQ(once.frames(44100), 88200u);
}

// One faulty recipe and the path of the field its error must name, with list positions counted
// from zero.
struct BadRecipe {
    const char* text;
    const char* field;
};

class SoundRecipeErrors : public ::testing::TestWithParam<BadRecipe> {};

// The field is compared as a whole string, so a recipe refused for some other reason fails the
// test as well.
TEST_P(SoundRecipeErrors, NameTheField) {
    try {
        parse(GetParam().text);
        FAIL() << "accepted " << GetParam().text;
    } catch (const AssetError& e) {
        EXPECT_EQ(e.file, "test.json");
        EXPECT_EQ(e.symbol, "test");
        EXPECT_EQ(e.field, GetParam().field) << e.what();
    }
}

// Misspelt keys are refused under their own path instead of being ignored. A pattern that calls
// itself is reported inside the pattern, not at the track that uses it. Ten repeats of 60 beats
// would last 600 x 500 ms = 300 s, which is refused as too long at the track's notes.
INSTANTIATE_TEST_SUITE_P(
    Table, SoundRecipeErrors,
    ::testing::Values(
        BadRecipe{R"({"tracks": [{"wave": "sawtooth", "notes": ["C4:1"]}]})", "tracks[0].wave"},
        BadRecipe{R"({"tracks": [{"notes": ["C4:1", "H4:1"]}]})", "tracks[0].notes[1]"},
        BadRecipe{R"({"tracks": [{"notes": ["C4"]}]})", "tracks[0].notes[0]"},
        BadRecipe{R"({"tracks": [{"notes": ["C4:0"]}]})", "tracks[0].notes[0]"},
        BadRecipe{R"({"tracks": [{"notes": ["C4:1:2"]}]})", "tracks[0].notes[0]"},
        BadRecipe{R"({"tracks": [{"envelope": {"atack": 5}, "notes": ["C4:1"]}]})",
                  "tracks[0].envelope.atack"},
        BadRecipe{R"({"tracks": [{"envelope": {"sustain": 1.5}, "notes": ["C4:1"]}]})",
                  "tracks[0].envelope.sustain"},
        BadRecipe{R"({"tracks": [{"notes": [{"pitch": "C4", "beats": 1, "ms": 5}]}]})",
                  "tracks[0].notes[0].beats"},
        BadRecipe{R"({"tracks": [{"notes": ["@nowhere"]}]})", "tracks[0].notes[0]"},
        BadRecipe{R"({"patterns": {"a": ["@a"]}, "tracks": [{"notes": ["@a"]}]})", "patterns.a[0]"},
        BadRecipe{R"({"tracks": []})", "tracks"},
        BadRecipe{R"({"tracks": [{"notes": ["r:1"]}]})", "tracks"},
        BadRecipe{R"({"tempo": 0, "tracks": [{"notes": ["C4:1"]}]})", "tempo"},
        BadRecipe{R"({"loop": true, "length": 1, "tracks": [{"notes": ["C4:2"]}]})", "length"},
        BadRecipe{R"({"tracks": [{"repeat": 10, "notes": ["C4:60"]}]})", "tracks[0].notes"},
        BadRecipe{R"({"volum": 1, "tracks": [{"notes": ["C4:1"]}]})", "volum"}));

class SoundFolder : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's name is part of the path so that tests of this fixture do not share a folder.
        // Clearing it first removes what an interrupted run may have left, which load() would
        // otherwise pick up.
        dir_ = std::filesystem::temp_directory_path() /
               ("sounds-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    // The stream is a temporary, so the file is flushed and closed when the statement ends and can
    // be loaded at once. Writing to an existing name replaces its content.
    void write(const std::string& file, const std::string& text) {
        std::ofstream(dir_ / file) << text;
    }
    std::filesystem::path dir_;
};

TEST_F(SoundFolder, LoadsEveryRecipeNamedAfterItsFile) {
    write("beep.json", R"({"tracks": [{"notes": ["A4:100ms"]}]})");
    write("tune.json", R"({"loop": true, "tracks": [{"notes": ["C4:1", "G4:1"]}]})");
    write("README.md", "not a recipe");
    SoundLibrary lib;
    lib.load(dir_.string());
    EXPECT_EQ(lib.names(), (std::vector<std::string>{"beep", "tune"}));
    EXPECT_TRUE(lib.has("tune"));
    EXPECT_FALSE(lib.has("README"));
    EXPECT_TRUE(lib.loops("tune"));
    EXPECT_DOUBLE_EQ(lib.durationMs("tune"), 1000);
    EXPECT_EQ(lib.pcm("nothing"), nullptr);
    auto first = lib.pcm("beep");
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, lib.pcm("beep"));  // rendered once, then shared
    EXPECT_EQ(first->rate, 44100);
    EXPECT_EQ(first->channels, 2);
}

// Covers the two ways to get samples and the limit on kept loops. The order of the asks matters,
// since it decides which loop is dropped.
TEST(SoundLibrary, RendersAheadOnItsWorkerAndKeepsOnlyTheLastLoops) {
    SoundLibrary lib;
    lib.add("beep", json::parse(R"({"tracks": [{"notes": ["A5:100ms"]}]})"));
    // Tunes of 20 s (3.4 MB each), and a looping effect of one beat.
    for (const char* name : {"loop_a", "loop_b"})
        lib.add(name,
                json::parse(
                    R"({"loop": true, "length": 40, "tracks": [{"notes": ["C4:1", "G4:1"]}]})"));
    lib.add("tick", json::parse(R"({"loop": true, "tracks": [{"notes": ["C6:1"]}]})"));
    EXPECT_EQ(lib.ready("nothing"), nullptr);
    // Asking never renders on the caller: the worker makes it, and a later ask finds it.
    EXPECT_EQ(lib.ready("beep"), nullptr);
    std::shared_ptr<const plat::PcmSound> beep;
    // Up to 2000 asks with a pause of at least 1 ms between them give the worker two seconds or
    // more before the test gives up.
    for (int i = 0; i < 2000 && !beep; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        beep = lib.ready("beep");
    }
    ASSERT_NE(beep, nullptr);
    // The worker's result is the very object pcm() shares, so the sound is not rendered a second
    // time.
    EXPECT_EQ(beep, lib.pcm("beep"));

    // Of the loops, those asked for last stay while they fit the bytes kept: one tune and the
    // effect beside it, not a second tune; a dropped one lives on where it is held.
    lib.pcm("tick");
    auto b = lib.pcm("loop_b");
    EXPECT_NE(lib.ready("tick"), nullptr);
    EXPECT_NE(lib.ready("loop_b"), nullptr);
    lib.pcm("loop_a");
    // Asked before loop_b on purpose: the ask for loop_b queues it for rendering again, and there
    // is room for one tune.
    EXPECT_NE(lib.ready("loop_a"), nullptr);
    EXPECT_EQ(lib.ready("loop_b"), nullptr);  // and it goes back to the worker
    EXPECT_FALSE(b->samples.empty());
    EXPECT_NE(lib.ready("beep"), nullptr);  // short sounds are always kept
}

// One bad file makes the whole load fail, and the valid recipe beside it must not remain in the
// library either.
TEST_F(SoundFolder, MalformedFileIsNamedAndNothingIsKept) {
    write("a_good.json", R"({"tracks": [{"notes": ["A4:1"]}]})");
    write("b_bad.json", R"({"tracks": [{"notes": ["A4:1"], "pan": 3}]})");
    SoundLibrary lib;
    try {
        lib.load(dir_.string());
        FAIL() << "accepted a bad pan";
    } catch (const AssetError& e) {
        EXPECT_EQ(std::filesystem::path(e.file).filename(), "b_bad.json");
        EXPECT_EQ(e.symbol, "b_bad");
        EXPECT_EQ(e.field, "tracks[0].pan");
    }
    EXPECT_TRUE(lib.names().empty());

    // Replaces the bad recipe with JSON cut off in the middle, which must surface as an AssetError
    // naming the recipe and not as the parser's own exception.
    write("b_bad.json", R"({"tracks": [)");
    try {
        lib.load(dir_.string());
        FAIL() << "accepted broken JSON";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.symbol, "b_bad");
        EXPECT_NE(std::string(e.what()).find("JSON"), std::string::npos);
    }
    // A folder that does not exist is an error, not an empty library.
    EXPECT_THROW(lib.load((dir_ / "missing").string()), AssetError);
}

}  // namespace
