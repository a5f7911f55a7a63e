// The catching task and the two races, driven directly with a scripted random source.
#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "TaskWorld.h"
#include "game/tasks/TarrowbyAndroid_CS_TaskCatching.h"
#include "game/tasks/TarrowbyAndroid_ICE_TaskRacingDodging.h"
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskRacing.h"

namespace {

using Data = TarrowbyAndroid_Data;
using Catching = TarrowbyAndroid_CS_TaskCatching;
using Dodging = TarrowbyAndroid_ICE_TaskRacingDodging;
using Racing = TarrowbyAndroid_VDay2015_TaskRacing;

// The board's host with draws taken from a list (0 once it runs out).
class ScriptedHost : public TaskHostGame {
  public:
    using TaskHostGame::TaskHostGame;
    double random() override {
        if (draws.empty()) return 0;
        const double d = draws.front();
        draws.pop_front();
        return d;
    }
    std::deque<double> draws;
};

plat::Point centre(const plat::DisplayObject& o) {
    const plat::Rect b = o.getBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}

class Steer : public TaskWorld {
  protected:
    ScriptedHost scripted{&area, [this] { onDone(); }};
    template <typename T>
    static void release(T& t, const plat::DisplayObject& button) {
        const plat::Point c = centre(button);
        t.mouseUp(static_cast<int>(c.x), static_cast<int>(c.y));
    }
};

TEST_F(Steer, CandiesDropInTheColumnsAwayFromTheCatcher) {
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

TEST_F(Steer, ACatchCountsOnlyInsideTheBandAndAMissFadesBackToTheFreeList) {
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

TEST_F(Steer, HoldingTheButtonsSteersTheCatcherWithinItsLimits) {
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

TEST_F(Steer, TheEighthCatchFinishesOnceAndStillCountsTowardTheAward) {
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

// ---- racing and dodging ----------------------------------------------------------------------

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
    EXPECT_EQ(t.object->totalFrames(), Dodging::FALL_END);
    EXPECT_EQ(t.powerbar_mc->totalFrames(), 100);
    t.onEnter();
    for (int i = 0; i < 5; ++i) t.update();
    EXPECT_EQ(t.distance, 2);
    EXPECT_EQ(t.counter, -20);
    release(t, *t.input.buttonLeft);
    for (int i = 0; i < 8; ++i) t.update();
    EXPECT_EQ(t.distance, 6);
    EXPECT_EQ(t.counter, -20);
}

TEST_F(Dodge, TheJumpWindowExcludesBothEnds) {
    const struct {
        double power;
        int phase;
    } rows[] = {{37, Dodging::FALLING},
                {38, Dodging::JUMPING},
                {65, Dodging::JUMPING},
                {66, Dodging::FALLING}};
    Dodging t(scripted);
    for (const auto& row : rows) {
        t.onEnter();
        rideAndGlide(t);
        ASSERT_EQ(t.ingamestate, Dodging::AIMING);
        EXPECT_TRUE(t.powerbar_mc->visible);
        t.powerbar_current = row.power;
        t.mouseUp(5, 5);  // anywhere in the task
        EXPECT_EQ(t.ingamestate, row.phase) << row.power;
        EXPECT_FALSE(t.instruction.isAdded);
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
    EXPECT_EQ(t.distance_total, 10);
    EXPECT_TRUE(t.achievement_isEverCaught);
    for (int i = 0; i < 20; ++i) t.update();
    EXPECT_EQ(t.ingamestate, Dodging::RIDING);
    EXPECT_EQ(t.workprogressbar.mc->currentFrame(), 10);

    // The unit that finishes the course also ends the leg.
    const int award = Data::achievement_value[9];
    int calls = 0;
    onDone = [&] { ++calls; };
    t.distance = 29;
    t.distance_total = 99;
    t.counter = 200;
    t.update();
    EXPECT_TRUE(t.task_isDone);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.ingamestate, Dodging::GLIDING);
    EXPECT_FALSE(t.input.buttonLeft->visible);
    EXPECT_FALSE(t.instruction.mc->visible);
    EXPECT_EQ(Data::achievement_value[9], award);  // a fall rules it out
}

// ---- the race against a rival ----------------------------------------------------------------

TEST_F(Steer, TheRaceIsWonLostTiedAndRestartedAfterTheFade) {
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
