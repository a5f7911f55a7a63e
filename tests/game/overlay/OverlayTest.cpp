/*
 * Checks the overlay that lies over the in-game screens: the score count-up, the timer text, the
 * supervisor warning, the pause overlay and the cleared mark. The fixture launches a runtime,
 * ticks once so that the screens exist, and enters the overlay; the tests then call it directly
 * and tick to move its animations on. A count-up takes one step per tick and stands still while
 * the application is away.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "platform/display/TextField.h"

namespace {

using UI = TarrowbyAndroid_StateUI;

int countOf(const std::vector<std::string>& sounds, const std::string& name) {
    return static_cast<int>(std::count(sounds.begin(), sounds.end(), name));
}

// The dump lists the sounds started since the one before, so a call with its result dropped clears
// them.
std::vector<std::string> soundsOf(app::Runtime& rt) {
    return rt.dump()["sounds"].get<std::vector<std::string>>();
}

// The overlay entered the way an in-game state enters it, on a launched game.
class Overlay : public ::testing::Test {
  protected:
    void SetUp() override {
        rt.tick();
        ui().onEnter();
    }
    static UI& ui() { return *Main::game->state_ui; }
    static std::string scoreText() { return ui().bg->childText("textscore")->text(); }
    // Updates until the count-up stops, the shown scores along the way.
    std::vector<int> countUp() {
        std::vector<int> shown;
        // The bound of 1000 steps keeps a count-up that never finishes from hanging the test.
        while (ui().score_state == UI::SCORE_COUNTING && shown.size() < 1000) {
            rt.tick();
            shown.push_back(ui().score_current);
        }
        return shown;
    }

    // GoogleTest builds a new fixture for each test, so each one starts from its own launch.
    app::Runtime rt{app::RuntimeConfig{}};
};

TEST_F(Overlay, EnteringShowsTheBarWithScoreZeroAndNothingElse) {
    // Switches everything on first, so that leaving and entering again has something to clear. The
    // timer text is the exception: it is kept.
    ui().update_score(700, false);
    ui().update_timer("01:02:03");
    ui().cleared_add();
    ui().supervisorwarning_add();
    ui().pause_add();
    ui().onExit();
    ui().onEnter();
    EXPECT_EQ(scoreText(), "0");
    EXPECT_TRUE(ui().bg->visible);
    for (plat::Clip* hidden :
         {ui().cleared.get(), ui().supervisorwarning.get(), ui().pauseOverlay.get(),
          ui().buttonStart.get(), ui().buttonHome.get(), ui().buttonReplay.get()})
        EXPECT_FALSE(hidden->visible) << hidden->name;
    EXPECT_FALSE(ui().supervisorwarning_isAdded);
    EXPECT_EQ(ui().bg->childText("texttime")->text(), "01:02:03");
    // Hidden does not mean removed: the button can still be located.
    EXPECT_TRUE(rt.locate("buttonStart").has_value());
}

TEST_F(Overlay, CountUpsTakeTheirNumberOfUpdatesAndEndOnTheNewScore) {
    // The step is the rise divided by 23, rounded down, but at least 1. A rise of 1200 gives 52;
    // 23 steps make 1196 and a 24th adds the last 4. 46 divides evenly into 23 steps of 2, while
    // 45 gives a step of 1 and so takes 45 updates.
    const struct Case {
        int rise, updates, firstStep;
    } cases[] = {
        {1200, 24, 52}, {46, 23, 2}, {45, 45, 1},
        {1800, 24, 78}, {10, 10, 1},  // under 23: at least one a tick
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rise);
        // Without the count-up the score is set at once, which also brings it back down from the
        // case before.
        ui().update_score(5000, false);
        ui().update_score(5000 + c.rise, true);
        EXPECT_EQ(scoreText(), "5000");  // the first step shows on the next update
        std::vector<int> shown = countUp();
        ASSERT_EQ(static_cast<int>(shown.size()), c.updates);
        EXPECT_EQ(shown.front(), 5000 + c.firstStep);
        EXPECT_EQ(shown.back(), 5000 + c.rise);
        EXPECT_EQ(scoreText(), std::to_string(5000 + c.rise));
    }
}

TEST_F(Overlay, ALowerScoreShowsWholeAndASecondBankCountsOnFromTheFirstTarget) {
    ui().update_score(1200, true);
    rt.ticks(3);
    // A new score ends the running count-up at its target, 1200, before its own begins. The fall
    // to 500 then takes a single update instead of being counted down.
    ui().update_score(500, true);
    EXPECT_EQ(ui().score_current, 1200);  // the first count-up finished at once
    EXPECT_EQ(countUp(), std::vector<int>({500}));

    ui().update_score(1000, true);  // two banks in a row
    rt.ticks(2);
    // The first count-up is cut short and jumps to 1000, so the second rises by 920 from there:
    // 920 / 23 = 40 a step, 1040 first and 1920 after exactly 23 updates.
    ui().update_score(1920, true);
    EXPECT_EQ(scoreText(), "1000");
    std::vector<int> shown = countUp();
    EXPECT_EQ(shown.front(), 1040);
    EXPECT_EQ(shown.size(), 23u);
    EXPECT_EQ(shown.back(), 1920);
}

TEST_F(Overlay, TheCountUpStandsStillWhileTheApplicationIsAway) {
    ui().update_score(1200, true);
    rt.ticks(2);
    rt.deactivate();
    rt.ticks(30);
    // Two steps of 52 make 104. The thirty ticks away add nothing, and the first tick back goes on
    // to 156.
    EXPECT_EQ(ui().score_current, 104);
    rt.activate();
    rt.tick();
    EXPECT_EQ(ui().score_current, 156);
}

TEST_F(Overlay, TheWarningFollowsItsFlagAndRepeatsChangeNothing) {
    ui().supervisorwarning_add();
    ui().supervisorwarning_add();
    EXPECT_TRUE(ui().supervisorwarning->visible);
    // One removal undoes both calls above, as the warning is a flag and not a count.
    ui().supervisorwarning_remove();
    EXPECT_FALSE(ui().supervisorwarning->visible);
    EXPECT_FALSE(ui().supervisorwarning_isAdded);
}

TEST_F(Overlay, ThePauseOverlayPlaysOnceOrStandsFinished) {
    plat::Clip& clip = *ui().pauseOverlay;
    const int last = clip.totalFrames();
    ASSERT_GT(last, 1);
    // With false the clip goes straight to its last frame and the buttons are there at once.
    ui().pause_add(false);
    EXPECT_EQ(clip.currentFrame(), last);
    EXPECT_FALSE(clip.isPlaying());
    EXPECT_TRUE(ui().buttonReplay->visible);
    ui().pause_remove();
    EXPECT_FALSE(clip.visible);
    EXPECT_FALSE(ui().buttonHome->visible);

    ui().pause_add(true);
    EXPECT_EQ(clip.currentFrame(), 1);
    // From frame 1 it takes last - 1 ticks to reach the last frame; the ten further ticks show
    // that the clip does not start over.
    rt.ticks(last - 1);
    EXPECT_EQ(clip.currentFrame(), last);
    rt.ticks(10);
    EXPECT_EQ(clip.currentFrame(), last);
    EXPECT_FALSE(clip.isPlaying());
}

TEST_F(Overlay, TheClearedMarkSoundsOnlyWhileTheSwitchIsOn) {
    soundsOf(rt);
    TarrowbyAndroid_Data::sound_isPlaying = false;
    ui().cleared_add();
    // The sound switch mutes the mark but does not hide it.
    EXPECT_TRUE(ui().cleared->visible);
    EXPECT_EQ(countOf(soundsOf(rt), "sfx_done"), 0);
    ui().cleared_remove();
    EXPECT_FALSE(ui().cleared->visible);
    TarrowbyAndroid_Data::sound_isPlaying = true;
    ui().cleared_add();
    EXPECT_EQ(countOf(soundsOf(rt), "sfx_done"), 1);
}

TEST(TimerText, PadsMinutesSecondsAndHundredths) {
    // The last pair of digits is hundredths of a second: 61234 ms is 1 minute, 1 second and 234
    // ms, which shows as 23.
    const std::pair<int, const char*> cases[] = {{180000, "03:00:00"}, {210000, "03:30:00"},
                                                 {59990, "00:59:99"},  {61234, "01:01:23"},
                                                 {40, "00:00:04"},     {0, "00:00:00"}};
    for (auto [ms, text] : cases) EXPECT_EQ(UI::timerText(ms), text) << ms;
}

}  // namespace
