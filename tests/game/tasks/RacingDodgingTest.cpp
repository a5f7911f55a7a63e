// The racing and dodging task.
#include <gtest/gtest.h>

#include <algorithm>

#include "SteerWorld.h"
#include "game/tasks/TarrowbyAndroid_ICE_TaskRacingDodging.h"

namespace {

using namespace steer;
using Data = TarrowbyAndroid_Data;
using Dodging = TarrowbyAndroid_ICE_TaskRacingDodging;

// A leg goes from RIDING through GLIDING to AIMING, where a release starts JUMPING or FALLING; a
// fall leads through RECOVERING back to RIDING.
class Dodge : public Steer {
  protected:
    // Rides the current leg to its end with alternate releases, then glides to the aim.
    static void rideAndGlide(Dodging& t) {
        bool leftSide = true;
        while (t.ingamestate == Dodging::RIDING && !t.task_isDone) {
            release(t, leftSide ? *t.input.buttonLeft : *t.input.buttonRight);
            leftSide = !leftSide;
            for (int i = 0; i < 5; ++i) t.update();
        }
        while (t.ingamestate == Dodging::GLIDING) t.update();
    }
};

TEST_F(Dodge, TheFirstLegStartsWithTwoUnitsAndEachReleaseRidesFour) {
    Dodging t(scripted);
    // The fall is the last section of the clip, so FALL_END has to match the clip's length.
    EXPECT_EQ(t.object->totalFrames(), Dodging::FALL_END);
    EXPECT_EQ(t.powerbar_mc->totalFrames(), 100);
    t.onEnter();
    for (int i = 0; i < 5; ++i) t.update();
    EXPECT_EQ(t.distance, 2);
    EXPECT_EQ(t.counter, -20);
    release(t, *t.input.buttonLeft);
    for (int i = 0; i < 8; ++i) t.update();
    // 2 + 4 = 6. The counter is back at -20, so the four units spent exactly what the release put
    // in.
    EXPECT_EQ(t.distance, 6);
    EXPECT_EQ(t.counter, -20);
}

TEST_F(Dodge, TheJumpWindowExcludesBothEnds) {
    // A jump needs power above 37 and below 66; the rows sit on both sides of each limit.
    const struct {
        double power;
        int phase;
    } rows[] = {{37, Dodging::FALLING},
                {38, Dodging::JUMPING},
                {65, Dodging::JUMPING},
                {66, Dodging::FALLING}};
    Dodging t(scripted);
    for (const auto& row : rows) {
        // One task serves all rows, so entering has to drop the jump or fall begun by the row
        // before.
        t.onEnter();
        rideAndGlide(t);
        ASSERT_EQ(t.ingamestate, Dodging::AIMING);
        EXPECT_TRUE(t.powerbar_mc->visible);
        // Written directly, with no update before the release that could move the bar off this
        // value.
        t.powerbar_current = row.power;
        t.mouseUp(5, 5);  // anywhere in the task
        EXPECT_EQ(t.ingamestate, row.phase) << row.power;
        EXPECT_FALSE(t.instruction.isAdded);
        // Fails only if both containers hold the hint's clip.
        EXPECT_FALSE(area.contains(t.instruction.mc.get()) &&
                     t.displayContainer.contains(t.instruction.mc.get()));
    }
}

TEST_F(Dodge, AFallCostsTwentyAndTheAwardWhileALastUnitStillSetsUpTheGlide) {
    Dodging t(scripted);
    t.onEnter();
    rideAndGlide(t);
    t.powerbar_current = 10;
    t.mouseUp(5, 5);
    for (int i = 0; i < 91; ++i) t.update();
    EXPECT_EQ(t.ingamestate, Dodging::RECOVERING);
    // The leg brought 30 units and the fall took back 20, which leaves 10, also the bar's frame
    // further down.
    EXPECT_EQ(t.distance_total, 10);
    EXPECT_TRUE(t.achievement_isEverCaught);
    for (int i = 0; i < 20; ++i) t.update();
    EXPECT_EQ(t.ingamestate, Dodging::RIDING);
    EXPECT_EQ(t.workprogressbar.mc->currentFrame(), 10);

    // The unit that finishes the course also ends the leg.
    const int award = Data::achievement_value[9];
    int calls = 0;
    onDone = [&] { ++calls; };
    // One more unit brings the leg to 30 and the total to 100 in the same update; the 200 supplies
    // the work for it.
    t.distance = 29;
    t.distance_total = 99;
    t.counter = 200;
    t.update();
    EXPECT_TRUE(t.task_isDone);
    EXPECT_EQ(calls, 1);
    // The phase still moves on after the finish, and the buttons and the hint are hidden with it.
    EXPECT_EQ(t.ingamestate, Dodging::GLIDING);
    EXPECT_FALSE(t.input.buttonLeft->visible);
    EXPECT_FALSE(t.instruction.mc->visible);
    // Compared with the value saved above, not with 0, since the static award may already be set.
    EXPECT_EQ(Data::achievement_value[9], award);  // a fall rules it out
}

}  // namespace
