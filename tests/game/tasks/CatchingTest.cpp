// The catching task, with a scripted random source.
#include <gtest/gtest.h>

#include <algorithm>

#include "SteerWorld.h"
#include "game/tasks/TarrowbyAndroid_CS_TaskCatching.h"

namespace {

using namespace steer;
using Data = TarrowbyAndroid_Data;
using Catching = TarrowbyAndroid_CS_TaskCatching;

class CatchingTask : public Steer {};

TEST_F(CatchingTask, CandiesDropInTheColumnsAwayFromTheCatcher) {
    Catching t(scripted);
    t.onEnter();  // its first drop takes no draws from the list: they are all 0
    const struct {
        double cx;
        std::deque<double> draws;  // candy, column, sign (middle third only), offset
        double x;
    } rows[] = {
        {200, {0, 0.2, 0.99}, 389},      {200, {0, 0.7, 0.5}, 555}, {201, {0, 0.2, 0.2, 0.5}, 145},
        {450, {0, 0.8, 0.8, 0.99}, 481}, {451, {0, 0.1, 0.0}, 120}, {545, {0, 0.9, 0.99}, 291},
    };
    for (const auto& row : rows) {
        t.onEnter();
        t.controller->x = row.cx;
        scripted.draws = row.draws;
        const int falling = static_cast<int>(
            std::count(t.object_state.begin(), t.object_state.end(), Catching::STATE_FALLING));
        t.object_generate();
        // The free list's first entry (the draw of 0) is candy 1: candy 0 fell at the entry.
        EXPECT_EQ(t.object_state[1], Catching::STATE_FALLING) << row.cx;
        EXPECT_EQ(t.object_mc[1]->x, row.x) << row.cx;
        EXPECT_EQ(t.object_mc[1]->y, Catching::DROP_Y);
        EXPECT_TRUE(scripted.draws.empty()) << row.cx;
        EXPECT_EQ(std::count(t.object_state.begin(), t.object_state.end(), Catching::STATE_FALLING),
                  falling + 1);
    }
}

TEST_F(CatchingTask, ACatchCountsOnlyInsideTheBandAndAMissFadesBackToTheFreeList) {
    Catching t(scripted);
    const struct {
        double y;
        bool caught;
    } rows[] = {{550, false}, {560, true}, {740, true}, {750, false}};
    for (const auto& row : rows) {
        t.onEnter();
        // The candy dropped at entry sits on the catcher, which follows it down.
        plat::Clip& candy = *t.object_mc[0];
        candy.x = t.controller->x;
        candy.y = row.y;
        t.controller->y = row.y;
        t.update();
        EXPECT_EQ(t.object_catchedTotal, row.caught ? 1 : 0) << row.y;
        EXPECT_EQ(t.object_state[0], row.caught ? Catching::STATE_FREE : Catching::STATE_FALLING)
            << row.y;
    }
    // Far from the catcher the candy falls past 800, then fades 0.05 an update.
    t.onEnter();
    t.object_mc[0]->x = 600;
    t.object_mc[0]->y = 790;
    t.update();
    EXPECT_EQ(t.object_state[0], Catching::STATE_MISSED);
    for (int i = 0; i < 18; ++i) t.update();
    EXPECT_EQ(t.object_state[0], Catching::STATE_MISSED);
    t.update();
    EXPECT_EQ(t.object_state[0], Catching::STATE_FREE);
    EXPECT_EQ(t.object_existedIndex.back(), 0);
    EXPECT_EQ(t.object_mc[0]->alpha, 1);
}

TEST_F(CatchingTask, HoldingTheButtonsSteersTheCatcherWithinItsLimits) {
    Catching t(scripted);
    t.onEnter();
    const plat::Point l = centre(*t.input_buttonLeft);
    t.mouseDown(static_cast<int>(l.x), static_cast<int>(l.y));
    for (int i = 0; i < 40; ++i) t.update();
    EXPECT_EQ(t.controller->x, Catching::CONTROLLER_MIN_X);
    EXPECT_EQ(t.controller->currentFrame(), 2);
    t.mouseUp(320, 300);  // on neither button: still moving
    EXPECT_TRUE(t.controller_isMovingLeft);
    EXPECT_EQ(t.instruction.counter, 3);
    release(t, *t.input_buttonLeft);
    EXPECT_FALSE(t.controller_isMovingLeft);
    EXPECT_EQ(t.instruction.counter, 2);
    t.update();
    EXPECT_EQ(t.controller->currentFrame(), 1);

    // A press inside both buttons starts both: left steps first, then right, each clamped.
    t.input_buttonRight->x = t.input_buttonLeft->getBounds().x - t.input_buttonRight->getBounds().x;
    t.mouseDown(static_cast<int>(l.x), static_cast<int>(l.y));
    EXPECT_TRUE(t.controller_isMovingLeft);
    EXPECT_TRUE(t.controller_isMovingRight);
    t.update();
    EXPECT_EQ(t.controller->x, Catching::CONTROLLER_MIN_X + Catching::CONTROLLER_STEP);
    t.input_buttonRight->x = 0;
}

TEST_F(CatchingTask, TheEighthCatchFinishesOnceAndStillCountsTowardTheAward) {
    Catching t(scripted);
    const int before = Data::achievement_counter[1];
    int calls = 0;
    int counterAtDone = -1;
    onDone = [&] {
        ++calls;
        counterAtDone = Data::achievement_counter[1];
    };
    t.onEnter();
    for (int c = 0; c < 8; ++c) {
        // Put a falling candy on the catcher, inside the band.
        auto falling =
            std::find(t.object_state.begin(), t.object_state.end(), Catching::STATE_FALLING);
        if (falling == t.object_state.end()) {
            t.object_generate();
            falling =
                std::find(t.object_state.begin(), t.object_state.end(), Catching::STATE_FALLING);
        }
        plat::Clip& candy = *t.object_mc[static_cast<size_t>(falling - t.object_state.begin())];
        candy.x = t.controller->x;
        candy.y = Catching::CONTROLLER_Y;
        t.update();
    }
    EXPECT_EQ(calls, 1);
    // A fresh store: the award (at 10) is not reached by one task's catches.
    ASSERT_EQ(before, 0);
    EXPECT_EQ(counterAtDone, 7);
    EXPECT_EQ(Data::achievement_counter[1], before + 8);
    EXPECT_FALSE(t.input_buttonLeft->visible);
    EXPECT_EQ(started("sfx_pop"), 8);
    for (int i = 0; i < 60; ++i) t.update();
    EXPECT_EQ(t.workprogressbar.mc->currentFrame(), 100);
    for (size_t i = 0; i < 8; ++i) EXPECT_EQ(t.object_state[i], Catching::STATE_FREE);
}

}  // namespace
