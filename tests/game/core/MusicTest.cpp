#include <gtest/gtest.h>

#include <cmath>

#include "app/Runtime.h"
#include "game/Main.h"
#include "game/Music.h"
#include "platform/audio/AudioDevice.h"
#include "platform/library/SoundLibrary.h"

namespace {

// Runs of a headless game whose simulated audio follows game time, 40 ms a tick.
class MusicTest : public ::testing::Test {
  protected:
    app::Runtime rt{app::RuntimeConfig{}};
    long ticksOf(const std::string& sound) {
        double ms = Main::platform().sounds->pcm(sound)->durationMs();
        return static_cast<long>(std::ceil(ms / 40.0)) + 1;
    }
    std::vector<std::string> started() { return Main::platform().audio->takeStarted(); }
};

TEST_F(MusicTest, APlayWhilePlayingIsDropped) {
    Music click(Main::platform().audio, "sfx_click");
    started();
    click.play();
    click.play();
    EXPECT_EQ(started().size(), 1u);
    rt.ticks(ticksOf("sfx_click"));
    EXPECT_TRUE(click.isDonePlaying);
    click.play();
    EXPECT_EQ(started().size(), 1u);
}

TEST_F(MusicTest, VolumeIsKeptOnlyWhenSetWhileLive) {
    Music m(Main::platform().audio, "sfx_done");
    m.setVolume(0.5);
    EXPECT_FALSE(m.soundTransform.has_value());
    m.play();
    m.setVolume(0.5);
    EXPECT_EQ(m.soundTransform, 0.5);
}

TEST_F(MusicTest, PauseResumeAndRestart) {
    Music m(Main::platform().audio, "bgm");
    m.play(true);
    rt.ticks(10);
    m.pause();
    EXPECT_FALSE(m.isPlaying);
    EXPECT_FALSE(m.isDonePlaying);
    EXPECT_NEAR(m.position, 400, 41);
    m.resume();
    EXPECT_TRUE(m.isPlaying);
    m.pause();
    m.play(false);  // a paused sound plays again from its start, in the new mode
    EXPECT_TRUE(m.isPlaying);
    EXPECT_FALSE(m.isLooping);
    EXPECT_EQ(m.position, 0);
    m.stop();
    EXPECT_TRUE(m.isDonePlaying);
    m.resume();  // finished: nothing
    EXPECT_FALSE(m.isPlaying);
}

TEST_F(MusicTest, ALoopingSoundStartsAgainAtItsEnd) {
    Music m(Main::platform().audio, "sfx_click");
    m.play(true);
    started();
    rt.ticks(ticksOf("sfx_click"));
    EXPECT_TRUE(m.isPlaying);
    EXPECT_FALSE(m.isDonePlaying);
    // The device repeats it without a gap: no new voice, and the position came round again.
    EXPECT_TRUE(started().empty());
    m.pause();
    EXPECT_LT(m.position, 80);
    // Resumed mid-way, it plays to its end once and then loops from the start again.
    m.resume();
    rt.ticks(ticksOf("sfx_click"));
    EXPECT_TRUE(m.isPlaying);
    EXPECT_EQ(started().size(), 2u);
}

TEST_F(MusicTest, TheDumpListsLiveVoicesInPlayOrderAndAResumeKeepsItsPlace) {
    auto sounds = [this]() {
        std::vector<std::string> out;
        const nlohmann::json d = rt.dump();
        for (const auto& v : d["voices"]) {
            if (v["sound"] == "bgm" || v["sound"] == "sfx_done")
                out.push_back(v["sound"].get<std::string>() + (v["paused"] ? " paused" : ""));
        }
        return out;
    };
    using V = std::vector<std::string>;
    Music music(Main::platform().audio, "bgm");
    auto done = std::make_unique<Music>(Main::platform().audio, "sfx_done");
    music.play(true);
    rt.ticks(3);
    done->play();
    music.pause();
    EXPECT_EQ(sounds(), (V{"bgm paused", "sfx_done"}));
    music.resume();
    EXPECT_EQ(sounds(), (V{"bgm", "sfx_done"}));
    // Played anew it is the newest voice; destroyed while sounding, its voice is gone.
    music.play(true);
    music.pause();
    music.play(false);
    EXPECT_EQ(sounds(), (V{"sfx_done", "bgm"}));
    done.reset();
    EXPECT_EQ(sounds(), (V{"bgm"}));
    music.stop();
    EXPECT_EQ(sounds(), V{});
}

TEST_F(MusicTest, PlaysOnlyOnTheDeviceItWasGiven) {
    Music m(nullptr, "sfx_click");
    started();
    m.play();
    EXPECT_TRUE(m.isDonePlaying);
    EXPECT_TRUE(started().empty());
}

TEST(MusicWithoutAudio, DoesNothing) {
    app::RuntimeConfig cfg;
    cfg.mute = true;
    app::Runtime rt(cfg);
    Music m(Main::platform().audio, "bgm");
    m.play(true);
    m.pause();
    m.resume();
    EXPECT_TRUE(m.isDonePlaying);
    EXPECT_FALSE(m.isPlaying);
    rt.ticks(100);
    EXPECT_TRUE(m.isDonePlaying);
}

}  // namespace
