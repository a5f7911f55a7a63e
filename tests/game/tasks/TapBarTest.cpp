/*
 * Drives the tapping task with a progress bar by calling its press and update handlers directly. A
 * hit moves the pointer, adds an effect and raises the bar's target at once, while the bar itself
 * catches up in later updates. Completion is reported from within the last press, before the bar
 * is full, so the tests look at the task both inside the callback and after further updates.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_Tables.h"

namespace {

using Bar = TarrowbyAndroid_VDay2014_TaskClickRepeatBar;

class TapBar : public TaskWorld {
  protected:
    std::unique_ptr<Bar> make() {
        return std::make_unique<Bar>(host, TarrowbyAndroid_VDay2014_Tables::clickRepeatBar);
    }
    static plat::Point centre(const Bar& t) {
        const plat::Rect b = t.objectpart_mc[0]->getBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // dx shifts the press sideways from the centre, so a test can tell a pointer that follows the
    // press from one that snaps to the object.
    static void hit(Bar& t, int dx = 0) {
        const plat::Point c = centre(t);
        t.mouseDown(static_cast<int>(c.x) + dx, static_cast<int>(c.y));
    }
    static int barFrame(const Bar& t) { return t.workprogressbar_mc[0]->currentFrame(); }
};

TEST_F(TapBar, AMissSendsThePointerHomeAndChangesNothingElse) {
    std::unique_ptr<Bar> t = make();
    t->onEnter();
    hit(*t);
    EXPECT_EQ(t->pointer->x, static_cast<int>(centre(*t).x));
    sounds();
    // Five units past the right edge, so the press falls outside the object.
    const plat::Rect b = t->objectpart_mc[0]->getBounds();
    t->mouseDown(static_cast<int>(b.right()) + 5, static_cast<int>(b.y));
    EXPECT_EQ(t->pointer->x, 520);
    EXPECT_EQ(t->pointer->y, 760);
    // These values come from the one hit before: 20 hits are needed, so 19 remain and the target
    // is 100 / 20 = 5.
    EXPECT_EQ(t->objectpart_data[0].numCurrent, 19);
    EXPECT_EQ(t->workprogressbar_end[0], 5);
    EXPECT_EQ(t->effects.mc.size(), 1u);
    EXPECT_EQ(t->instruction.counter, 2);
    EXPECT_EQ(started("sfx_sweeping"), 0);
}

TEST_F(TapBar, TheBarFollowsItsTargetThreeFramesAnUpdateAndTheHintGoesWithTheThirdHit) {
    std::unique_ptr<Bar> t = make();
    t->onEnter();
    EXPECT_EQ(barFrame(*t), 1);
    hit(*t);
    t->update();
    EXPECT_EQ(barFrame(*t), 3);
    t->update();
    EXPECT_EQ(barFrame(*t), 5);
    t->update();
    EXPECT_EQ(barFrame(*t), 5);  // never past the target
    hit(*t, 4);
    EXPECT_TRUE(t->instruction.isAdded);
    hit(*t, -4);
    EXPECT_FALSE(t->instruction.isAdded);
    EXPECT_EQ(t->workprogressbar_end[0], 15);
    EXPECT_EQ(t->pointer->x, static_cast<int>(centre(*t).x) - 4);
    // Three hits set the target to 15, so the bar climbs from 5 by threes and the step from 14 is
    // cut short.
    for (int expected : {8, 11, 14, 15, 15}) {
        t->update();
        EXPECT_EQ(barFrame(*t), expected);
    }
    EXPECT_EQ(started("sfx_sweeping"), 3);
}

TEST_F(TapBar, TheTwentiethHitCompletesInThePressThenTheBarFillsAndTheObjectPlaysOut) {
    int calls = 0;
    Bar* self = nullptr;
    onDone = [&] {
        ++calls;
        EXPECT_TRUE(self->task_isDone);
        EXPECT_TRUE(cleared());
        EXPECT_FALSE(self->displayContainer.contains(self->pointer.get()));
    };
    std::unique_ptr<Bar> t = make();
    self = t.get();
    t->onEnter();
    // No update runs between the hits, so all their effects are still present when counted below.
    for (int i = 0; i < 19; ++i) hit(*t);
    EXPECT_EQ(calls, 0);
    hit(*t);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t->workprogressbar_end[0], 100);
    hit(*t);  // done: nothing more
    EXPECT_EQ(t->effects.mc.size(), 20u);
    // At three frames an update the bar needs 34 updates to reach 100; 40 leaves a margin.
    for (int i = 0; i < 40; ++i) t->update();
    EXPECT_EQ(barFrame(*t), 100);
    EXPECT_EQ(t->objectpart_mc[0]->currentFrame(), t->objectpart_mc[0]->totalFrames());
    EXPECT_EQ(t->objectpart_data[0].state, TaskClickRepeat_Data::STATE_FINISHED);
    EXPECT_TRUE(t->effects.mc.empty());

    t->onExit();
    t->onEnter();
    EXPECT_EQ(t->objectpart_mc[0]->currentFrame(), 1);
    EXPECT_EQ(barFrame(*t), 1);
    EXPECT_EQ(t->pointer->x, 520);
    EXPECT_EQ(t->pointer->y, 760);
    EXPECT_TRUE(t->displayContainer.contains(t->pointer.get()));
    EXPECT_EQ(t->instruction.counter, 3);
    // Pointer, then the hint, on top.
    EXPECT_EQ(t->displayContainer.getChildIndex(t->instruction.mc.get()),
              t->displayContainer.numChildren() - 1);
    // The order matters after a reopening, because the pointer was taken out on completion and has
    // to go back beneath the hint.
    EXPECT_EQ(t->displayContainer.getChildIndex(t->pointer.get()),
              t->displayContainer.numChildren() - 2);
}

}  // namespace
