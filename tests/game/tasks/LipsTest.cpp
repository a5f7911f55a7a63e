#include <gtest/gtest.h>

#include <memory>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_Tables.h"

namespace {

using Family = TarrowbyAndroid_TaskLipsFamily;

// The lips stand at (200, 500); these two points inside them lie 300 units of travel apart.
constexpr int kAX = 210, kAY = 510, kBX = 410, kBY = 610;

class Lips : public TaskWorld {
  protected:
    std::unique_ptr<Family> make(bool vday) {
        return std::make_unique<Family>(
            host, vday ? TarrowbyAndroid_VDay2014_Tables::lips : TarrowbyAndroid_ICE_Tables::lips);
    }
    // Rubs back and forth between A and B, 300 units a move, starting from A.
    static void rub(Family& t, int moves) {
        for (int i = 0; i < moves; ++i) {
            const bool toB = t.object_lastX == kAX;
            t.mouseMove(toB ? kBX : kAX, toB ? kBY : kAY);
        }
    }
    int travel(Family& t) { return t.object_counter[0]; }
};

TEST_F(Lips, TravelSetsTheFrameAndTheBarAndAKissEvery500) {
    for (bool vday : {false, true}) {
        std::unique_ptr<Family> t = make(vday);
        t->onEnter();
        sounds();
        t->mouseDown(kAX, kAY);
        EXPECT_EQ(t->gameState, 1);
        EXPECT_EQ(t->pointer->x, 500);  // the pointer does not move on the press
        // Moves of 300: kisses at 600, 1200 and 1800.
        int kisses = 0;
        for (int i = 0; i < 6; ++i) {
            rub(*t, 1);
            kisses += started("sfx_kiss");
            if (i == 1 || i == 3 || i == 5) {
                EXPECT_EQ(kisses, (i + 1) / 2) << "after " << travel(*t);
            }
        }
        EXPECT_EQ(travel(*t), 1800);
        EXPECT_EQ(t->object_stepLastCheckPoint, 1800);
        EXPECT_EQ(t->object_mc[0]->currentFrame(), 1800 * 70 / 10000);
        EXPECT_EQ(t->workprogressbar_end[0], 18);
        EXPECT_EQ(t->pointer->x, kAX);  // it follows the finger while rubbing
        // A diagonal counts |dx| + |dy|; one long move makes one kiss however far it goes.
        t->mouseMove(kAX + 200, kAY + 150);
        EXPECT_EQ(travel(*t), 2150);
        EXPECT_EQ(started("sfx_kiss"), 0);
        t->mouseMove(kAX, kAY + 10);
        EXPECT_EQ(travel(*t), 2150 + 200 + 140);
        EXPECT_EQ(started("sfx_kiss"), 1);
        // The bar climbs by 3 an update toward its target.
        t->update();
        EXPECT_EQ(t->workprogressbar_current[0], 3);
        t->onExit();
    }
}

TEST_F(Lips, FramesFollowTheTravelFromItsFirstUnits) {
    const struct {
        int travel;
        int frame;
    } rows[] = {{0, 1}, {142, 1}, {285, 1}, {286, 2}, {9999, 69}};
    for (const auto& row : rows) {
        std::unique_ptr<Family> t = make(false);
        t->onEnter();
        t->mouseDown(kAX, kAY);
        // Along the lips and back, in moves that stay on them.
        for (int left = row.travel; left > 0;) {
            const int step = std::min(left, 200);
            const int x =
                t->object_lastX + step <= 430 ? t->object_lastX + step : t->object_lastX - step;
            t->mouseMove(x, kAY);
            left -= step;
        }
        EXPECT_EQ(travel(*t), row.travel);
        EXPECT_EQ(t->object_mc[0]->currentFrame(), row.frame) << row.travel;
    }
}

TEST_F(Lips, LeavingTheLipsStopsTheRubAndANewPressGoesOnFromTheTravel) {
    std::unique_ptr<Family> t = make(true);
    t->onEnter();
    t->mouseDown(kAX, kAY);
    rub(*t, 3);  // 900, one kiss at 600
    sounds();
    t->mouseMove(600, 600);  // off the lips: nothing counted, the pointer goes home
    EXPECT_EQ(t->gameState, 0);
    EXPECT_EQ(t->object_activeIndex, -1);
    EXPECT_EQ(travel(*t), 900);
    EXPECT_EQ(t->pointer->x, 500);
    EXPECT_EQ(t->pointer->y, 720);
    t->mouseMove(kAX, kAY);  // back onto them: no rubbing without a new press
    EXPECT_EQ(travel(*t), 900);
    // A release keeps the travel; the new press starts the kiss count from there.
    t->mouseDown(kBX, kBY);
    EXPECT_EQ(t->object_stepLastCheckPoint, 900);
    t->mouseMove(kAX, kAY);
    EXPECT_EQ(travel(*t), 1200);
    EXPECT_EQ(started("sfx_kiss"), 0);  // 300 since the press
    t->mouseUp(0, 0);
    EXPECT_EQ(t->gameState, 0);
    EXPECT_EQ(travel(*t), 1200);
    // A press beside the lips that slides onto them never rubs.
    t->mouseDown(100, 300);
    t->mouseMove(kAX, kAY);
    t->mouseMove(kBX, kBY);
    EXPECT_EQ(travel(*t), 1200);
}

TEST_F(Lips, TheFullTravelPlaysTheClosingRunThenCompletes) {
    int calls = 0;
    onDone = [&] { ++calls; };
    std::unique_ptr<Family> t = make(false);
    t->onEnter();
    EXPECT_TRUE(t->instruction.isAdded);
    t->mouseDown(kAX, kAY);
    rub(*t, 8);
    EXPECT_EQ(travel(*t), 2400);
    EXPECT_TRUE(t->instruction.isAdded);
    rub(*t, 1);
    EXPECT_FALSE(t->instruction.isAdded);  // gone once 2500 have been rubbed
    rub(*t, 24);
    EXPECT_EQ(travel(*t), 9900);
    // The last move overshoots by 200: frame 71, the closing run's first.
    t->mouseMove(t->object_lastX == kAX ? kAX + 300 : kAX, kAY);
    EXPECT_EQ(travel(*t), 10200);
    EXPECT_EQ(t->object_mc[0]->currentFrame(), 71);
    EXPECT_EQ(t->object_state[0], 1);
    EXPECT_EQ(t->gameState, 0);
    EXPECT_FALSE(t->workprogressbar_container.contains(t->workprogressbar_mc[0].get()));
    EXPECT_EQ(t->pointer->x, 500);
    const int last = t->object_mc[0]->totalFrames();
    ASSERT_GT(last, 70);
    for (int f = 71; f < last - 1; ++f) t->update();
    EXPECT_EQ(calls, 0);
    t->update();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t->task_isDone);
    EXPECT_TRUE(cleared());
    EXPECT_FALSE(t->displayContainer.contains(t->pointer.get()));
    // Done: input does nothing, and the next opening starts from nothing.
    t->mouseDown(kAX, kAY);
    EXPECT_EQ(t->gameState, 0);
    t->onExit();
    EXPECT_FALSE(cleared());
    t->onEnter();
    EXPECT_EQ(travel(*t), 0);
    EXPECT_EQ(t->object_mc[0]->currentFrame(), 1);
    EXPECT_TRUE(t->workprogressbar_container.contains(t->workprogressbar_mc[0].get()));
    EXPECT_TRUE(t->displayContainer.contains(t->pointer.get()));
}

TEST_F(Lips, NoKissPlaysWhileTheSwitchIsOffNorLater) {
    std::unique_ptr<Family> t = make(true);
    t->onEnter();
    sounds();
    TarrowbyAndroid_Data::sound_isPlaying = false;
    t->mouseDown(kAX, kAY);
    rub(*t, 4);
    TarrowbyAndroid_Data::sound_isPlaying = true;
    rt.ticks(2);
    EXPECT_EQ(started("sfx_kiss"), 0);
}

}  // namespace
