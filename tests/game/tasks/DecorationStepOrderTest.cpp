#include <gtest/gtest.h>

#include <memory>

#include "DragTestSteps.h"
#include "TaskWorld.h"
#include "game/TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_Tables.h"

namespace {

using Family = TarrowbyAndroid_TaskDecorationStepOrderFamily;
using dragsteps::centre;

class DecorationStepOrder : public TaskWorld {
  protected:
    std::unique_ptr<Family> make(bool ice) {
        auto t = std::make_unique<Family>(
            host, ice ? TarrowbyAndroid_ICE_Tables::decorationStepOrder
                      : TarrowbyAndroid_VDay2015_Tables::decorationStepOrder);
        t->onEnter();
        return t;
    }
    // Picks the offered item up and moves it inside the box onto the goal (not yet released).
    static void carryToGoal(Family& t) {
        const auto item = centre(*t.objects_detect);
        const auto goal = centre(*t.goal_detect);
        t.mouseMove(item.x, item.y);
        t.mouseDown(item.x, item.y);
        t.mouseMove(goal.x, goal.y);
    }
};

TEST_F(DecorationStepOrder, EachDropPlaysItsSegmentForItsUpdatesThenTheLastCompletes) {
    const struct {
        bool ice;
        std::vector<int> updates;
        int finalFrame;
    } members[] = {
        {false, {14, 18, 14, 15, 16, 60}, 150},
        {true, {76, 45, 14}, 142},
    };
    for (const auto& m : members) {
        SCOPED_TRACE(m.ice ? "Ice Skating" : "Valentine's Day 2015");
        int calls = 0;
        onDone = [&] { ++calls; };
        auto t = make(m.ice);
        for (size_t k = 0; k < m.updates.size(); ++k) {
            carryToGoal(*t);
            EXPECT_EQ(t->goal_detect->currentFrame(), 2);
            sounds();
            t->mouseUp(0, 0);  // the release point is not tested
            EXPECT_EQ(started("sfx_pop"), 1);
            EXPECT_EQ(t->ingamestate, 1);
            int n = 0;
            while (t->ingamestate == 1 && n < 200) {
                t->update();
                ++n;
            }
            EXPECT_EQ(n, m.updates[k]) << "step " << k;
            EXPECT_EQ(t->animation->currentFrame(), t->table.animation_frame[k] + 1);
        }
        EXPECT_EQ(t->animation->currentFrame(), m.finalFrame);
        EXPECT_TRUE(t->task_isDone);
        EXPECT_TRUE(cleared());
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(t->instruction.isAdded);
        t->onExit();
        EXPECT_FALSE(cleared());
    }
}

TEST_F(DecorationStepOrder, TheHoverOfTheLastMoveDecidesAndLeavingTheBoxDropsTheItem) {
    auto t = make(false);
    const auto item = centre(*t->objects_detect);
    const auto goal = centre(*t->goal_detect);
    // Picked up and let go without a move: back in the tray, the click sounded, no pop.
    t->mouseDown(item.x, item.y);
    EXPECT_EQ(started("sfx_click"), 1);
    t->mouseUp(goal.x, goal.y);
    EXPECT_EQ(t->objects_detect->currentFrame(), 1);
    EXPECT_TRUE(t->objects_container.contains(t->objects_detect));
    EXPECT_EQ(started("sfx_pop"), 0);
    EXPECT_EQ(t->ingamestate, 0);
    // A move over the goal, then out of the box: dropped at once; the release does nothing.
    carryToGoal(*t);
    EXPECT_TRUE(t->goal_detectIsHover);
    t->mouseMove(320, 900);
    EXPECT_EQ(t->drag.current, nullptr);
    EXPECT_EQ(t->goal_detect->currentFrame(), 1);
    t->mouseUp(goal.x, goal.y);
    EXPECT_EQ(t->ingamestate, 0);
    // Without an earlier move inside the box, moves outside it keep the item held.
    t->onExit();
    t->onEnter();
    t->mouseDown(item.x, item.y);
    t->mouseMove(320, 900);
    EXPECT_NE(t->drag.current, nullptr);
    EXPECT_EQ(t->drag.current->x, 320);
    // Closing while holding leaves no stray item: the next opening starts afresh.
    t->onExit();
    EXPECT_FALSE(t->displayContainer.contains(t->objects_mc[0].get()));
    t->onEnter();
    EXPECT_EQ(t->step, 0);
    EXPECT_EQ(t->objects_detect, t->objects_mc[0].get());
    EXPECT_EQ(t->instruction.mc->currentFrame(), 1);
    EXPECT_TRUE(t->instruction.mc->visible);
}

TEST_F(DecorationStepOrder, ThePourLoopsOnlyInsideItsSpanAndFollowsTheSoundSwitch) {
    auto t = make(true);
    carryToGoal(*t);
    t->mouseUp(0, 0);  // frame 2
    auto pouring = [&] {
        return t->sound_sfx_water_poured && t->sound_sfx_water_poured->isPlaying;
    };
    for (int i = 0; i < 13; ++i) t->update();  // frame 15
    EXPECT_FALSE(pouring());
    t->update();  // frame 16: 560 ms after the drop
    EXPECT_TRUE(pouring());
    t->sound_off();
    EXPECT_FALSE(pouring());
    t->sound_on();
    EXPECT_TRUE(pouring());
    for (int i = 0; i < 48; ++i) t->update();  // frame 64
    EXPECT_EQ(t->animation->currentFrame(), 64);
    EXPECT_FALSE(pouring());
    t->sound_on();  // outside the span the switch starts nothing
    EXPECT_FALSE(pouring());
    // Closing mid-pour silences it.
    t->onExit();
    t->onEnter();
    carryToGoal(*t);
    t->mouseUp(0, 0);
    for (int i = 0; i < 20; ++i) t->update();
    EXPECT_TRUE(pouring());
    t->onExit();
    EXPECT_FALSE(pouring());
}

}  // namespace
