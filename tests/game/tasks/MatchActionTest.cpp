/*
 * Plays the match-action task with two tables, one for Cinema 2 and one for Valentine's Day 2015.
 * A press on a tray tool sets tools_currentIndex, and a press on a target of that tool moves its
 * objects_state from 0 to 1; a used-up tool is hidden and deselected. The last match completes the
 * task and reports through onDone. Tests that build several tasks exit each one before making the
 * next on the same host.
 */
#include <gtest/gtest.h>

#include <memory>

#include "DragTestSteps.h"
#include "TaskWorld.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_Tables.h"

namespace {

using Family = TarrowbyAndroid_TaskMatchActionFamily;
using dragsteps::centre;

class MatchAction : public TaskWorld {
  protected:
    // The task comes back already entered, so callers press at once and need onEnter only after an
    // onExit.
    std::unique_ptr<Family> make(bool cinema) {
        auto t =
            std::make_unique<Family>(host, cinema ? TarrowbyAndroid_Cinema2_Tables::matchAction
                                                  : TarrowbyAndroid_VDay2015_Tables::matchAction);
        t->onEnter();
        return t;
    }
    static void press(Family& t, const plat::DisplayObject& o) {
        const auto p = centre(o);
        t.mouseDown(p.x, p.y);
    }
    // Every tool picked from the tray, then its targets, `gap` updates after each press.
    static void playThrough(Family& t, int gap) {
        // All targets of one tool are finished before the next pick, because a target reacts only
        // while its own tool is selected.
        for (int i = 0; i < Family::TOOL_NUMBER; ++i) {
            press(t, *t.tools_mc[static_cast<size_t>(i)]);
            // A gap of 0 runs no updates at all, which the award test relies on.
            for (int k = 0; k < gap; ++k) t.update();
            for (plat::Clip* target : t.objects_mc[static_cast<size_t>(i)]) {
                // The repeat tool's target is matched only after CLICKREPEAT_NUM taps; the others
                // take one.
                const int taps = i == t.table.clickRepeatTool ? t.table.CLICKREPEAT_NUM : 1;
                for (int n = 0; n < taps; ++n) {
                    press(t, *target);
                    for (int k = 0; k < gap; ++k) t.update();
                }
            }
        }
    }
};

TEST_F(MatchAction, EachMemberCompletesWithItsOwnPressOrder) {
    for (bool cinema : {false, true}) {
        SCOPED_TRACE(cinema ? "Cinema 2" : "Valentine's Day 2015");
        int calls = 0;
        onDone = [&] { ++calls; };
        auto t = make(cinema);
        // A press on a target with no tool selected does nothing.
        sounds();
        press(*t, *t->objects_mc[0][0]);
        EXPECT_EQ(t->objects_state[0][0], 0);
        EXPECT_TRUE(sounds().empty());
        // Picking tool 0 on its own: Valentine's Day 2015 does nothing more with that press.
        press(*t, *t->tools_mc[0]);
        EXPECT_EQ(t->tools_currentIndex, 0);
        EXPECT_EQ(t->tools_mc[0]->currentFrame(), 3);
        press(*t, *t->objects_mc[0][0]);
        EXPECT_EQ(t->objects_state[0][0], 1);
        // This match uses tool 0 up, so it leaves the tray and no tool is selected.
        EXPECT_FALSE(t->tools_mc[0]->visible);
        EXPECT_EQ(t->tools_currentIndex, -1);
        t->update();
        // Left halfway on purpose: the play-through needs every tool and target back at its start,
        // and the single call counted below shows that the broken-off round reported nothing.
        t->onExit();
        t->onEnter();
        playThrough(*t, 1);
        EXPECT_EQ(calls, 1);
        EXPECT_TRUE(t->task_isDone);
        EXPECT_TRUE(cleared());
        t->onExit();
    }
}

TEST_F(MatchAction, ASelectingPressAlsoMatchesInCinema2ButNotInValentinesDay2015) {
    for (bool cinema : {false, true}) {
        auto t = make(cinema);
        // Tool 0's tray place is moved onto its target, so one press finds both.
        press(*t, *t->tools_mc[2]);
        t->tools_mc[0]->x = centre(*t->objects_mc[0][0]).x;
        t->tools_mc[0]->y = centre(*t->objects_mc[0][0]).y;
        // Tool 2 is in hand, so the press has to switch to tool 0 before it can match. Cinema 2
        // goes on to try the targets with the new tool, while the other member stops at the
        // selection.
        press(*t, *t->objects_mc[0][0]);
        EXPECT_EQ(t->tools_currentIndex, cinema ? -1 : 0);
        EXPECT_EQ(t->objects_state[0][0], cinema ? 1 : 0);
        t->onExit();
    }
}

TEST_F(MatchAction, Award5NeedsTheLastPressWithin174Updates) {
    for (const int updates : {174, 175}) {
        SCOPED_TRACE(updates);
        // The award is static, so one won in the 174 round would still be set in the 175 round.
        TarrowbyAndroid_Data::achievement_value[5] = 0;
        auto t = make(false);
        // 14 presses; the updates before the completing press add up to `updates`.
        for (int k = 0; k < updates; ++k) t->update();
        // With gap 0 no time passes between presses, so the completing press comes after exactly
        // 174 or 175 updates.
        playThrough(*t, 0);
        EXPECT_TRUE(t->task_isDone);
        EXPECT_EQ(TarrowbyAndroid_Data::achievement_value[5], updates == 174 ? 1 : 0);
        t->onExit();
    }
}

TEST_F(MatchAction, Cinema2sMiddleToolTakesEightTapsWithItsBarEffectsAndSweeps) {
    auto t = make(true);
    plat::Clip& mess = *t->objects_mc[1][0];
    press(*t, *t->tools_mc[1]);
    // The share of eight taps in percent, rounded down: 3 * 100 / 8 = 37 and 5 * 100 / 8 = 62.
    const int bars[] = {12, 25, 37, 50, 62, 75, 87, 100};
    for (int n = 0; n < 8; ++n) {
        // Emptied before every tap, so each one has to start its own sweep.
        sounds();
        press(*t, mess);
        EXPECT_EQ(started("sfx_sweeping"), 1);
        EXPECT_EQ(t->objects_clickrepeat_workprogressbar_end, bars[n]);
        EXPECT_EQ(t->objects_clickrepeat_counter, n + 1);
        // Until the eighth tap the target stays unmatched and the tool stays in use.
        if (n < 7) {
            EXPECT_EQ(t->objects_state[1][0], 0);
            EXPECT_EQ(t->tools_mc[1]->currentFrame(), 4);
        }
        // Four counted taps take the hint away.
        if (n == 3) {
            EXPECT_FALSE(t->instruction.isAdded);
        }
    }
    EXPECT_EQ(t->objects_state[1][0], 1);
    EXPECT_FALSE(t->tools_mc[1]->visible);
    // One effect per tap; with no update between the taps, none has ended yet.
    EXPECT_EQ(t->effects.mc.size(), 8u);
    // State 1 means matched but still playing. These updates let the bar fill, the effects end and
    // the mess reach its last frame, where the state becomes 2.
    for (int i = 0; i < 40; ++i) t->update();
    EXPECT_TRUE(t->objects_clickrepeat_workprogressbar_isDone);
    EXPECT_EQ(mess.currentFrame(), mess.totalFrames());
    EXPECT_EQ(t->objects_state[1][0], 2);
    EXPECT_TRUE(t->effects.mc.empty());
}

}  // namespace
