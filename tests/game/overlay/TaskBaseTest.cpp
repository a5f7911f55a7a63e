/*
 * Drives a task that finishes on its second release through opening, finishing, closing and
 * reopening. To finish, the task marks itself done, does its own step and then calls its host, and
 * the host's callback may close the task while that call is still running. The mark read by
 * cleared() belongs to the game's shared UI state, so the fixture enters that state before a test
 * body runs. The last test stands apart and checks points against a rectangle without a game.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../tasks/TaskWorld.h"
#include "app/Runtime.h"
#include "game/CollisionCheck/CollisionCheck_Rectangle.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "game/TaskBase.h"
#include "game/TaskHostGame.h"

namespace {

// A task that finishes on a release and records what its host could see at each step.
class TapTask : public TaskBase {
  public:
    using TaskBase::TaskBase;
    int taps = 0;
    std::vector<std::string> steps;
    void onEnter() override {
        TaskBase::onEnter();
        // Both are reset at an opening, so a reopened task needs two fresh releases again.
        task_isDone = false;
        taps = 0;
    }
    void onExit() override {
        steps.push_back("cleanup");
        TaskBase::onExit();
    }
    void mouseUp(int, int) override {
        if (task_isDone) return;
        if (++taps < 2) return;
        // The order matters: the callback expects the mark to be up already, and it may run
        // onExit() before task_callHost() returns, which is why "own" is recorded first.
        task_markDone();
        steps.push_back("own");
        task_callHost();
    }
};

bool cleared() {
    return Main::game->state_ui->cleared->visible;
}

class Task : public ::testing::Test {
  protected:
    void SetUp() override { Main::game->state_ui->onEnter(); }
    // These members are built in the order they stand: afterFirstTick needs the runtime, and the
    // host needs the container and the parts. SetUp runs after them all.
    app::Runtime rt{app::RuntimeConfig{}};
    plat::Container area;
    TaskHostGame::Parts parts = afterFirstTick(rt);
    TaskHostGame host{&area, [] {}, parts};
};

TEST_F(Task, FinishesInContractOrderAndMayBeClosedInsideTheCallback) {
    TapTask* self = nullptr;
    std::vector<std::string> seen;
    TaskHostGame host(
        &area,
        [&] {
            seen.push_back(std::string("callback done=") + (self->task_isDone ? "1" : "0") +
                           " mark=" + (cleared() ? "1" : "0"));
            self->onExit();  // the last task of a board is closed by its host right here
        },
        parts);
    TapTask task(host);
    self = &task;
    task.onEnter();
    EXPECT_TRUE(area.contains(&task.displayContainer));
    task.mouseUp(0, 0);
    EXPECT_TRUE(seen.empty());
    task.mouseUp(0, 0);
    EXPECT_EQ(seen, std::vector<std::string>({"callback done=1 mark=1"}));
    EXPECT_EQ(task.steps, std::vector<std::string>({"own", "cleanup"}));
    EXPECT_FALSE(area.contains(&task.displayContainer));
    EXPECT_FALSE(cleared());
}

TEST_F(Task, ClosingUnfinishedLeavesTheMarkAndReopeningStartsAfresh) {
    TapTask task(host);
    task.onEnter();
    task.mouseUp(0, 0);
    Main::game->state_ui->cleared_add();  // another task's mark, say
    task.onExit();
    // The mark was put up for another task, so closing this unfinished one must not take it down.
    EXPECT_TRUE(cleared());
    task.onEnter();
    EXPECT_EQ(task.taps, 0);
    task.mouseUp(0, 0);
    task.mouseUp(0, 0);
    EXPECT_TRUE(task.task_isDone);
    task.onEnter();  // a second opening without a close
    EXPECT_FALSE(task.task_isDone);
}

TEST_F(Task, ASecondOpeningNeitherAddsTheContainerAgainNorMovesIt) {
    TapTask task(host);
    plat::Container above;
    task.onEnter();
    // A sibling added later stands at index 1. Had the second opening added or moved the task's
    // container, the count or the index 0 below would change.
    area.addChild(&above);
    task.onEnter();
    EXPECT_EQ(area.numChildren(), 2);
    EXPECT_EQ(area.getChildIndex(&task.displayContainer), 0);
    task.onExit();
    // Closing twice takes out one child, so the sibling stays.
    task.onExit();
    EXPECT_EQ(area.numChildren(), 1);
}

TEST(PointTest, EdgesAndCornersAreInsideAndOneUnitBeyondIsNot) {
    const plat::Rect r{10, 20, 100, 50};  // 10..110 x 20..70
    const struct Case {
        int x, y;
        bool in;
    } cases[] = {
        {10, 20, true},   {110, 20, true}, {10, 70, true},  {110, 70, true}, {60, 45, true},
        {10, 45, true},   {110, 45, true}, {60, 20, true},  {60, 70, true},  {9, 45, false},
        {111, 45, false}, {60, 19, false}, {60, 71, false}, {9, 19, false},  {111, 71, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CollisionCheck_Rectangle::isCollide_point(r, c.x, c.y), c.in)
            << c.x << "," << c.y;
}

}  // namespace
