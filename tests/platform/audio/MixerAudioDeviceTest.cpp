#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <nlohmann/json.hpp>
#include <thread>

#include "platform/EventQueue.h"
#include "platform/audio/MixerAudioDevice.h"
#include "platform/library/SoundLibrary.h"

namespace {

using nlohmann::json;

class MixerAudio : public ::testing::Test {
  protected:
    void SetUp() override {
        // The dummy driver plays in real time without a sound card, as on a CI machine.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        sounds_.add("beep", json::parse(R"({"tracks": [{"notes": ["A5:100ms"]}]})"));
        sounds_.add("long", json::parse(R"({"tracks": [{"notes": ["A3:2000ms"]}]})"));
        // Rendered ahead, as the game has its sounds rendered after its first frame.
        sounds_.pcm("beep");
        sounds_.pcm("long");
        device_ = std::make_unique<plat::MixerAudioDevice>(sounds_, events_);
        if (!device_->isOpen()) GTEST_SKIP() << "no audio device: " << device_->error();
    }

    // Delivers events as the game loop would, until `done` or a generous bound.
    bool waitFor(const std::function<bool()>& done,
                 std::chrono::milliseconds bound = std::chrono::seconds(10)) {
        auto deadline = std::chrono::steady_clock::now() + bound;
        while (std::chrono::steady_clock::now() < deadline) {
            device_->advance(40);
            events_.deliver();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return false;
    }

    // Members are destroyed in reverse order, so the device goes first, while the library and the
    // queue it was built on still exist.
    plat::SoundLibrary sounds_;
    plat::EventQueue events_;
    std::unique_ptr<plat::MixerAudioDevice> device_;
};

TEST_F(MixerAudio, PlaysAndCompletesOnTheGameThread) {
    EXPECT_TRUE(device_->hasAudio());
    auto gameThread = std::this_thread::get_id();
    bool done = false;
    bool onGameThread = false;
    int voice = device_->play("beep", 0, 0.2, [&]() {
        done = true;
        onGameThread = std::this_thread::get_id() == gameThread;
    });
    ASSERT_GT(voice, 0);
    double pos = device_->positionMs(voice);
    EXPECT_GE(pos, 0);
    EXPECT_LE(pos, sounds_.durationMs("beep"));
    ASSERT_TRUE(waitFor([&]() { return done; }));
    EXPECT_TRUE(onGameThread);
    EXPECT_EQ(device_->liveVoices(), 0);
    EXPECT_EQ(device_->takeStarted(), (std::vector<std::string>{"beep"}));
}

TEST_F(MixerAudio, AVoicePlayedOutStopsSoundingBeforeItsCompletionArrives) {
    bool done = false;
    int voice = device_->play("beep", 0, 0.0, [&]() { done = true; });
    ASSERT_GT(voice, 0);
    EXPECT_TRUE(device_->sounding(voice));
    // No events delivered: the mixer ends the channel on its own thread.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // Only sleeps, without delivering, so the voice ends while its completion is still queued: not
    // sounding, callback not run, one live voice.
    while (device_->sounding(voice) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    EXPECT_FALSE(device_->sounding(voice));
    EXPECT_FALSE(done);
    EXPECT_EQ(device_->liveVoices(), 1);
    ASSERT_TRUE(waitFor([&]() { return done; }));

    int looping = device_->play("beep", 0, 0.0, nullptr, true);
    std::this_thread::sleep_for(std::chrono::milliseconds(250));  // past two lengths
    EXPECT_TRUE(device_->sounding(looping));
    device_->stop(looping);
    EXPECT_FALSE(device_->sounding(looping));
}

TEST_F(MixerAudio, StartOffsetStopAndVoiceLimit) {
    bool stoppedCalled = false;
    int stopped = device_->play("long", 0, 0.2, [&]() { stoppedCalled = true; });
    ASSERT_GT(stopped, 0);
    device_->stop(stopped);

    // Started near its end, the long sound finishes well before it could from the start.
    bool tailDone = false;
    // Starting at 1950 of 2000 ms leaves about 50 ms to play. The wait below also delivers
    // anything the stopped voice might have posted.
    int tail = device_->play("long", 1950, 0.2, [&]() { tailDone = true; });
    ASSERT_GT(tail, 0);
    EXPECT_GE(device_->positionMs(tail), 1950);
    ASSERT_TRUE(waitFor([&]() { return tailDone; }));
    EXPECT_FALSE(stoppedCalled);

    std::vector<int> voices;
    for (int i = 0; i < plat::AudioDevice::kMaxVoices; ++i) {
        voices.push_back(device_->play("long", 0, 0.0, nullptr));
        EXPECT_GT(voices.back(), 0);
    }
    EXPECT_EQ(device_->play("beep", 0, 1, nullptr), 0);
    EXPECT_EQ(device_->play("no_such_sound", 0, 1, nullptr), 0);
    // Stopping a voice frees its slot at once, with no delivery in between.
    device_->stop(voices[0]);
    EXPECT_GT(device_->play("beep", 0, 0.0, nullptr), 0);
}

TEST_F(MixerAudio, ASoundNotRenderedYetWaitsForTheWorkerInsteadOfTheCaller) {
    // Long enough that rendering it here would show in the time play() takes.
    sounds_.add("late", json::parse(R"({"tracks": [{"notes": ["A4:1500ms"]}]})"));
    bool done = false;
    const auto t0 = std::chrono::steady_clock::now();
    int voice = device_->play("late", 1400, 0.0, [&]() { done = true; });
    const auto took = std::chrono::steady_clock::now() - t0;
    ASSERT_GT(voice, 0);
    EXPECT_LT(took, std::chrono::milliseconds(5));
    EXPECT_TRUE(device_->sounding(voice));
    EXPECT_DOUBLE_EQ(device_->positionMs(voice), 1400);
    EXPECT_EQ(device_->liveVoices(), 1);
    // Started by advance() once rendered, from its offset, and completed as any voice.
    ASSERT_TRUE(waitFor([&]() { return done; }));
    EXPECT_EQ(device_->liveVoices(), 0);

    // Stopped while it waits: it never starts and never completes.
    sounds_.add("later", json::parse(R"({"tracks": [{"notes": ["A4:1500ms"]}]})"));
    bool stoppedDone = false;
    int stopped = device_->play("later", 0, 0.0, [&]() { stoppedDone = true; });
    device_->stop(stopped);
    EXPECT_FALSE(device_->sounding(stopped));
    EXPECT_FALSE(waitFor([&]() { return stoppedDone || device_->liveVoices() != 0; },
                         std::chrono::milliseconds(300)));
}

// The fixture's device already holds the audio, so a second one fails to open but can still be
// called: play returns 0. openOrSilent hands back a usable device without audio and puts the
// reason in the string.
TEST_F(MixerAudio, OnlyOneOpenAtATime) {
    plat::MixerAudioDevice second(sounds_, events_);
    EXPECT_FALSE(second.isOpen());
    EXPECT_FALSE(second.hasAudio());
    EXPECT_EQ(second.play("beep", 0, 1, nullptr), 0);
    std::string why;
    auto fallback = plat::MixerAudioDevice::openOrSilent(sounds_, events_, &why);
    EXPECT_FALSE(fallback->hasAudio());
    EXPECT_FALSE(why.empty());
}

}  // namespace
