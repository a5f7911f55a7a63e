#include <gtest/gtest.h>

#include <memory>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_Tables.h"

namespace {

using Task = TarrowbyAndroid_VDay2015_TaskClickTrace;

class ClickTrace : public TaskWorld {
  protected:
    static plat::Point centre(const plat::DisplayObject& o) {
        const plat::Rect b = o.getBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    static void pressPetal(Task& t, int i) {
        const plat::Point c = centre(*t.object_hitMc[static_cast<size_t>(i)]);
        t.mouseDown(static_cast<int>(c.x), static_cast<int>(c.y));
    }
    static void moveTo(Task& t, int petal, int point) {
        const plat::Point c =
            centre(*t.object_traceMc[static_cast<size_t>(petal)][static_cast<size_t>(point)]);
        t.mouseMove(static_cast<int>(c.x), static_cast<int>(c.y));
    }
    // Press, both points in order, then the 13 updates of the pull.
    static void pullPetal(Task& t, int i) {
        pressPetal(t, i);
        moveTo(t, i, 0);
        moveTo(t, i, 1);
        for (int u = 0; u < 13; ++u) t.update();
    }
    nlohmann::json achievements() { return rt.dump()["stores"]["Achievements"]; }
};

TEST_F(ClickTrace, TracePointsAreHiddenYetTested) {
    Task t(host);
    for (const auto& points : t.object_traceMc)
        for (const plat::Clip* p : points) EXPECT_EQ(p->alpha, 0);
    t.onEnter();
    pressPetal(t, 3);
    EXPECT_EQ(t.object_currentIndex, 3);
    EXPECT_EQ(t.object_mc[3]->currentFrame(), 2);
    moveTo(t, 3, 0);
    EXPECT_EQ(t.object_currentStep, 1);
}

TEST_F(ClickTrace, PointsCountInOrderOnePerMoveAndTheReleaseBeforeTheSecondStartsAfresh) {
    Task t(host);
    t.onEnter();
    pressPetal(t, 0);
    moveTo(t, 0, 1);  // point 1 before point 0 counts for nothing
    EXPECT_EQ(t.object_currentStep, 0);
    moveTo(t, 0, 0);
    moveTo(t, 0, 0);  // the next point is 1 now
    EXPECT_EQ(t.object_currentStep, 1);
    // Held without dragging, the petal rises to frame 20 and stays.
    for (int u = 0; u < 30; ++u) t.update();
    EXPECT_EQ(t.object_mc[0]->currentFrame(), 20);
    t.mouseUp(0, 0);
    EXPECT_EQ(t.object_mc[0]->currentFrame(), 1);
    EXPECT_EQ(t.object_currentIndex, -1);
    // The next press must pass point 0 again.
    pressPetal(t, 0);
    EXPECT_EQ(t.object_currentStep, 0);
    moveTo(t, 0, 1);
    EXPECT_EQ(t.ingamestate, 0);
    moveTo(t, 0, 0);
    moveTo(t, 0, 1);
    EXPECT_EQ(t.ingamestate, 1);
    EXPECT_EQ(t.object_mc[0]->currentFrame(), 21);
    // During the pull presses and releases are ignored.
    pressPetal(t, 4);
    t.mouseUp(0, 0);
    EXPECT_EQ(t.object_currentIndex, 0);
    EXPECT_EQ(t.object_mc[4]->currentFrame(), 1);
}

TEST_F(ClickTrace, EightPullsCompleteWithPopsEffectHalvesAndTheInstructionGoneAtTheThird) {
    int calls = 0;
    onDone = [&] { ++calls; };
    Task t(host);
    t.onEnter();
    EXPECT_EQ(t.effect->currentFrame(), 32);
    t.update();
    EXPECT_EQ(t.effect->currentFrame(), 1);  // back to rest with nothing pulled
    sounds();
    for (int i = 0; i < 8; ++i) {
        pressPetal(t, i);
        moveTo(t, i, 0);
        moveTo(t, i, 1);
        EXPECT_EQ(t.effect->currentFrame(), i % 2 == 0 ? 32 : 1);
        for (int u = 0; u < 12; ++u) t.update();
        EXPECT_EQ(t.object_doneTotal, i);
        t.update();  // the 13th: the pop
        EXPECT_EQ(t.object_doneTotal, i + 1);
        EXPECT_EQ(started("sfx_pop"), 1);
        rt.ticks(20);  // a held sound: the next pop needs this one ended
        EXPECT_EQ(t.object_mc[static_cast<size_t>(i)]->currentFrame(), 34);
        EXPECT_EQ(t.instruction.isAdded, i < 2);
        if (i < 7) {
            EXPECT_EQ(calls, 0);
            // The effect plays out its half: 17 more updates, then rest.
            for (int u = 0; u < 17; ++u) t.update();
            EXPECT_EQ(t.effect->currentFrame(), i % 2 == 0 ? 62 : 31);
            t.update();
            EXPECT_EQ(t.effect->currentFrame(), 1);
        }
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t.task_isDone);
    EXPECT_TRUE(cleared());
    // Done: the effect still plays out, input does nothing.
    t.update();
    EXPECT_EQ(t.effect->currentFrame(), 15);
    pressPetal(t, 0);
    EXPECT_EQ(t.object_currentIndex, -1);
    // The next opening brings a whole flower.
    t.onExit();
    t.onEnter();
    EXPECT_EQ(t.object_mc[0]->currentFrame(), 1);
    EXPECT_EQ(t.object_doneTotal, 0);
}

TEST_F(ClickTrace, PullsCountTowardThatsAmoreAtTheTraceAcrossOpenings) {
    Task t(host);
    t.onEnter();
    pullPetal(t, 0);
    EXPECT_EQ(achievements()["counter"][7], 1);
    // A pulled petal holds nothing; the counter rises at the trace, not at the pop.
    pressPetal(t, 0);
    EXPECT_EQ(t.object_currentIndex, -1);
    pressPetal(t, 1);
    moveTo(t, 1, 0);
    moveTo(t, 1, 1);
    EXPECT_EQ(achievements()["counter"][7], 2);
    t.onExit();  // closed mid-pull: the count stays
    for (int opening = 0; opening < 2; ++opening) {
        t.onEnter();
        for (int i = 0; i < 8 && achievements()["counter"][7] < 15; ++i) pullPetal(t, i);
        t.onExit();
    }
    nlohmann::json a = achievements();
    EXPECT_EQ(a["counter"][7], 15);
    EXPECT_EQ(a["value"][7], 1);
    EXPECT_EQ(TarrowbyAndroid_Data::achievement_text[7].title, "That\u2019s Amore");
    // Pulls after the award change nothing in the store.
    t.onEnter();
    pullPetal(t, 0);
    EXPECT_EQ(achievements(), a);
}

}  // namespace
