#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_IceSkating/TarrowbyAndroid_ICE_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_Tables.h"
#include "platform/display/TextField.h"

namespace {

using Family = TarrowbyAndroid_TaskClickManyMovingFamily;
using Run = TaskClickManyMoving_ActionData;

// The board's host with the random source replaced by a fixed sequence (then 0.5 forever).
class ScriptedHost : public TaskHostGame {
  public:
    using TaskHostGame::TaskHostGame;
    double random() override {
        if (draws.empty()) return 0.5;
        const double r = draws.front();
        draws.pop_front();
        return r;
    }
    std::deque<double> draws;
};

struct Member {
    const Family::Table& table;
    int laneY0;
    int speed0;
    int counterMaxText;
};

class ClickManyMoving : public TaskWorld {
  protected:
    std::unique_ptr<Family> make(const Family::Table& table) {
        return std::make_unique<Family>(scripted, table);
    }
    static const Family::Table& ice() { return TarrowbyAndroid_ICE_Tables::clickManyMoving; }
    static const Family::Table& vday() { return TarrowbyAndroid_VDay2014_Tables::clickManyMoving; }
    static std::string counterText(Family& t) {
        return t.objects_list.mc[0]->childText("numText")->text();
    }
    static plat::Point centre(const plat::DisplayObject& o) {
        const plat::Rect b = o.getBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Updates until a target crosses inside the picture, then presses its centre.
    static int strikeNext(Family& t) {
        for (int guard = 0; guard < 2000; ++guard) {
            for (size_t i = 0; i < t.objects_mc.size(); ++i) {
                if (t.objects_actionData[i].state != Run::STATE_CROSSING) continue;
                const plat::Point c = centre(*t.objects_mc[i]);
                if (c.x < 60 || c.x > 580) continue;
                t.mouseDown(static_cast<int>(c.x), static_cast<int>(c.y));
                return static_cast<int>(i);
            }
            t.update();
        }
        ADD_FAILURE() << "no target ever crossed";
        return -1;
    }
    static void untilReady(Family& t) {
        for (int guard = 0; guard < 200 && t.ingamestate != 0; ++guard) t.update();
    }
    // Entry k of the saved counters; 0 while nothing has been saved.
    int storedCounter(int k) {
        const nlohmann::json a = rt.dump()["stores"]["Achievements"];
        return a.contains("counter") ? a["counter"][k].get<int>() : 0;
    }

    ScriptedHost scripted{&area, [this] { onDone(); }, parts};
};

TEST_F(ClickManyMoving, LaunchesFollowTheDrawsInDirectionLaneSpeedOrder) {
    const Member members[] = {{ice(), 510, 10, 8}, {vday(), 665, 5, 8}};
    for (const Member& m : members) {
        std::unique_ptr<Family> t = make(m.table);
        t->onEnter();
        EXPECT_EQ(counterText(*t), "8");
        for (plat::Clip* target : t->objects_mc) EXPECT_EQ(target->x, m.table.leftEdge);
        // Target 0 leaves from the right (direction draw 1), target 1 from the left.
        scripted.draws = {0.7, 0.0, 0.99, 0.2, 0.5, 0.5};
        t->update();
        const plat::Clip& first = *t->objects_mc[0];
        EXPECT_EQ(t->objects_actionData[0].state, Run::STATE_CROSSING);
        EXPECT_EQ(t->objects_actionData[0].directionX, -1);
        EXPECT_EQ(first.x, m.table.rightEdge);
        EXPECT_EQ(first.y, m.laneY0);
        EXPECT_EQ(first.currentFrame(), 1);
        EXPECT_EQ(t->objects_actionData[0].currentSpeed, m.speed0);
        EXPECT_EQ(scripted.draws.size(), 3u);  // exactly three draws per launch
        t->update();
        EXPECT_EQ(first.x, m.table.rightEdge - m.speed0);
        // The next attempt comes 25 updates after the first.
        for (int i = 0; i < 23; ++i) t->update();
        EXPECT_EQ(t->objects_actionData[1].state, Run::STATE_WAITING);
        t->update();
        EXPECT_EQ(t->objects_actionData[1].state, Run::STATE_CROSSING);
        EXPECT_EQ(t->objects_actionData[1].directionX, 1);
        EXPECT_EQ(t->objects_mc[1]->x, m.table.leftEdge);
        EXPECT_EQ(t->objects_mc[1]->currentFrame(), 2);
        EXPECT_EQ(t->objects_mc[1]->y, m.table.laneY[1]);
        EXPECT_EQ(t->objects_active, 2);
        t->onExit();
    }
}

TEST_F(ClickManyMoving, AFifthLaunchWaitsForATargetBackInThePool) {
    std::unique_ptr<Family> t = make(ice());
    t->onEnter();
    scripted.draws = {0.7, 0, 0};  // target 0 moves left at speed 10; the rest follow 0.5
    t->update();
    for (int i = 0; i < 74; ++i) t->update();
    // Three launched; only target 3 is left in the pool.
    EXPECT_EQ(t->objects_active, 3);
    EXPECT_EQ(t->objects_indexList, std::deque<int>{3});
    t->update();
    // Target 0 left from x 700 at 10 a step: back in the pool 75 updates after its launch,
    // in the same update as target 3's launch, so it waits for the next attempt.
    EXPECT_EQ(t->objects_actionData[0].state, Run::STATE_WAITING);
    EXPECT_EQ(t->objects_indexList, std::deque<int>{0});
    EXPECT_EQ(t->objects_active, 3);
    for (int i = 0; i < 24; ++i) t->update();
    EXPECT_EQ(t->objects_actionData[0].state, Run::STATE_WAITING);
    t->update();
    EXPECT_EQ(t->objects_actionData[0].state, Run::STATE_CROSSING);
}

TEST_F(ClickManyMoving, APressOnTwoCrossingTargetsStrikesTheLowerIndexOnly) {
    std::unique_ptr<Family> t = make(ice());
    t->onEnter();
    for (int i = 0; i < 1 + 25 * 2; ++i) t->update();  // targets 0, 1 and 2 are crossing
    ASSERT_EQ(t->objects_actionData[2].state, Run::STATE_CROSSING);
    ASSERT_EQ(t->objects_actionData[1].state, Run::STATE_CROSSING);
    // Target 1 drawn over target 2, both crossing at one place.
    t->objects_mc[1]->x = t->objects_mc[2]->x = 320;
    t->objects_mc[1]->y = t->objects_mc[2]->y = 600;
    t->mouseDown(320, 600);
    EXPECT_EQ(t->objects_hoveredIndex, 1);
    EXPECT_EQ(t->objects_actionData[1].state, Run::STATE_STRUCK);
    EXPECT_EQ(t->objects_actionData[2].state, Run::STATE_CROSSING);
}

TEST_F(ClickManyMoving, AStrikeStopsTheTargetCountsTheHitAndPopsOnTheMembersFrame) {
    const Member members[] = {{ice(), 510, 10, 8}, {vday(), 665, 5, 8}};
    for (const Member& m : members) {
        std::unique_ptr<Family> t = make(m.table);
        t->onEnter();
        sounds();
        const int before = storedCounter(m.table.achievement);
        const int i = strikeNext(*t);
        ASSERT_GE(i, 0);
        plat::Clip& target = *t->objects_mc[static_cast<size_t>(i)];
        const double stoppedAt = target.x;
        EXPECT_EQ(t->ingamestate, 2);
        EXPECT_FALSE(t->pointer->visible);
        EXPECT_EQ(target.currentFrame(),
                  t->objects_actionData[static_cast<size_t>(i)].directionX > 0 ? 4 : 3);
        EXPECT_EQ(started("sfx_blow"), 1);
        EXPECT_EQ(storedCounter(m.table.achievement), before + 1);
        // A press during the strike animation is ignored and plays nothing.
        t->mouseDown(5, 5);
        EXPECT_EQ(t->ingamestate, 2);
        plat::Clip& inside = *target.childClip("objectInside");
        for (int u = 1; u < m.table.popFrame; ++u) t->update();
        EXPECT_EQ(started("sfx_pop"), 0);
        t->update();  // the pop frame's update
        EXPECT_EQ(started("sfx_pop"), 1);
        EXPECT_EQ(target.x, stoppedAt);
        while (inside.currentFrame() < inside.totalFrames() - 1) t->update();
        EXPECT_EQ(t->objects_doneTotal, 0);
        t->update();
        EXPECT_EQ(t->objects_doneTotal, 1);
        EXPECT_EQ(t->ingamestate, 0);
        EXPECT_EQ(t->objects_actionData[static_cast<size_t>(i)].state, Run::STATE_LEAVING);
        EXPECT_EQ(counterText(*t), "7");
        EXPECT_EQ(t->pointer->visible, m.table.pointerShownWhileWaiting);
        // Struck, it crosses on and cannot be struck again.
        t->update();
        EXPECT_NE(target.x, stoppedAt);
        const plat::Point c = centre(target);
        t->mouseDown(static_cast<int>(c.x), static_cast<int>(c.y));
        EXPECT_EQ(t->objects_actionData[static_cast<size_t>(i)].state, Run::STATE_LEAVING);
        EXPECT_NE(t->ingamestate, 0);  // a miss, or a strike on another target there
        t->onExit();
    }
}

TEST_F(ClickManyMoving, AMissPlaysAtThePointAndHoldsTheLaunchWait) {
    std::unique_ptr<Family> t = make(vday());
    t->onEnter();
    t->update();  // target 0 launched; the wait starts at 1000
    sounds();
    t->mouseDown(320, 300);  // above every lane
    EXPECT_EQ(t->ingamestate, 1);
    EXPECT_TRUE(t->pointer->visible);
    EXPECT_EQ(t->pointer->x, 320);
    EXPECT_EQ(t->pointer->y, 300);
    EXPECT_EQ(t->pointer->currentFrame(), 3);
    EXPECT_EQ(started("sfx_blow"), 1);
    const int wait = t->objects_counter;
    t->update();
    EXPECT_EQ(t->objects_counter, wait);
    untilReady(*t);
    EXPECT_EQ(t->pointer->currentFrame(), 1);
    EXPECT_EQ(t->pointer->x, 510);
    EXPECT_EQ(t->pointer->y, 770);
    EXPECT_EQ(storedCounter(15), 0);
}

TEST_F(ClickManyMoving, TheEighthStrikeCompletesAndTargetsCrossOn) {
    int calls = 0;
    onDone = [&] { ++calls; };
    std::unique_ptr<Family> t = make(ice());
    t->onEnter();
    for (int n = 0; n < 8; ++n) {
        ASSERT_GE(strikeNext(*t), 0);
        untilReady(*t);
        if (n < 7) {
            EXPECT_EQ(calls, 0);
        }
    }
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t->task_isDone);
    EXPECT_TRUE(cleared());
    EXPECT_FALSE(t->pointer->visible);
    EXPECT_EQ(t->objects_list.mc[0]->currentFrame(), 2);
    EXPECT_EQ(counterText(*t), "");
    // The award counted every hit and stands at 8 of 10 in the store.
    EXPECT_EQ(storedCounter(11), 8);
    EXPECT_EQ(rt.dump()["stores"]["Achievements"]["value"][11], 0);
    // After completion presses are ignored and nothing more is launched, but flights go on.
    t->mouseDown(320, 300);
    EXPECT_EQ(t->ingamestate, 0);
    const int active = t->objects_active;
    for (int i = 0; i < 200; ++i) t->update();
    EXPECT_LE(t->objects_active, active);
    EXPECT_EQ(t->objects_active, 0);
    EXPECT_EQ(calls, 1);
    t->onExit();
    EXPECT_FALSE(cleared());
}

TEST_F(ClickManyMoving, TheTenthHitAwardsAndHeldSoundsDropRepeats) {
    std::unique_ptr<Family> t = make(vday());
    for (int n = 0; n < 10; ++n) {
        // Hits of visits left unfinished still count.
        if (n % 4 == 0) t->onEnter();
        ASSERT_GE(strikeNext(*t), 0);
        untilReady(*t);
    }
    const nlohmann::json a = rt.dump()["stores"]["Achievements"];
    EXPECT_EQ(a["counter"][15], 10);
    EXPECT_EQ(a["value"][15], 1);
    rt.ticks(30);  // the last strike's sounds end
    sounds();
    t->sound_sfx_blow_play();
    t->sound_sfx_blow_play();
    t->sound_sfx_pop_play();
    t->sound_sfx_pop_play();
    const std::vector<std::string> s = sounds();
    EXPECT_EQ(std::count(s.begin(), s.end(), "sfx_blow"), 1);
    EXPECT_EQ(std::count(s.begin(), s.end(), "sfx_pop"), 1);
}

}  // namespace
