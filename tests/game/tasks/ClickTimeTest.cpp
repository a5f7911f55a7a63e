/*
 * Drives the power-bar snack task through whole openings and checks its timing, choice of snack
 * and award. A press with the power from 38 to 65 starts a squirt (ingamestate 1) at a snack on
 * the moving belt; other powers start a miss (ingamestate 2), and further presses are refused
 * until the state is back at 0. Five hits finish the task, and the award also needs an opening
 * without a miss. Most tests write the power directly, so hits need no waiting and the belt stays
 * where the test put it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievementNotification.h"

namespace {

using ClickTime = TarrowbyAndroid_Cinema2_TaskClickTime;
using Data = TarrowbyAndroid_Data;

class PowerBar : public TaskWorld {
  protected:
    std::unique_ptr<ClickTime> make() {
        return std::make_unique<ClickTime>(host, TarrowbyAndroid_Cinema2_Tables::clickTime);
    }
    static void updates(ClickTime& t, int n) {
        for (int i = 0; i < n; ++i) t.update();
    }
    // A press with the power in the window, played to the end of its squirt.
    static int squirt(ClickTime& t) {
        // 50 lies inside the 38 to 65 window, so the press hits wherever the sweep was. The task
        // must be at ingamestate 0, or the press is ignored and the returned index is an old one.
        t.powerbar_current = 50;
        t.mouseDown(0, 0);
        const int chosen = t.objects_right_index;
        while (t.ingamestate == 1) t.update();
        return chosen;
    }
    static void miss(ClickTime& t) {
        t.powerbar_current = 1;
        t.mouseDown(0, 0);
        while (t.ingamestate == 2) t.update();
    }
    // Positions come in index order, not left to right, so a wrapped snack shows as a small number
    // late in the list.
    static std::vector<int> xs(const ClickTime& t) {
        std::vector<int> out;
        for (const plat::Clip* o : t.objects_mc) out.push_back(static_cast<int>(o->x));
        return out;
    }
};

TEST_F(PowerBar, OnlyAPowerInsideTheWindowHitsAndAPressAtOnceFindsThePowerAtOne) {
    // The rows sit on both sides of each edge: 37 and 66 miss, 38 and 65 hit.
    const struct {
        int power;
        bool hit;
    } rows[] = {{1, false}, {37, false}, {38, true}, {65, true}, {66, false}, {100, false}};
    for (const auto& row : rows) {
        std::unique_ptr<ClickTime> t = make();
        t->onEnter();
        // The row for 1 writes nothing, which proves that entering already leaves the power at 1.
        if (row.power != 1) t->powerbar_current = row.power;
        t->mouseDown(0, 0);
        EXPECT_EQ(t->ingamestate, row.hit ? 1 : 2) << row.power;
        EXPECT_EQ(t->achievement_isEverWrong, !row.hit) << row.power;
        EXPECT_EQ(t->objects_miss->visible, !row.hit) << row.power;
        EXPECT_EQ(started("sfx_squish"), 1);
        // Nothing is taken while the animation plays: no sound, no change.
        t->mouseDown(0, 0);
        EXPECT_EQ(started("sfx_squish"), 0);
        t->onExit();
    }
}

TEST_F(PowerBar, TheFirstSweepAndTheChoiceOfSnackByIndexThenByGreatestX) {
    std::unique_ptr<ClickTime> t = make();
    t->onEnter();
    // The first sweep climbs 3 an update, 1 + 13 * 3 = 40, while the belt moves 5, taking snack 0
    // from 0 to 65. At 65 it is still short of the aim, so snack 1 at 185 is chosen.
    updates(*t, 13);
    EXPECT_EQ(t->powerbar_current, 40);
    EXPECT_EQ(t->powerbar_mc->currentFrame(), 40);
    EXPECT_EQ(xs(*t), std::vector<int>({65, 185, 305, 425, 545, 665}));
    t->mouseDown(0, 0);
    EXPECT_EQ(t->objects_right_index, 1);
    EXPECT_EQ(t->objects_mc[1]->currentFrame(), 2);
    updates(*t, 3);
    EXPECT_EQ(xs(*t)[0], 65);  // the belt stands while a squirt plays

    // Entering again restarts belt and power: 20 updates give 1 + 20 * 3 = 61 and put snack 0 at
    // 100, now within the aim.
    t->onEnter();
    updates(*t, 20);
    EXPECT_EQ(t->powerbar_current, 61);
    t->mouseDown(0, 0);
    EXPECT_EQ(t->objects_right_index, 0);

    // Snacks 5, 0 and 1 at 100, 200 and 320: index order decides.
    t->onEnter();
    updates(*t, 40);
    EXPECT_EQ(xs(*t), std::vector<int>({200, 320, 440, 560, 680, 100}));
    EXPECT_EQ(squirt(*t), 0);
    EXPECT_EQ(squirt(*t), 1);
    EXPECT_EQ(squirt(*t), 5);
    EXPECT_EQ(t->objects_state[0], ClickTime::OBJECT_HIT);
    // Snacks 2, 3 and 4 remain, at 440, 560 and 680, so 4 is taken.
    EXPECT_EQ(t->objects_mc[0]->currentFrame(), t->objects_mc[0]->totalFrames());
    // Every free snack outside the aim: the one furthest right.
    EXPECT_EQ(squirt(*t), 4);
}

TEST_F(PowerBar, ThePowerStartsOverFromTheOtherEndAfterEachHitAtTheNextSpeed) {
    std::unique_ptr<ClickTime> t = make();
    t->onEnter();
    squirt(*t);
    EXPECT_EQ(t->powerbar_current, 100);
    EXPECT_EQ(t->powerbar_mc->currentFrame(), 100);
    std::vector<int> fall;
    for (int i = 0; i < 18; ++i) {
        t->update();
        fall.push_back(t->powerbar_current);
    }
    // Falling by 6, the power goes from 4 to 1 rather than -2, then turns and climbs to 7.
    EXPECT_EQ(fall, std::vector<int>(
                        {94, 88, 82, 76, 70, 64, 58, 52, 46, 40, 34, 28, 22, 16, 10, 4, 1, 7}));
    squirt(*t);
    EXPECT_EQ(t->powerbar_current, 1);
    EXPECT_EQ(t->powerbar_direction, 1);
    t->update();
    EXPECT_EQ(t->powerbar_current, 6);
    squirt(*t);
    std::vector<int> hits;
    for (int i = 0; i < 14; ++i) {
        t->update();
        if (t->powerbar_current > 37 && t->powerbar_current < 66)
            hits.push_back(t->powerbar_current);
    }
    // The third hit restarts at 100 with speed 7; the next value after 44 is 37, just outside the
    // window.
    EXPECT_EQ(hits, std::vector<int>({65, 58, 51, 44}));
}

TEST_F(PowerBar, FiveCleanHitsEarnSplatOnceAndOneMissForfeitsItForThatOpening) {
    TarrowbyAndroid_StateAchievementNotification& notice = *Main::game->state_achievementNotif;
    // The notification queue belongs to the shared game object, so entries left in it would spoil
    // the exact comparisons below.
    notice.icons_waitingID.clear();
    int calls = 0;
    onDone = [&] { ++calls; };
    std::unique_ptr<ClickTime> t = make();

    t->onEnter();
    for (int i = 0; i < 4; ++i) squirt(*t);
    miss(*t);
    squirt(*t);
    // The miss costs only the award; the fifth hit still completes the task.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Data::achievement_value[19], 0);
    t->onExit();

    // A fresh opening restores the chance.
    t->onEnter();
    EXPECT_FALSE(t->achievement_isEverWrong);
    for (int i = 0; i < 5; ++i) squirt(*t);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(notice.icons_waitingID, std::deque<int>({19}));
    EXPECT_EQ(rt.dump()["stores"]["Achievements"]["value"][19], 1);
    EXPECT_FALSE(t->powerbar_mc->visible);
    EXPECT_TRUE(cleared());

    // After the fifth hit the belt runs on and the progress bar fills to 100, two at a time.
    EXPECT_EQ(t->workprogressbar.end, 100);
    const int from = t->workprogressbar.current;
    const int x0 = static_cast<int>(t->objects_mc[2]->x);
    t->update();
    EXPECT_EQ(t->workprogressbar.current, std::min(100, from + 2));
    const int x1 = static_cast<int>(t->objects_mc[2]->x);
    // The belt steps by 5, or the snack has just wrapped to 0.
    EXPECT_TRUE(x1 == x0 + 5 || x1 == 0) << x0 << " to " << x1;
    updates(*t, 60);
    EXPECT_EQ(t->workprogressbar.mc->currentFrame(), 100);
    t->mouseDown(0, 0);
    EXPECT_EQ(t->ingamestate, 0);
    t->onExit();

    t->onEnter();
    for (int i = 0; i < 5; ++i) squirt(*t);
    EXPECT_EQ(notice.icons_waitingID.size(), 1u);  // earned once ever
}

TEST_F(PowerBar, ASquirtedSnackWrapsBackFreeAndTheProgressTargetsFollowTheHits) {
    std::unique_ptr<ClickTime> t = make();
    t->onEnter();
    const size_t chosen = static_cast<size_t>(squirt(*t));
    EXPECT_EQ(t->workprogressbar.end, 20);
    ASSERT_EQ(t->objects_state[chosen], ClickTime::OBJECT_HIT);
    // A lap is 700 / 5 = 140 updates, so 200 is enough to reach the wrap, where the snack becomes
    // free again.
    for (int i = 0; i < 200 && t->objects_mc[chosen]->x != 0; ++i) t->update();
    EXPECT_EQ(t->objects_mc[chosen]->x, 0);
    EXPECT_EQ(t->objects_state[chosen], ClickTime::OBJECT_FREE);
    EXPECT_EQ(t->objects_mc[chosen]->currentFrame(), 1);
    for (int target : {40, 60, 80}) {
        squirt(*t);
        EXPECT_EQ(t->workprogressbar.end, target);
    }
}

}  // namespace
