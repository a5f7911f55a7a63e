/*
 * Presses on and beside the spots of a picture, then runs updates and reads back spot states,
 * counter, hint and sounds. A press takes a spot from state 0 to 1 and its clip to frame 2;
 * updates play the clip to its last frame, where the state becomes 2 and the counter falls. When
 * all five have ended, the task completes. The helper builds the task closed, so onEnter has to
 * come before the first press.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"
#include "platform/display/TextField.h"

namespace {

using Difference = TarrowbyAndroid_Cinema2_TaskDifference;

class SpotTheDifference : public TaskWorld {
  protected:
    std::unique_ptr<Difference> make() {
        return std::make_unique<Difference>(host, TarrowbyAndroid_Cinema2_Tables::difference);
    }
    // Aims at the clip's own x and y, not the middle of its bounds, so that point has to lie on
    // the drawn shape.
    static void press(Difference& t, int spot, int dx = 0, int dy = 0) {
        const plat::Clip& s = *t.objectpart_partsmc[static_cast<size_t>(spot)];
        t.mouseDown(static_cast<int>(s.x) + dx, static_cast<int>(s.y) + dy);
    }
    static std::string count(Difference& t) { return t.list->childText("numText")->text(); }
    // The press itself already shows frame 2, so a clip of 12 frames needs 10 updates to reach its
    // last one.
    static int updatesToMark(Difference& t, int spot) {
        return t.objectpart_partsmc[static_cast<size_t>(spot)]->totalFrames() - 2;
    }
};

TEST_F(SpotTheDifference, APressInsideTheBoxButOffTheDrawnShapeMarksNothing) {
    std::unique_ptr<Difference> t = make();
    t->onEnter();
    const plat::Rect box = t->objectpart_partsmc[0]->getBounds();
    // The box's corner, well off the spot's round shape.
    t->mouseDown(static_cast<int>(box.x) + 3, static_cast<int>(box.y) + 3);
    EXPECT_EQ(t->objectpart_state[0], 0);
    EXPECT_TRUE(t->instruction.isAdded);
    EXPECT_EQ(started("sfx_pop"), 0);
    press(*t, 0);
    EXPECT_EQ(t->objectpart_state[0], 1);
    EXPECT_EQ(t->objectpart_partsmc[0]->currentFrame(), 2);
    EXPECT_FALSE(t->instruction.isAdded);  // gone with the first spot
    // A spot that is marking takes no second mark.
    press(*t, 0);
    EXPECT_EQ(started("sfx_pop"), 1);
    EXPECT_EQ(t->objectpart_partsmc[0]->currentFrame(), 2);
}

TEST_F(SpotTheDifference, OnePressOverTwoSpotsMarksBothAndTheyCountTogetherWhenTheyEnd) {
    std::unique_ptr<Difference> t = make();
    t->onEnter();
    plat::Clip& a = *t->objectpart_partsmc[1];
    plat::Clip& b = *t->objectpart_partsmc[3];
    // Spot 3 now stands 30 to the right of spot 1, and the press lands 15 to the right, midway, so
    // it falls on both shapes.
    b.x = a.x + 30;
    b.y = a.y;
    press(*t, 1, 15);
    EXPECT_EQ(t->objectpart_state[1], 1);
    EXPECT_EQ(t->objectpart_state[3], 1);
    EXPECT_EQ(started("sfx_pop"), 2);
    const int steps = updatesToMark(*t, 1);
    ASSERT_GT(steps, 0);
    // Stops one update short of the end. Both spots finish in the next one, so the counter goes
    // from 5 straight to 3.
    for (int i = 0; i < steps - 1; ++i) t->update();
    EXPECT_EQ(count(*t), "5");  // the count falls when the marking ends, not at the press
    t->update();
    EXPECT_EQ(t->objectpart_state[1], 2);
    EXPECT_EQ(t->objectpart_state[3], 2);
    EXPECT_EQ(t->objectpart_doneTotal, 2);
    EXPECT_EQ(count(*t), "3");
}

TEST_F(SpotTheDifference, TheLastMarkingToEndCompletesOnceAndReopeningShowsAllFiveAgain) {
    int calls = 0;
    onDone = [&] { ++calls; };
    std::unique_ptr<Difference> t = make();
    t->onEnter();
    // No update runs between the presses, so the five markings play side by side. The 40 updates
    // outlast them, and the surplus ones show that completion is reported once.
    for (int s = 0; s < 5; ++s) press(*t, s);
    for (int i = 0; i < 40; ++i) t->update();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t->task_isDone);
    EXPECT_TRUE(cleared());
    EXPECT_EQ(t->list->currentFrame(), 2);
    EXPECT_EQ(count(*t), "");
    for (int s = 0; s < 5; ++s)
        EXPECT_EQ(t->objectpart_partsmc[static_cast<size_t>(s)]->currentFrame(),
                  t->objectpart_partsmc[static_cast<size_t>(s)]->totalFrames());

    t->onExit();
    EXPECT_FALSE(cleared());
    t->onEnter();
    EXPECT_EQ(count(*t), "5");
    EXPECT_EQ(t->list->currentFrame(), 1);
    EXPECT_TRUE(t->instruction.isAdded);
    EXPECT_EQ(t->instruction.mc->currentFrame(), 1);
    for (int s = 0; s < 5; ++s) {
        EXPECT_EQ(t->objectpart_partsmc[static_cast<size_t>(s)]->currentFrame(), 1);
        EXPECT_EQ(t->objectpart_state[static_cast<size_t>(s)], 0);
    }
    // Bottom to top: picture, counter, hint.
    EXPECT_EQ(t->displayContainer.getChildIndex(t->bg.get()), 0);
    EXPECT_EQ(t->displayContainer.getChildIndex(t->list.get()), 1);
    EXPECT_EQ(t->displayContainer.getChildIndex(t->instruction.mc.get()), 2);
}

}  // namespace
