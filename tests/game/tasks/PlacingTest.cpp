#include <gtest/gtest.h>

#include <memory>

#include "DragTestSteps.h"
#include "TaskWorld.h"
#include "game/TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_Tables.h"

namespace {

using Repeat = TarrowbyAndroid_CS_TaskPlacingRepeat;
using Placing = TarrowbyAndroid_VDay2014_TaskPlacing;
using dragsteps::At;
using dragsteps::centre;

class PlacingTasks : public TaskWorld {};

// A drag of the Candy Store member: hover the home, press, move inside the box, onto `to`.
void carry(Repeat& t, At from, At to) {
    t.mouseMove(from.x, from.y);
    t.mouseDown(from.x, from.y);
    t.mouseMove(320, 620);
    t.mouseMove(to.x, to.y);
    t.mouseUp(to.x, to.y);
}

TEST_F(PlacingTasks, CandyStoreGoalsTakeTheirKindsInOrderAndCompleteWhenAllAreFull) {
    int calls = 0;
    onDone = [&] { ++calls; };
    Repeat t(host, TarrowbyAndroid_CS_Tables::placingRepeat);
    t.onEnter();
    const auto goal = [&](int g) {
        return centre(*t.ornaments_destination_mc[static_cast<size_t>(g)]);
    };
    const At home[] = {{95, 480}, {230, 480}, {550, 500}, {450, 500}, {350, 500}};
    // A press with no hover picks nothing up.
    t.mouseDown(95, 480);
    EXPECT_FALSE(t.drag.isHolding());
    // A release beside every cupcake: back home on frame 1, no pop.
    sounds();
    carry(t, home[0], {320, 600});
    EXPECT_EQ(started("sfx_click"), 1);
    EXPECT_EQ(started("sfx_pop"), 0);
    EXPECT_EQ(t.ornaments_source_state[0], 0);
    EXPECT_EQ(t.ornaments_source_mc[0]->x, 95);
    EXPECT_EQ(t.ornaments_source_mc[0]->currentFrame(), 1);
    // A topping is not taken by an empty cupcake: it snaps back.
    carry(t, home[2], goal(0));
    EXPECT_EQ(t.ornaments_destination_state[0], 0);
    EXPECT_EQ(t.ornaments_source_mc[4]->x, 550);
    // The earlier of two stacked pieces goes first.
    carry(t, home[0], goal(0));
    EXPECT_EQ(t.ornaments_source_state[0], 1);
    EXPECT_EQ(t.ornaments_source_state[1], 0);
    EXPECT_EQ(t.ornaments_destination_state[0], 1);
    // A second piece during the arrival snaps back.
    carry(t, home[2], goal(0));
    EXPECT_EQ(t.ornaments_destination_state[0], 1);
    for (int i = 0; i < 7; ++i) t.update();
    EXPECT_EQ(t.ornaments_destination_state[0], 2);
    EXPECT_EQ(t.ornaments_destination_mc[0]->currentFrame(), 8);
    carry(t, home[2], goal(0));
    carry(t, home[0], goal(2));
    carry(t, home[1], goal(1));
    carry(t, home[1], goal(3));
    EXPECT_FALSE(t.instruction.isAdded);
    for (int i = 0; i < 7; ++i) t.update();
    carry(t, home[2], goal(1));
    carry(t, home[3], goal(2));
    carry(t, home[4], goal(3));
    for (int i = 0; i < 7; ++i) t.update();
    EXPECT_EQ(calls, 0);
    t.update();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t.task_isDone);
    for (auto& g : t.ornaments_destination_mc) EXPECT_EQ(g->currentFrame(), 16);
}

TEST_F(PlacingTasks, Valentines2014FillsSlotsInTableOrderAndRefusesDropsOffTheBox) {
    int calls = 0;
    onDone = [&] { ++calls; };
    Placing t(host, TarrowbyAndroid_VDay2014_Tables::placing);
    t.onEnter();
    const At box = centre(*t.ornaments_destination_mc);
    auto carry = [&](size_t piece, At to) {
        const At from = {t.table.sources[piece].source_positionX,
                         t.table.sources[piece].source_positionY};
        t.mouseDown(from.x, from.y);
        t.mouseMove(320, 620);
        t.mouseMove(to.x, to.y);
        t.mouseUp(to.x, to.y);
    };
    // Off the box: back home, frame 1, nothing placed.
    carry(3, {320, 400});
    EXPECT_EQ(t.ornaments_source_mc[3]->x, 75);
    EXPECT_EQ(t.ornaments_source_mc[3]->currentFrame(), 1);
    EXPECT_EQ(t.ornaments_destination_state[0], 0);
    // The hearts fill object1_0, object1_1, object1_2 wherever on the box they land.
    carry(3, box);
    EXPECT_EQ(t.ornaments_destination_state[0], 1);
    EXPECT_TRUE(t.ornaments_destination_object[0]->visible);
    carry(5, {box.x - 100, box.y + 60});
    EXPECT_EQ(t.ornaments_destination_state[2], 1);
    carry(0, box);
    EXPECT_EQ(t.ornaments_destination_state[1], 1);
    EXPECT_FALSE(t.instruction.isAdded);  // gone with the third drop
    for (size_t p : {1u, 2u, 4u, 6u, 7u}) carry(p, box);
    EXPECT_EQ(calls, 0);
    for (int i = 0; i < 20; ++i) t.update();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(cleared());
    for (int i = 0; i < 60; ++i) t.update();
    EXPECT_EQ(t.guide_mc->currentFrame(), t.guide_mc->totalFrames());
    // Closing while holding: everything free at home at the next opening.
    t.onExit();
    t.onEnter();
    t.mouseDown(75, 545);
    EXPECT_TRUE(t.drag.isHolding());
    t.onExit();
    t.onEnter();
    for (size_t i = 0; i < t.ornaments_source_mc.size(); ++i) {
        EXPECT_TRUE(t.ornaments_source_mc[i]->visible);
        EXPECT_EQ(t.ornaments_source_mc[i]->x, t.table.sources[i].source_positionX);
        EXPECT_EQ(t.ornaments_source_state[i], 0);
    }
}

}  // namespace
