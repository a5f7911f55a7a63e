#include <gtest/gtest.h>

#include "TaskWorld.h"
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskMaze.h"

namespace {

using Task = TarrowbyAndroid_VDay2015_TaskMaze;

class Maze : public TaskWorld {
  protected:
    Task t{host};
    void SetUp() override {
        TaskWorld::SetUp();
        t.onEnter();
    }
    // A press on the ladybird and a slide of (dx, dy), released.
    void swipe(int dx, int dy) {
        const int x = static_cast<int>(t.object->x);
        const int y = static_cast<int>(t.object->y);
        t.mouseDown(x, y);
        t.mouseMove(x + dx, y + dy);
        t.mouseUp(x + dx, y + dy);
    }
    // Updates until the figure stands again after n walks.
    int walk(int n) {
        int updates = 0;
        for (int i = 0; i < n; ++i) {
            do {
                t.update();
                ++updates;
            } while (t.ingamestate == 1);
        }
        return updates;
    }
};

TEST_F(Maze, TheRouteFromTheStartReachesTheTreasureIn100Updates) {
    int calls = 0;
    onDone = [&] { ++calls; };
    EXPECT_EQ(t.obstacle_container.numChildren(), 130);
    const struct {
        int dx, dy, walks;
    } route[] = {{60, 0, 2},  {0, 60, 2}, {60, 0, 2},  {0, 60, 3}, {60, 0, 3},
                 {0, -60, 3}, {60, 0, 1}, {0, -60, 4}, {-60, 0, 2}};
    int updates = 0;
    for (const auto& r : route) {
        ASSERT_EQ(calls, 0);
        swipe(r.dx, r.dy);
        updates += walk(r.walks);
    }
    EXPECT_EQ(updates, 100);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t.object_row, Task::TREASURE_ROW);
    EXPECT_EQ(t.object_col, Task::TREASURE_COL);
    EXPECT_FALSE(t.treasure->visible);
    EXPECT_TRUE(cleared());
    EXPECT_FALSE(t.instruction.isAdded);
    // Never snapped to its cell: it stands where its last step put it.
    EXPECT_EQ(t.object->x, 401);
}

TEST_F(Maze, WalksOnAfterTheReleaseAndAClosedFirstDirectionBlocksTheOthers) {
    // One walk right ends 6 past the cell; the figure walks on while the way is open.
    swipe(60, 0);
    walk(1);
    EXPECT_EQ(t.object->x, 197);
    EXPECT_EQ(t.object_col, 3);
    walk(1);
    EXPECT_EQ(t.object->x, 233);
    EXPECT_EQ(t.object_col, 4);
    EXPECT_FALSE(t.instruction.isAdded);
    t.onExit();
    t.onEnter();
    EXPECT_EQ(t.object->x, 149);
    EXPECT_EQ(t.object->rotation, 0);
    // A diagonal slide up and left sets both flags; left is tried first and is a hedge.
    swipe(-60, -60);
    EXPECT_EQ(t.object_input[Task::LEFT], 1);
    EXPECT_EQ(t.object_input[Task::UP], 1);
    for (int i = 0; i < 10; ++i) t.update();
    EXPECT_EQ(t.ingamestate, 0);
    EXPECT_EQ(t.object->x, 149);
    EXPECT_EQ(t.object->y, 551);
    // A press off the figure reads nothing.
    t.mouseDown(400, 800);
    t.mouseMove(400, 900);
    EXPECT_EQ(t.object_input[Task::DOWN], 0);
    // Down from the start: the figure turns and walks.
    swipe(0, 60);
    t.update();
    EXPECT_EQ(t.object->rotation, 90);
    EXPECT_EQ(t.object_lastInput, 40);
}

}  // namespace
