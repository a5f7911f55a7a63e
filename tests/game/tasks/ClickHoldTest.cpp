/*
 * Plays the click-and-hold task with the tables of Cinema 2 and Ice Skating, which share one class
 * but differ in timing, hit area and sounds. Each test builds a task, enters it, then drives it by
 * direct mouse calls and single updates and reads its fields. A hold raises object_step towards
 * 100, while supervisor_state runs through its cycle and ends the hold once the watcher looks.
 * Sounds are read since the last reading, so tests empty the list before the part they count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"
#include "game/TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_Tables.h"

namespace {

using Family = TarrowbyAndroid_TaskClickHoldFamily;

class ClickHold : public TaskWorld {
  protected:
    // The table alone decides which member is played. The caller owns the task and has to enter it
    // before pressing or updating.
    std::unique_ptr<Family> make(bool cinema) {
        return std::make_unique<Family>(host, cinema ? TarrowbyAndroid_Cinema2_Tables::clickHold
                                                     : TarrowbyAndroid_ICE_Tables::clickHold);
    }
    // A point on the drawn hands of each member (Orla's hand, in the art's own place).
    static plat::Point onHands(bool cinema) {
        return cinema ? plat::Point{160, 828} : plat::Point{250, 812};
    }
    static void press(Family& t, bool cinema) {
        // The press goes straight to the task and not through the runtime, so its effect can be
        // read without a tick.
        const plat::Point p = onHands(cinema);
        t.mouseDown(static_cast<int>(p.x), static_cast<int>(p.y));
    }
    nlohmann::json achievements() { return rt.dump()["stores"]["Achievements"]; }
};

TEST_F(ClickHold, TheWatcherCyclesOfBothMembers) {
    const struct {
        bool cinema;
        // The cycle is the sum of the spells: 49 + 33 + 26 + 25 = 133 for Cinema 2 and 25 + 8 + 50
        // + 5 + 38 = 126 for Ice Skating.
        int cycle;
        std::vector<std::pair<int, int>> spells;  // state, updates in it, from entry on
    } rows[] = {
        {true, 133, {{1, 49}, {2, 33}, {3, 26}, {0, 25}}},
        {false, 126, {{1, 25}, {2, 8}, {3, 50}, {4, 5}, {0, 38}}},
    };
    for (const auto& row : rows) {
        std::unique_ptr<Family> t = make(row.cinema);
        t->onEnter();
        EXPECT_EQ(t->supervisor_state, 1);
        EXPECT_EQ(t->supervisor->currentFrame(), 2);
        std::vector<std::pair<int, int>> seen;
        int state = t->supervisor_state, length = 0;
        for (int u = 0; u < row.cycle; ++u) {
            t->update();
            ++length;
            if (t->supervisor_state != state) {
                // The update that changes the state is counted to the spell it ends, so Cinema 2
                // leaves state 1 on its 49th update.
                seen.push_back({state, length});
                state = t->supervisor_state;
                length = 0;
            }
        }
        EXPECT_EQ(seen, row.spells) << (row.cinema ? "Cinema 2" : "Ice Skating");
        // One cycle on, the watcher stands where entry put him.
        EXPECT_EQ(t->supervisor_state, 1);
        EXPECT_EQ(t->supervisor->currentFrame(), 2);
        t->onExit();
    }
}

TEST_F(ClickHold, HoldingFromEntryIsCaughtWhenTheWatcherLooks) {
    const struct {
        bool cinema;
        // Cinema 2 gets 48 steps out of a first spell of 49 updates, but Ice Skating gets 25 out
        // of 25, so the two do not catch at the same point.
        int stepsBeforeCatch;
        int caughtFrame;
    } rows[] = {{true, 48, 51}, {false, 25, 17}};
    for (const auto& row : rows) {
        std::unique_ptr<Family> t = make(row.cinema);
        t->onEnter();
        sounds();
        press(*t, row.cinema);
        ASSERT_EQ(t->object_state, 1);
        EXPECT_EQ(t->object->currentFrame(), 2);
        int best = 0;
        while (t->object_state == 1) {
            t->update();
            // The catch takes steps away within an update, so the highest value has to be noted as
            // the hold goes on.
            best = std::max(best, t->object_step);
        }
        EXPECT_EQ(best, row.stepsBeforeCatch);
        // A catch costs 20 steps: 48 falls to 28 and 25 falls to 5.
        EXPECT_EQ(t->object_step, row.stepsBeforeCatch - 20);
        EXPECT_EQ(t->object->currentFrame(), 1);
        EXPECT_EQ(t->supervisor->currentFrame(), row.caughtFrame);
        // The bar has to run backwards to the lower value.
        EXPECT_EQ(t->workprogressbar.direction, -1);
        const std::vector<std::string> s = sounds();
        if (row.cinema) {
            EXPECT_EQ(std::count(s.begin(), s.end(), "sfx_whisper"), 1);
            // The whisper is a loop, so the catch has to stop it. The Ice Skating sounds are
            // single ones and are only counted.
            EXPECT_FALSE(t->sound_sfx_whisper.music.isPlaying);
        } else {
            EXPECT_EQ(std::count(s.begin(), s.end(), "sfx_kiss"), 1);
            EXPECT_EQ(std::count(s.begin(), s.end(), "sfx_giggle"), 1);
            EXPECT_TRUE(t->achievement_isEverCaught);
        }
        t->onExit();
    }
}

TEST_F(ClickHold, APressWhileTheWatcherLooksIsASetbackNeverBelowZero) {
    for (bool cinema : {true, false}) {
        std::unique_ptr<Family> t = make(cinema);
        t->onEnter();
        while (t->supervisor_state != 2) t->update();
        // State 2 is the one in which he looks. The press comes right as it starts, with no hold
        // before it.
        press(*t, cinema);
        EXPECT_EQ(t->object_state, 0);  // no hold starts
        EXPECT_EQ(t->object_step, 0);
        // Taking 20 from 0 steps stops at 0, and the bar's lowest frame is 1, not 0.
        EXPECT_EQ(t->workprogressbar.end, 1);  // the clamped target of 0 steps
        EXPECT_EQ(t->workprogressbar.direction, -1);
        EXPECT_FALSE(t->achievement_isEverCaught);  // a setback is no catch
        t->onExit();
    }
}

TEST_F(ClickHold, CinemaTestsTheDrawnHandsIceSkatingTheirBox) {
    std::unique_ptr<Family> cinema = make(true);
    // Both parts press inside the picture's box. Cinema 2 refuses a point where nothing is drawn,
    // Ice Skating takes even the corner of the box.
    cinema->onEnter();
    // Between the two hands: inside the picture's box, off its drawing.
    cinema->mouseDown(320, 690);
    EXPECT_EQ(cinema->object_state, 0);
    press(*cinema, true);
    EXPECT_EQ(cinema->object_state, 1);
    // A release anywhere ends the hold.
    cinema->mouseUp(5, 5);
    EXPECT_EQ(cinema->object_state, 0);
    EXPECT_EQ(cinema->object->currentFrame(), 1);

    std::unique_ptr<Family> ice = make(false);
    ice->onEnter();
    // The box is read from the object, so the two presses stay just inside and just outside its
    // left edge if the art moves.
    const plat::Rect box = ice->object->getBounds();
    ice->mouseDown(static_cast<int>(box.x) + 2, static_cast<int>(box.y) + 2);
    EXPECT_EQ(ice->object_state, 1);
    ice->mouseDown(static_cast<int>(box.x) - 3, static_cast<int>(box.y) + 2);
    EXPECT_EQ(ice->object_state, 1);  // a press beside it changes nothing
}

TEST_F(ClickHold, TheWhisperFollowsTheSoundSwitchAndNeverOutlivesTheHold) {
    std::unique_ptr<Family> t = make(true);
    t->onEnter();
    sounds();
    press(*t, true);
    EXPECT_EQ(started("sfx_whisper"), 1);
    EXPECT_TRUE(t->sound_sfx_whisper.music.isPlaying);
    EXPECT_TRUE(t->sound_sfx_whisper.music.isLooping);
    // Setting the flag does not reach a running loop; the task has to be told by sound_off or
    // sound_on as well.
    TarrowbyAndroid_Data::sound_isPlaying = false;
    t->sound_off();
    EXPECT_FALSE(t->sound_sfx_whisper.music.isPlaying);
    TarrowbyAndroid_Data::sound_isPlaying = true;
    t->sound_on();
    // The hold is still on, so the whisper starts anew and counts as a second start.
    EXPECT_EQ(started("sfx_whisper"), 1);
    EXPECT_TRUE(t->sound_sfx_whisper.music.isPlaying);
    t->mouseUp(0, 0);
    EXPECT_FALSE(t->sound_sfx_whisper.music.isPlaying);
    t->sound_on();  // not held: nothing starts
    EXPECT_EQ(started("sfx_whisper"), 0);
    // A press while the switch is off starts no whisper, not even later.
    TarrowbyAndroid_Data::sound_isPlaying = false;
    // The hold itself begins as usual, only without its sound. That is why sound_on further down
    // has something to start.
    press(*t, true);
    TarrowbyAndroid_Data::sound_isPlaying = true;
    // Ticks alone must not bring the whisper back, even with the flag on again.
    rt.ticks(2);
    EXPECT_EQ(started("sfx_whisper"), 0);
    t->sound_on();
    EXPECT_EQ(started("sfx_whisper"), 1);
    // Closing the task ends it.
    t->onExit();
    EXPECT_FALSE(t->sound_sfx_whisper.music.isPlaying);
}

TEST_F(ClickHold, FinishingUncaughtOnIceAwardsMeltingHeartsOnce) {
    // The second round finishes the same way on the same store, and the award must still read 1
    // and not 2.
    for (int round = 0; round < 2; ++round) {
        int calls = 0;
        onDone = [&] { ++calls; };
        std::unique_ptr<Family> t = make(false);
        t->onEnter();
        sounds();
        int kisses = 0;
        // Hold while he looks away, let go before he turns round.
        for (int guard = 0; guard < 2000 && !t->task_isDone; ++guard) {
            // State 2, where he looks, follows state 1, so the hold is given up part of the way
            // through state 1 and not at its end.
            const bool safe = t->supervisor_state == 0 ||
                              (t->supervisor_state == 1 && t->supervisor_counter > 80);
            // Press and release come only when the hold has to change, so one stretch of holding
            // is one press.
            if (safe && t->object_state == 0) press(*t, false);
            if (!safe && t->object_state == 1) t->mouseUp(0, 0);
            t->update();
            // Each reading empties the list, so adding them up counts every kiss once.
            kisses += started("sfx_kiss");
        }
        ASSERT_TRUE(t->task_isDone);
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(t->achievement_isEverCaught);
        EXPECT_FALSE(t->instruction.isAdded);
        EXPECT_EQ(t->object_step, 100);
        EXPECT_EQ(t->supervisor->currentFrame(), 1);
        // Even one unbroken hold of 100 steps would give four kisses at one in 25, and each new
        // press can only add to that.
        EXPECT_GE(kisses, 4);  // every press's first step, then every 25th
        const nlohmann::json a = achievements();
        EXPECT_EQ(a["value"][8], 1);
        // The bar fills on by 2 an update until it shows 100, the watcher stays put.
        for (int i = 0; i < 60; ++i) t->update();
        EXPECT_EQ(t->workprogressbar.mc->currentFrame(), 100);
        EXPECT_EQ(t->supervisor->currentFrame(), 1);
        t->onExit();
    }
}

TEST_F(ClickHold, ACatchForfeitsTheAwardForThatOpening) {
    std::unique_ptr<Family> t = make(false);
    t->onEnter();
    // Holding from entry without letting go is sure to end in a catch, after 25 steps.
    press(*t, false);
    while (t->object_state == 1) t->update();
    ASSERT_TRUE(t->achievement_isEverCaught);
    for (int guard = 0; guard < 3000 && !t->task_isDone; ++guard) {
        const bool safe =
            t->supervisor_state == 0 || (t->supervisor_state == 1 && t->supervisor_counter > 80);
        // From here on the play is the same careful one that earns the award elsewhere, so the
        // early catch alone makes the difference.
        if (safe && t->object_state == 0) press(*t, false);
        if (!safe && t->object_state == 1) t->mouseUp(0, 0);
        t->update();
    }
    ASSERT_TRUE(t->task_isDone);
    const nlohmann::json a = achievements();
    // A store without any award written may have no value list at all. That has to be asked first,
    // because indexing a constant object by a missing key is not allowed.
    EXPECT_TRUE(!a.contains("value") || a["value"][8] == 0);
}

}  // namespace
