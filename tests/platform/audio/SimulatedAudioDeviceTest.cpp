/*
 * Drives the simulated audio device with a clock that moves only when a test advances it, so
 * positions and endings can be checked to the exact millisecond. Advancing past a sound's end
 * posts its completion to the event queue, and delivering the queue runs the callback and frees
 * the voice. Several tests step between those two halves on purpose, to stop a voice or destroy
 * the device while a completion is waiting. The last test covers the null device, which accepts
 * the same calls and plays nothing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/EventQueue.h"
#include "platform/audio/NullAudioDevice.h"
#include "platform/audio/SimulatedAudioDevice.h"
#include "platform/library/SoundLibrary.h"

namespace {

using nlohmann::json;

// Milliseconds per tick. The 100 ms beep is still playing after two ticks (80 ms) and over after
// three (120 ms).
constexpr double kTick = 40;

class SimulatedAudio : public ::testing::Test {
  protected:
    SimulatedAudio() {
        // Release 0 and lengths in ms give exact durations: 100 ms and 1000 ms.
        sounds_.add("beep", json::parse(R"({"tracks": [{"envelope": {"release": 0},
                                           "notes": ["A5:100ms"]}]})"));
        sounds_.add("long", json::parse(R"({"tracks": [{"envelope": {"release": 0},
                                           "notes": ["A3:1000ms"]}]})"));
    }

    // One game tick as the app runs it: the clock moves, then the next tick delivers.
    void tick() {
        device_.advance(kTick);
        events_.deliver();
    }

    // Returns the voice id, or 0 if the device refused the sound. The callbacks share one counter,
    // so a test with several voices sees only the total.
    int playCounting(const std::string& sound, double startMs = 0) {
        return device_.play(sound, startMs, 1.0, [this]() { ++completions_; });
    }

    plat::SoundLibrary sounds_;
    plat::EventQueue events_;
    plat::SimulatedAudioDevice device_{sounds_, events_};
    int completions_ = 0;
};

// Three ticks make 120 ms; less one length of 100 ms, the position is 20 ms into the second round.
TEST_F(SimulatedAudio, ALoopingVoiceWrapsAroundAndNeverCompletes) {
    int voice = device_.play(
        "beep", 0, 1.0, [this]() { ++completions_; }, true);
    ASSERT_GT(voice, 0);
    for (int i = 0; i < 3; ++i) tick();  // 120 ms into a 100 ms sound
    EXPECT_EQ(completions_, 0);
    EXPECT_TRUE(device_.isLive(voice));
    EXPECT_DOUBLE_EQ(device_.positionMs(voice), 20);
    EXPECT_TRUE(device_.sounding(voice));
    device_.stop(voice);
    EXPECT_FALSE(device_.isLive(voice));
    EXPECT_FALSE(device_.sounding(voice));
}

TEST_F(SimulatedAudio, CompletesOnceAfterItsDurationThroughTheQueue) {
    EXPECT_TRUE(device_.hasAudio());
    int voice = playCounting("beep");
    ASSERT_GT(voice, 0);
    tick();
    tick();
    EXPECT_EQ(completions_, 0);
    EXPECT_DOUBLE_EQ(device_.positionMs(voice), 80);
    EXPECT_TRUE(device_.sounding(voice));
    device_.advance(kTick);  // 120 ms: ended, but completions run only when delivered
    EXPECT_EQ(completions_, 0);
    EXPECT_DOUBLE_EQ(device_.positionMs(voice), 100);  // clamped to the length
    EXPECT_FALSE(device_.sounding(voice));
    events_.deliver();
    EXPECT_EQ(completions_, 1);
    EXPECT_FALSE(device_.isLive(voice));
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(completions_, 1);
}

TEST_F(SimulatedAudio, StopSuppressesCompletionEvenWhenAlreadyQueued) {
    int early = playCounting("beep");
    int queued = playCounting("beep");
    tick();
    device_.stop(early);
    // By now `queued` has run 40 + 120 = 160 ms, past its 100 ms, so stopping it must also cancel
    // a callback that is already waiting. `early` was stopped at 40 ms, before it could end.
    device_.advance(3 * kTick);  // `queued` ends and its completion is posted
    device_.stop(queued);
    events_.deliver();
    for (int i = 0; i < 5; ++i) tick();
    EXPECT_EQ(completions_, 0);
    EXPECT_EQ(device_.liveVoices(), 0);
    // A voice that is no longer live reports position 0, not the place where it stopped.
    EXPECT_DOUBLE_EQ(device_.positionMs(queued), 0);
}

// From 900 ms, two ticks reach 980 ms and the third passes the 1000 ms end.
TEST_F(SimulatedAudio, StartOffsetShortensTheRemainingTime) {
    int voice = playCounting("long", 900);
    EXPECT_DOUBLE_EQ(device_.positionMs(voice), 900);
    tick();
    tick();
    EXPECT_DOUBLE_EQ(device_.positionMs(voice), 980);
    EXPECT_EQ(completions_, 0);
    tick();
    EXPECT_EQ(completions_, 1);

    // A start past the end still completes, on the next tick.
    playCounting("long", 5000);
    tick();
    EXPECT_EQ(completions_, 2);
}

TEST_F(SimulatedAudio, SixteenVoicesAtMost) {
    std::vector<int> voices;
    for (int i = 0; i < plat::AudioDevice::kMaxVoices; ++i) voices.push_back(playCounting("long"));
    for (int v : voices) EXPECT_GT(v, 0);
    EXPECT_EQ(std::set<int>(voices.begin(), voices.end()).size(), voices.size());
    EXPECT_EQ(playCounting("beep"), 0);
    EXPECT_EQ(playCounting("no_such_sound"), 0);

    // The slot is free as soon as the voice is stopped, without a tick or a delivery.
    device_.stop(voices[3]);
    int again = playCounting("beep");
    EXPECT_GT(again, 0);
    EXPECT_EQ(std::count(voices.begin(), voices.end(), again), 0);  // ids are never reused
}

TEST_F(SimulatedAudio, VolumeMuteAndStartedNames) {
    // A volume above 1 is clamped: 1.7 becomes 1.0.
    int voice = device_.play("beep", 0, 1.7, nullptr);
    EXPECT_DOUBLE_EQ(device_.volume(voice), 1.0);
    device_.setVolume(voice, 0.5);
    EXPECT_DOUBLE_EQ(device_.volume(voice), 0.5);
    device_.setMasterMute(true);
    EXPECT_TRUE(device_.muted());
    // Muting doesn't keep a sound from starting, so "long" is still listed. "missing" isn't, as it
    // never started. Taking the list also empties it.
    device_.play("long", 0, 1, nullptr);
    device_.play("missing", 0, 1, nullptr);
    EXPECT_EQ(device_.takeStarted(), (std::vector<std::string>{"beep", "long"}));
    EXPECT_TRUE(device_.takeStarted().empty());
    // A completion without a callback is harmless.
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_FALSE(device_.isLive(voice));
}

TEST_F(SimulatedAudio, CompletionMayStartTheNextVoice) {
    // A looping caller restarts from its completion; the ended voice's slot is free by then.
    for (int i = 0; i < plat::AudioDevice::kMaxVoices - 1; ++i) playCounting("long");
    // The long voices and the beep fill all the slots, and the long ones outlast the three ticks,
    // so the restart needs the beep's own slot. It stays -1 if the callback never ran and would be
    // 0 if the device refused.
    int restarted = -1;
    device_.play("beep", 0, 1, [&]() { restarted = device_.play("beep", 0, 1, nullptr); });
    for (int i = 0; i < 3; ++i) tick();
    EXPECT_GT(restarted, 0);
}

// Uses a device of its own on the fixture's queue. At 200 ms the beep has ended and its completion
// is queued; delivering it after the device is gone must not run the callback.
TEST_F(SimulatedAudio, DestroyedDeviceIgnoresQueuedCompletions) {
    auto device = std::make_unique<plat::SimulatedAudioDevice>(sounds_, events_);
    device->play("beep", 0, 1, [this]() { ++completions_; });
    device->advance(200);
    device.reset();
    events_.deliver();
    EXPECT_EQ(completions_, 0);
}

TEST(NullAudio, DoesNothing) {
    plat::NullAudioDevice device;
    bool called = false;
    EXPECT_FALSE(device.hasAudio());
    EXPECT_EQ(device.play("bgm", 0, 1, [&]() { called = true; }), 0);
    // Even a very long advance completes nothing, since play took no voice. The calls with id 1
    // show that an id it never handed out is accepted.
    device.advance(100000);
    device.setVolume(1, 0.5);
    device.stop(1);
    EXPECT_DOUBLE_EQ(device.positionMs(1), 0);
    EXPECT_FALSE(device.sounding(1));
    EXPECT_EQ(device.liveVoices(), 0);
    EXPECT_TRUE(device.takeStarted().empty());
    EXPECT_FALSE(called);
}

}  // namespace
