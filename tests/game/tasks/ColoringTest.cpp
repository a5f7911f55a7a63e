#include <gtest/gtest.h>

#include "DragTestSteps.h"
#include "TaskWorld.h"
#include "game/tasks/TarrowbyAndroid_CS_TaskColoring.h"

namespace {

using Task = TarrowbyAndroid_CS_TaskColoring;
using dragsteps::centre;

class Coloring : public TaskWorld {
  protected:
    Task t{host};
    void SetUp() override {
        TaskWorld::SetUp();
        t.onEnter();
    }
    // A finger landing on swatch i twice (the first move may only end a part's hover), a press.
    void pick(int i) {
        const auto p = centre(*t.pallete_mc[static_cast<size_t>(i)]);
        t.mouseMove(p.x, p.y);
        t.mouseMove(p.x, p.y);
        t.mouseDown(p.x, p.y);
    }
    void paint(int part) {
        const auto p = centre(*t.objectpart_mc[static_cast<size_t>(part)]);
        t.mouseMove(p.x, p.y);
        t.mouseDown(p.x, p.y);
    }
};

TEST_F(Coloring, AWrongColourIsRepaintedAndTheLastRightPaintCompletes) {
    int calls = 0;
    onDone = [&] { ++calls; };
    pick(0);  // strawberry on the top scoop, which wants mint
    paint(0);
    EXPECT_EQ(t.objectpart_state[0], 1);
    EXPECT_EQ(t.objectpart_mcInside[0]->currentFrame(), 2);
    EXPECT_FALSE(t.instruction.isAdded);  // gone with the second hit
    pick(2);
    paint(0);
    EXPECT_EQ(t.objectpart_state[0], 3);
    pick(1);
    paint(1);
    pick(0);
    paint(2);
    EXPECT_EQ(calls, 0);
    pick(3);
    EXPECT_EQ(t.pointer->currentFrame(), 7);
    paint(3);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t.task_isDone);
    EXPECT_TRUE(cleared());
    EXPECT_EQ(t.task_boxState, 0);
    EXPECT_EQ(t.pointer->parent(), nullptr);
    // Done: moves and presses change nothing; the end animation plays out.
    paint(3);
    EXPECT_EQ(t.hovered, nullptr);
    for (int i = 0; i < 200; ++i) t.update();
    EXPECT_EQ(t.animation->currentFrame(), t.animation->totalFrames());
}

TEST_F(Coloring, TheHoverDecidesNotThePress) {
    // Inside the cone's box but off its drawn triangle: no hover, so the press paints nothing.
    const plat::Rect cone = t.objectpart_mc[3]->getBounds();
    const int x = static_cast<int>(cone.x + 6);
    const int y = static_cast<int>(cone.y + cone.height - 6);
    ASSERT_TRUE(cone.contains(x, y));
    t.mouseMove(x, y);
    EXPECT_EQ(t.hovered, nullptr);
    sounds();
    t.mouseDown(x, y);
    EXPECT_EQ(t.objectpart_state[3], 0);
    EXPECT_EQ(started("sfx_pop"), 0);
    // A part hovered by the last move is painted by a press anywhere.
    const auto mid = centre(*t.objectpart_mc[1]);
    t.mouseMove(mid.x, mid.y);
    t.mouseDown(5, 5);
    EXPECT_EQ(t.objectpart_state[1], 1);
    // The brush shows only once a move has entered the task box, and leaves with it.
    t.mouseMove(320, 200);
    EXPECT_EQ(t.pointer->parent(), nullptr);
    t.mouseMove(mid.x, mid.y);
    EXPECT_EQ(t.pointer->parent(), &t.displayContainer);
    // A swatch straight from a part: the first move only ends the part's hover.
    const auto swatch = centre(*t.pallete_mc[1]);
    t.mouseMove(swatch.x, swatch.y);
    EXPECT_EQ(t.hovered, nullptr);
    t.mouseMove(swatch.x, swatch.y);
    EXPECT_EQ(t.hovered, t.pallete_mc[1].get());
    EXPECT_EQ(t.pallete_mc[1]->currentFrame(), 2);
    // Opening again starts afresh.
    t.onExit();
    t.onEnter();
    EXPECT_EQ(t.objectpart_state[1], 0);
    EXPECT_EQ(t.pallete_active, 1);
    EXPECT_TRUE(t.instruction.isAdded);
}

}  // namespace
