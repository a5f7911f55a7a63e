/*
 * Runs the left-right task family from four tables and checks how many releases and updates each
 * one needs, then the hint, the kiss and the closing frames. A release on a button enters through
 * mouseUp; a counted one adds 200 to counter, and each update spends 40 of that as the bar fills.
 * The finish sets task_isDone and reports through onDone. A task is entered before it gets
 * releases, and entering again resets it. The award counts in Data are static and carry over from
 * one task to the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_Tables.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"
#include "game/TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_Tables.h"

namespace {

using Family = TarrowbyAndroid_TaskLeftRightFamily;
using Data = TarrowbyAndroid_Data;

class LeftRight : public TaskWorld {
  protected:
    // Aims at the middle of the button's bounds and sends only mouseUp: a release counts without a
    // press before it.
    static void release(Family& t, const plat::Clip& button) {
        const plat::Rect b = button.getBounds();
        t.mouseUp(static_cast<int>(b.x + b.width / 2), static_cast<int>(b.y + b.height / 2));
    }
    static void left(Family& t) { release(t, *t.input.buttonLeft); }
    static void right(Family& t) { release(t, *t.input.buttonRight); }
};

TEST_F(LeftRight, EveryMemberFinishesOnItsOwnCountOfReleasesAndWorkUpdates) {
    const struct {
        const Family::Table& table;
        int releases;
        // Five updates spend one release, so 21 releases with 102 work updates means 20 * 5 + 2,
        // and 16 with 78 means 15 * 5 + 3.
        int workUpdates;
        // A lower bound on the clip's length for every row, but the exact closing frame for the
        // two members that do not play on: 2 and 91.
        int lastFrameAtLeast;
    } rows[] = {
        {TarrowbyAndroid_CS_Tables::leftRightOnce, 21, 102, 77},
        {TarrowbyAndroid_VDay2014_Tables::leftRight, 21, 102, 2},
        {TarrowbyAndroid_ICE_Tables::arrowOrderRepeat, 31, 151, 91},
        {TarrowbyAndroid_Cinema2_Tables::leftRightOnce, 16, 78, 172},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.table.className);
        int calls = 0;
        onDone = [&] { ++calls; };
        Family t(host, row.table);
        EXPECT_GE(t.object->totalFrames(), row.lastFrameAtLeast);
        EXPECT_EQ(t.workprogressbar.mc->totalFrames(), 100);
        t.onEnter();

        // The hold-off: the same side counts again only after 25 updates without a release.
        left(t);
        EXPECT_EQ(t.counter, 200);
        for (int i = 0; i < 24; ++i) t.update();
        left(t);  // not counted, and it restarts the hold-off
        for (int i = 0; i < 24; ++i) t.update();
        left(t);
        // 48 updates have passed since the counted release, but the uncounted one after 24
        // restarted the wait, so this one fails too.
        EXPECT_EQ(t.counter, 0);
        for (int i = 0; i < 25; ++i) t.update();
        left(t);
        EXPECT_EQ(t.counter, 200);

        // From a fresh entry: alternate releases, each spent before the next.
        t.onEnter();
        EXPECT_EQ(t.workprogressbar.mc->currentFrame(), 1);
        // The last release before this entry was also a left, so a total that fits the table shows
        // that entering forgets the side.
        int released = 0;
        int worked = 0;
        // The limit of 100 makes a task that never finishes fail the counts below instead of
        // hanging the test.
        while (!t.task_isDone && released < 100) {
            (released % 2 == 0 ? left : right)(t);
            ++released;
            for (int i = 0; i < 5 && !t.task_isDone; ++i) {
                // Sampled before update(), which spends the counter: the update that takes it from
                // 40 to 0 is still a work update.
                if (t.counter > 0) ++worked;
                t.update();
            }
        }
        EXPECT_EQ(released, row.releases);
        EXPECT_EQ(worked, row.workUpdates);
        // Counting began before the hold-off steps, so 1 also shows that neither they nor the
        // second entry reported a finish.
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(cleared());
        // After the finish releases are ignored and the bar climbs on to 100.
        const int left_over = t.counter;
        left(t);
        right(t);
        EXPECT_EQ(t.counter, left_over);
        for (int i = 0; i < 60; ++i) t.update();
        EXPECT_EQ(t.workprogressbar.mc->currentFrame(), 100);
        // Play-on members end on their last frame, the kiss keeps its pose, the skater stays.
        EXPECT_EQ(t.object->currentFrame(), row.table.finish == Family::Finish::PlayOn
                                                ? t.object->totalFrames()
                                                : row.lastFrameAtLeast);
        t.onExit();
        EXPECT_FALSE(cleared());
    }
}

TEST_F(LeftRight, OnlyCountedReleasesLowerTheHintAndAMissChangesNothing) {
    Family t(host, TarrowbyAndroid_CS_Tables::leftRightOnce);
    t.onEnter();
    left(t);
    t.input.counter = 0;
    t.mouseUp(320, 300);  // on neither button: the hold-off stays as it was
    EXPECT_EQ(t.input.counter, 0);
    EXPECT_EQ(t.input.last, 37);
    left(t);  // repeated side: no count
    // The hint starts at 6 and has lost one, for the first left alone.
    EXPECT_EQ(t.instruction.counter, 5);
    // Two releases between updates both count: 400 ms of work.
    right(t);
    left(t);
    // The first left's 200 is still unspent, because no update has run.
    EXPECT_EQ(t.counter, 600);
    // These are the fourth to sixth counted releases; they take the hint's counter from 3 to 0,
    // which removes it.
    right(t);
    left(t);
    right(t);
    EXPECT_FALSE(t.instruction.isAdded);
    t.onEnter();
    EXPECT_TRUE(t.instruction.isAdded);
    EXPECT_EQ(t.instruction.counter, 6);
}

TEST_F(LeftRight, KissingHoldsThePoseWhileWorkLastsAndCountsTheAwardPerFinish) {
    Family t(host, TarrowbyAndroid_VDay2014_Tables::leftRight);
    // The count may not start at 0, so the expectations build on the value found here.
    const int before = Data::achievement_counter[13];
    t.onEnter();
    left(t);
    EXPECT_EQ(t.object->currentFrame(), 2);
    EXPECT_EQ(started("sfx_kiss"), 1);
    for (int i = 0; i < 4; ++i) t.update();
    EXPECT_EQ(t.object->currentFrame(), 2);
    t.update();  // the last of the work is spent: back to idle
    EXPECT_EQ(t.object->currentFrame(), 1);

    // Fed without a break, the kiss repeats every 19 work updates; releases do not restart it.
    EXPECT_EQ(t.sound_counter, 550);
    // Four releases give 800, enough for 20 updates, so the work cannot run out in the 14 that
    // follow.
    for (int i = 0; i < 4; ++i) (i % 2 == 0 ? right : left)(t);
    for (int i = 0; i < 13; ++i) t.update();
    // 550 - 13 * 40 = 30. The next update would go below zero, so the timer starts again at 750
    // and drops the remainder.
    EXPECT_EQ(t.sound_counter, 30);
    t.update();
    EXPECT_EQ(t.sound_counter, 750);

    // The count stops at 5 and the award is set there, so five finishes are enough from any start;
    // with before at 2, the third one reaches it.
    for (int finish = 0; finish < 5 && Data::achievement_value[13] == 0; ++finish) {
        t.onEnter();
        int n = 0;
        while (!t.task_isDone) {
            (n++ % 2 == 0 ? left : right)(t);
            for (int i = 0; i < 5 && !t.task_isDone; ++i) t.update();
        }
        // The finishing update keeps the kiss.
        EXPECT_EQ(t.object->currentFrame(), 2);
        EXPECT_EQ(Data::achievement_counter[13], std::min(before + finish + 1, 5));
    }
    EXPECT_EQ(Data::achievement_value[13], 1);
}

TEST_F(LeftRight, PlayOnRunsToTheLastFrameWithTheFinishingSound) {
    const struct {
        const Family::Table& table;
        const char* sound;
    } rows[] = {
        {TarrowbyAndroid_CS_Tables::leftRightOnce, "sfx_escape"},
        {TarrowbyAndroid_Cinema2_Tables::leftRightOnce, "sfx_explosion"},
    };
    for (const auto& row : rows) {
        Family t(host, row.table);
        t.onEnter();
        // Empties the record of started sounds, so the count below leaves out whatever the entry
        // played.
        sounds();
        int n = 0;
        while (!t.task_isDone) {
            (n++ % 2 == 0 ? left : right)(t);
            for (int i = 0; i < 5 && !t.task_isDone; ++i) t.update();
        }
        // State 1 is the play-on: the task is already done, yet each update still moves the clip
        // by one frame.
        EXPECT_EQ(t.ingamestate, 1);
        EXPECT_EQ(started(row.sound), 1);
        const int shown = t.object->currentFrame();
        t.update();
        EXPECT_EQ(t.object->currentFrame(), shown + 1);
        // 40 updates cover what is left of either clip, and the clip has to stop at its last frame
        // by itself.
        for (int i = 0; i < 40; ++i) t.update();
        EXPECT_EQ(t.object->currentFrame(), t.object->totalFrames());
    }
}

}  // namespace
