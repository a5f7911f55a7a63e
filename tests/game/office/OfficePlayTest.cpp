/*
 * Checks the office rules by exact update counts: clock, watcher phases, banking, catches, kissing
 * and ambient sounds. Watcher timings and splashes run on real mini-games from the factory; board,
 * catch and kiss rules run on a fake one with a real table, whose tasks finish on command and
 * count their calls. One tick is one update of 40 ms and a tap spends a tick too, so expected
 * counts leave out updates already spent. Scores and achievements are read from static Data
 * members, and sounds from the dump, which lists those since the last dump.
 */
#include <algorithm>

#include "OfficeWorld.h"
#include "game/TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_Tables.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"
#include "game/TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_Tables.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "game/TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_Tables.h"

namespace {

using office::Activity;
using office::countOf;
using office::FakeMiniGame;
using office::Mode;
using office::Phase;
using office::tapAt;
using office::TaskState;
using office::until;
using Ingame = TarrowbyAndroid_OfficeIngame;
using Data = TarrowbyAndroid_Data;

// The Candy Store table with a supervisor who never arrives, for banking without catches.
Ingame::Table farAwayCandyStore() {
    // A copy, so the real table keeps its numbers. At 8 pixels an update he would need over a
    // million updates to arrive, so he stays in the approaching phase for a whole test.
    Ingame::Table t = TarrowbyAndroid_CS_Tables::game().ingame;
    t.approachStart = -10000000;
    t.approachFastLimit = -10000000;
    return t;
}

// The last pair is hundredths, not milliseconds: 179960 leaves 960 ms after 2 minutes 59 seconds,
// shown as 96, and 40 ms shows as 04.
TEST(OfficeTimer, TextIsMinutesSecondsHundredthsEachTwoDigits) {
    const std::pair<int, const char*> cases[] = {{180000, "03:00:00"}, {179960, "02:59:96"},
                                                 {210000, "03:30:00"}, {59960, "00:59:96"},
                                                 {40, "00:00:04"},     {0, "00:00:00"}};
    for (auto [ms, text] : cases) EXPECT_EQ(Ingame::ingame_timerProcess(ms), text) << ms;
    // The width is also a limit: a longer text is cut down to its first characters.
    EXPECT_EQ(Ingame::addZeroToLeft("123", 2), "12");
    EXPECT_EQ(Ingame::addZeroToLeft("7", 3), "007");
}

// Timings of a game whose supervisor walks: updates from the first of play to his arrival, the x
// where he stops, updates to walk off, and the x where he counts as away.
struct Walk {
    int slot, arriveUpdates, arriveX, leaveUpdates, awayX;
};

TEST(WalkingSupervisor, ArrivesWatchesLeavesAndStaysAwayOnTheWorkedTimings) {
    for (const Walk w : {Walk{0, 132, -640, 266, -1400}, Walk{2, 177, -214, 168, -1400},
                         Walk{3, 202, 86, 148, -950}}) {
        app::Runtime rt{office::config()};
        office::toMenuAndLeave(rt);
        MiniGameBase* m = TarrowbyAndroid_MiniGameFactory::start(w.slot);
        tapAt(rt, "buttonStart");  // the first update of play runs in this tick
        auto& play = dynamic_cast<Ingame&>(*m->state_ingame);
        EXPECT_EQ(play.watcher.supervisor_state, Phase::Approaching);
        EXPECT_TRUE(Main::game->state_ui->supervisorwarning_isAdded);
        // The tick of the Start tap ran the first update, so in slot 0 he arrives after 131 more,
        // 132 in all.
        EXPECT_EQ(until(rt, play, Phase::Watching), w.arriveUpdates - 1) << w.slot;
        EXPECT_EQ(play.watcher.supervisor_mc->x, w.arriveX);
        EXPECT_EQ(play.watcher.supervisor_mc->currentFrame(), 2);
        EXPECT_EQ(play.orla_currentAnimation, 1);
        EXPECT_FALSE(play.orla_isKeepCounting);
        // The watch lasts 77 updates, 3080 ms, for walking and timed watchers alike.
        EXPECT_EQ(until(rt, play, Phase::Leaving), 77);
        EXPECT_FALSE(Main::game->state_ui->supervisorwarning_isAdded);
        EXPECT_EQ(until(rt, play, Phase::Away), w.leaveUpdates) << w.slot;
        EXPECT_EQ(play.watcher.supervisor_mc->x, w.awayX);
        // The time away varies, so a range is checked: 130 to 400 updates is 5.2 to 16 seconds.
        const int away = until(rt, play, Phase::Approaching);
        EXPECT_GE(away, 130);
        EXPECT_LE(away, 400);
        EXPECT_TRUE(Main::game->state_ui->supervisorwarning_isAdded);
    }
}

// These watchers go straight from watching to away, with no leaving phase between. The warning is
// 60 updates long and the Start tap has spent one of them, which leaves 59.
TEST(TimedWatcher, WarnsSixtyUpdatesWatchesSeventySevenAndStaysAwayAWhile) {
    for (int slot : {1, 4}) {
        app::Runtime rt{office::config()};
        office::toMenuAndLeave(rt);
        MiniGameBase* m = TarrowbyAndroid_MiniGameFactory::start(slot);
        tapAt(rt, "buttonStart");
        auto& play = dynamic_cast<Ingame&>(*m->state_ingame);
        EXPECT_EQ(until(rt, play, Phase::Watching), 59) << slot;
        EXPECT_EQ(until(rt, play, Phase::Away), 77) << slot;
        const int away = until(rt, play, Phase::Approaching);
        EXPECT_GE(away, 190);
        EXPECT_LE(away, 460);
        if (slot == 1) {
            // The Valentine's watcher only changes his look; he never walks.
            EXPECT_EQ(play.watcher.supervisor_mc->currentFrame(), 1);
            EXPECT_EQ(play.watcher.supervisor_mc->x, 200);
        } else {
            // In slot 4 there is no supervisor clip and the pointer is null, so code shared by the
            // games has to test it before use.
            EXPECT_EQ(play.watcher.supervisor_mc, nullptr);
        }
    }
}

TEST(OfficeBoard, BanksAtCloseTimeAndTheSeventhWinsAtOnceWithTheBonus) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, farAwayCandyStore());
    Ingame& play = *m->play;
    // The fake game has already run one update of play: 180000 - 40.
    ASSERT_EQ(play.ingame_timecounter, 179960);

    tapAt(rt, play.board.tasks_buttons[0]->name);
    ASSERT_EQ(play.board.tasks_taskCurrentIndex, 0);
    EXPECT_EQ(m->tasks[0]->entered, 1);
    rt.ticks(5);
    // The tick of the opening tap gives the first of the six updates.
    EXPECT_EQ(m->tasks[0]->updates, 6);  // only the open task is updated
    EXPECT_EQ(m->tasks[1]->updates, 0);
    m->tasks[0]->finish();  // finished now, but banked only at close
    rt.ticks(750);          // 30000 ms later
    // Read before the tap, because the score uses the clock as it stood when Close was tapped,
    // ahead of that tick's 40 ms. Here 179960 less 756 updates is 149720, which scores 1497.
    const int atClose = play.ingame_timecounter;
    tapAt(rt, "tasks_buttonClose");
    EXPECT_EQ(play.ingame_score, atClose / 100);
    EXPECT_EQ(play.board.tasks_state[0], TaskState::Banked);
    EXPECT_EQ(play.board.tasks_buttons[0]->currentFrame(), 3);
    EXPECT_EQ(play.board.tasks_taskCurrentIndex, -1);

    // A banked button takes no tap; an unfinished task closed is only closed.
    tapAt(rt, play.board.tasks_buttons[0]->name);
    EXPECT_EQ(play.ingame_state, Mode::Board);
    tapAt(rt, play.board.tasks_buttons[1]->name);
    tapAt(rt, "tasks_buttonClose");
    EXPECT_EQ(play.board.tasks_doneTotal, 1);
    EXPECT_EQ(play.board.tasks_state[1], TaskState::ToDo);

    // Slot 1 is opened a second time: closing it unfinished left it to do, so it can still be
    // banked.
    for (int i = 1; i < 6; ++i) {
        tapAt(rt, play.board.tasks_buttons[i]->name);
        m->tasks[i]->finish();
        tapAt(rt, "tasks_buttonClose");
    }
    ASSERT_EQ(play.board.tasks_doneTotal, 6);
    const int before = play.ingame_score;
    tapAt(rt, play.board.tasks_buttons[6]->name);
    // Read after the tap, whose tick moves the clock. No tick passes before finish(), so this is
    // the exact time the win is scored on.
    const int left = play.ingame_timecounter;
    m->tasks[6]->finish();  // the seventh banks itself and wins inside this call
    EXPECT_EQ(play.board.tasks_doneTotal, 7);
    // The division comes first, so the remainder is lost before the multiplying: 149720 left would
    // give 7 * 1497 = 10479, not 10480.
    EXPECT_EQ(play.bonus_score, 7 * (left / 100));
    EXPECT_EQ(play.ingame_score, before + left / 100 + play.bonus_score);
    EXPECT_EQ(Data::ingame_score, play.ingame_score);
    EXPECT_EQ(Data::ingame_taskdonetotal, 7);
    EXPECT_EQ(play.ingame_isActive, Activity::Left);
    EXPECT_EQ(office::activeSub(rt), "FakeCongratulations");
    // He was on his way the whole game: "Watch out" at the first finish, then the complete one.
    EXPECT_EQ(Data::achievement_value[3], 1);
    EXPECT_EQ(Data::achievement_value[2], 1);
}

TEST(OfficeBoard, PauseSoundAndBackCloseTheOpenTaskUnbanked) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, farAwayCandyStore());
    Ingame& play = *m->play;
    tapAt(rt, play.board.tasks_buttons[2]->name);
    tapAt(rt, "button_sound");
    EXPECT_FALSE(Data::sound_isPlaying);
    EXPECT_EQ(m->tasks[2]->soundOff, 1);
    EXPECT_EQ(m->tasks[2]->releases, 1);  // the release went to the task first
    EXPECT_EQ(play.button_sound->currentFrame(), 2);
    tapAt(rt, "button_sound");
    // The open task hears of both changes, off and on, once each.
    EXPECT_EQ(m->tasks[2]->soundOn, 1);

    m->tasks[2]->finish();
    tapAt(rt, "button_pause");
    EXPECT_EQ(play.ingame_isActive, Activity::Paused);
    EXPECT_EQ(play.ingame_state, Mode::Board);
    EXPECT_EQ(play.board.tasks_doneTotal, 0);  // a finished task closed by the pause is lost
    const int frozen = play.ingame_timecounter;
    rt.ticks(10);
    EXPECT_EQ(play.ingame_timecounter, frozen);
    tapAt(rt, "buttonStart");
    EXPECT_EQ(play.ingame_isActive, Activity::Playing);

    tapAt(rt, play.board.tasks_buttons[3]->name);
    rt.keyBack();
    rt.tick();
    EXPECT_FALSE(m->tasks[3]->isOpen());
    EXPECT_EQ(office::activeSub(rt), "FakeTitle");
    // Leaving also resets the watcher, who was still approaching up to then.
    EXPECT_EQ(play.watcher.supervisor_state, Phase::Away);
}

TEST(OfficeCatch, OpenTaskAtArrivalIsCaughtAndMarksItsSlotOnce) {
    for (int game = 0; game < 2; ++game) {
        app::Runtime rt{office::config()};
        FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_VDay2014_Tables::game().ingame);
        Ingame& play = *m->play;
        tapAt(rt, play.board.tasks_buttons[2]->name);  // opened while he approaches
        m->tasks[2]->finish();                         // finished but not closed: still open
        // Arrival takes 202 updates in this game; starting the fake game and the opening tap have
        // spent one each.
        EXPECT_EQ(until(rt, play, Phase::Caught), 202 - 2);
        EXPECT_EQ(play.ingame_state, Mode::Caught);
        EXPECT_FALSE(m->tasks[2]->isOpen());
        EXPECT_EQ(play.watcher.supervisor_mc->currentFrame(), 3);
        // Her caught pose is the last frame of her clip, whatever its length.
        EXPECT_EQ(play.orla_mc->currentFrame(), play.orla_mc->totalFrames());
        EXPECT_EQ(Data::achievement_counter[12], 1);
        // Entry 12 records the tasks she was caught at: one flag for each board slot, with the
        // counter holding how many are set.
        EXPECT_EQ(Data::achievement_states[12][2], 1);
        EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_angry_male"), 1);
        const int frozen = play.ingame_timecounter;
        // The catch lasts exactly 50 updates, 2 seconds, with the clock stopped: after 49 the
        // board still shows, and the next tick hands over.
        rt.ticks(49);
        EXPECT_EQ(play.ingame_timecounter, frozen);
        EXPECT_EQ(office::activeSub(rt), "TarrowbyAndroid_VDay2014_StateIngame");
        rt.tick();
        EXPECT_EQ(office::activeSub(rt), "FakeGameOver");
        EXPECT_EQ(Data::ingame_taskdonetotal, 0);
    }
}

// Unlike a task already open at his arrival, a tap under his eyes is caught before the task is
// entered, so no slot is marked.
TEST(OfficeCatch, ATapWhileHeWatchesCatchesAfterTheClickAndMarksNothing) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_VDay2014_Tables::game().ingame);
    Ingame& play = *m->play;
    until(rt, play, Phase::Watching);
    // Drops the sounds so far, so that the click and the angry voice come first in the next dump.
    rt.dump();
    tapAt(rt, play.board.tasks_buttons[4]->name);
    EXPECT_EQ(play.watcher.supervisor_state, Phase::Caught);
    EXPECT_EQ(m->tasks[4]->entered, 0);
    const nlohmann::json sounds = rt.dump()["sounds"];
    // This has to end the test when the list is short, because the next lines index into it.
    ASSERT_GE(sounds.size(), 2u);
    EXPECT_EQ(sounds[0], "sfx_click");
    EXPECT_EQ(sounds[1], "sfx_angry_male");
    EXPECT_EQ(Data::achievement_counter[12], 0);
    tapAt(rt, play.board.tasks_buttons[5]->name);  // the board takes no tap while caught
    EXPECT_EQ(m->tasks[5]->entered, 0);
}

TEST(OfficeCatch, SeventhDistinctTaskCaughtAwardsTheRecord) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_VDay2014_Tables::game().ingame);
    // Six earlier catches set up by hand, so flags and counter have to agree. The catch at slot 6
    // sets the last flag, lifts the counter from 6 to 7 and awards the record.
    Data::achievement_states[12] = {1, 1, 1, 1, 1, 1, 0};
    Data::achievement_counter[12] = 6;
    tapAt(rt, m->play->board.tasks_buttons[6]->name);
    until(rt, *m->play, Phase::Caught);
    EXPECT_EQ(Data::achievement_counter[12], 7);
    EXPECT_EQ(Data::achievement_value[12], 1);
}

TEST(KissSideGame, HeldUpdatesFillTheBarAcrossWatchesAndWinWithSevenBanked) {
    app::Runtime rt{office::config()};
    Ingame::Table t = TarrowbyAndroid_Cinema2_Tables::game().ingame;
    FakeMiniGame* m = office::startFake(rt, t);
    Ingame& play = *m->play;
    // Seven tasks banked inside the first warning; closing never ends a Cinema 2 game.
    for (int i = 0; i < 7; ++i) {
        tapAt(rt, play.board.tasks_buttons[i]->name);
        m->tasks[i]->finish();
        tapAt(rt, "tasks_buttonClose");
    }
    ASSERT_EQ(play.board.tasks_doneTotal, 7);
    EXPECT_EQ(play.ingame_isActive, Activity::Playing);
    // Seven opens and seven closes take 14 updates, well inside the 60-update warning.
    ASSERT_EQ(play.watcher.supervisor_state, Phase::Approaching);

    int held = 0;
    bool checkedTargets = false;
    rt.dump();
    // One pass is one watch. The bar needs 400 updates and a watch lasts 77, so five watches give
    // at most 385 and a sixth is needed; the counter has to carry over from watch to watch.
    while (play.ingame_isActive == Activity::Playing) {
        ASSERT_NE(until(rt, play, Phase::Watching, 600), -1);
        EXPECT_TRUE(play.sidegame_isOpen());
        // While he watches, the side game takes the place of the board, so the task buttons are
        // hidden.
        EXPECT_FALSE(play.board.tasks_button_container.visible);
        EXPECT_TRUE(play.sidegame->sidegame_workprogressbar_mc->visible);
        auto orla = rt.locate("orla");
        ASSERT_TRUE(orla);
        rt.down(orla->x, orla->y);
        // The win can come in the middle of a watch, so the loop also stops when play ends.
        while (play.watcher.supervisor_state == Phase::Watching &&
               play.ingame_isActive == Activity::Playing) {
            rt.tick();
            if (play.sidegame->sidegame_state == TarrowbyAndroid_OfficeSideGame::Kiss::Kissing)
                ++held;
            // The expected targets fit one step of the bar for every four counted updates, rounded
            // down: 7 / 4 is 1 and 8 / 4 is 2.
            if (!checkedTargets && held == 7) {
                EXPECT_EQ(play.sidegame->sidegame_workprogressbar_end, 1);
            } else if (!checkedTargets && held == 8) {
                EXPECT_EQ(play.sidegame->sidegame_workprogressbar_end, 2);
                checkedTargets = true;
            }
        }
        rt.up(orla->x, orla->y);
        rt.tick();
    }
    // This count is sampled after each tick and may miss a few updates, so it gets a floor, while
    // the game's own counter is checked exactly.
    EXPECT_GE(held, 390);
    EXPECT_EQ(play.sidegame->sidegame_counter, 400);
    EXPECT_GT(countOf(rt.dump()["sounds"], "sfx_kiss"), 6);
    EXPECT_EQ(office::activeSub(rt), "FakeCongratulations");
    EXPECT_EQ(Data::achievement_value[18], 1);
    EXPECT_EQ(Data::achievement_value[17], 1);
    EXPECT_EQ(Data::ingame_taskdonetotal, 7);
}

// Just after the start the warning is still running, and five ticks stay inside its 60 updates.
// The press lands on her but must start no kiss and show no bar.
TEST(KissSideGame, APressOnOrlaWhileLevIsAwayStartsNothing) {
    app::Runtime rt{office::config()};
    FakeMiniGame* m = office::startFake(rt, TarrowbyAndroid_Cinema2_Tables::game().ingame);
    auto orla = rt.locate("orla");
    ASSERT_TRUE(orla);
    rt.down(orla->x, orla->y);
    rt.ticks(5);
    EXPECT_EQ(m->play->sidegame->sidegame_state, TarrowbyAndroid_OfficeSideGame::Kiss::Apart);
    EXPECT_FALSE(m->play->sidegame->sidegame_workprogressbar_mc->visible);
}

TEST(AmbientSounds, SplashOnTheFirstUpdateThenEvery125AndKissesOnlyInTheWatchedPose) {
    app::Runtime rt{office::config()};
    office::toMenuAndLeave(rt);
    MiniGameBase* mg = TarrowbyAndroid_MiniGameFactory::start(1);
    rt.dump();
    tapAt(rt, "buttonStart");
    auto& play = dynamic_cast<Ingame&>(*mg->state_ingame);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_water_splash2"), 1);
    // The first splash came in the Start tap's tick, so 124 updates pass without one and the
    // 125th, 5 seconds after the first, brings the next.
    rt.ticks(124);
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_water_splash2"), 0);
    rt.tick();
    EXPECT_EQ(countOf(rt.dump()["sounds"], "sfx_water_splash2"), 1);
    // Watched: she blows kisses on the set frames of her watched pose.
    until(rt, play, Phase::Watching);
    EXPECT_EQ(play.orla_currentAnimation, 4);
    until(rt, play, Phase::Away);
    // A second round shows that the pose is taken up again at a later arrival, not just at the
    // first.
    until(rt, play, Phase::Watching);
    EXPECT_EQ(play.orla_currentAnimation, 4);
    rt.dump();
    // 76 updates stay inside the 77-update watch, so she keeps the watched pose to the end of the
    // count.
    rt.ticks(76);
    // Any 77 frames of her 120-frame watched pose pass at least three of its kiss frames.
    EXPECT_GE(countOf(rt.dump()["sounds"], "sfx_kiss"), 3);
}

}  // namespace
