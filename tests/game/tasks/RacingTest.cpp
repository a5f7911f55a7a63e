// The race against a rival.
#include <gtest/gtest.h>

#include <algorithm>

#include "SteerWorld.h"
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskRacing.h"

namespace {

using namespace steer;
using Racing = TarrowbyAndroid_VDay2015_TaskRacing;

class RivalRace : public Steer {};

TEST_F(RivalRace, TheRaceIsWonLostTiedAndRestartedAfterTheFade) {
    Racing t(scripted);
    int calls = 0;
    onDone = [&] { ++calls; };

    // Won: 23 counted releases, each spent before the next.
    t.onEnter();
    for (int r = 0; r < 23; ++r) {
        release(t, r % 2 == 0 ? *t.input.buttonLeft : *t.input.buttonRight);
        for (int i = 0; i < 5; ++i) t.update();
    }
    EXPECT_TRUE(t.task_isDone);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.object->currentFrame(), 2);
    EXPECT_FALSE(t.input.buttonLeft->visible);

    // Lost: the rival arrives on the 534th update; a splash of 50, a fade of 19, a new race.
    t.onEnter();
    sounds();
    for (int i = 0; i < 533; ++i) t.update();
    EXPECT_EQ(t.ingamestate, Racing::RACING);
    t.update();
    EXPECT_EQ(t.ingamestate, Racing::SPLASH);
    EXPECT_EQ(t.object->currentFrame(), 3);
    EXPECT_EQ(started("sfx_water_splash"), 1);
    release(t, *t.input.buttonLeft);  // ignored
    EXPECT_EQ(t.counter, 0);
    for (int i = 0; i < 50; ++i) t.update();
    EXPECT_EQ(t.ingamestate, Racing::FADING);
    for (int i = 0; i < 18; ++i) t.update();
    EXPECT_EQ(t.ingamestate, Racing::FADING);
    t.update();
    EXPECT_EQ(t.ingamestate, Racing::RACING);
    EXPECT_EQ(t.enemy_distance, 0);
    EXPECT_EQ(t.enemy->alpha, 1);
    EXPECT_EQ(t.object->currentFrame(), 1);
    EXPECT_TRUE(t.instruction.isAdded);
    EXPECT_EQ(t.instruction.counter, 4);
    EXPECT_EQ(calls, 1);

    // Every release on a button lowers the hint's count, counted or not.
    for (int i = 0; i < 3; ++i) release(t, *t.input.buttonLeft);
    EXPECT_EQ(t.counter, 200);
    EXPECT_TRUE(t.instruction.isAdded);
    release(t, *t.input.buttonLeft);
    EXPECT_FALSE(t.instruction.isAdded);

    // Tied: both reach the line in one update, and Orla wins with the splash already started.
    t.enemy_distance = 319.5;
    t.distance = 318;
    t.counter = 40;
    sounds();
    t.update();
    EXPECT_TRUE(t.task_isDone);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(t.object->currentFrame(), 2);
    EXPECT_EQ(started("sfx_water_splash"), 1);
}

}  // namespace
