#include <gtest/gtest.h>

#include <memory>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_CandyStore/TarrowbyAndroid_CS_Tables.h"
#include "game/TarrowbyAndroid_ValentinesDay2014/TarrowbyAndroid_VDay2014_Tables.h"
#include "platform/display/TextField.h"

namespace {

using Family = TarrowbyAndroid_TaskClickRepeatFamily;

class ClickRepeat : public TaskWorld {
  protected:
    std::unique_ptr<Family> make(bool vday = false) {
        return std::make_unique<Family>(host, vday ? TarrowbyAndroid_VDay2014_Tables::clickRepeat
                                                   : TarrowbyAndroid_CS_Tables::clickRepeat);
    }
    static plat::Point centre(const plat::DisplayObject& o) {
        const plat::Rect b = o.getBounds();
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    // Points at piece i, as a finger landing on it would, then presses there.
    static void bite(Family& t, int i) {
        const plat::Point c = centre(*t.objectpart_mc[static_cast<size_t>(i)]);
        t.mouseMove(static_cast<int>(c.x), static_cast<int>(c.y));
        t.mouseDown(static_cast<int>(c.x), static_cast<int>(c.y));
    }
    std::string counterText(Family& t) {
        return t.objects_list.mc[0]->childText("numText")->text();
    }
    // Moves every piece off to a spot of its own, far from the ones a test stacks.
    static void scatter(Family& t) {
        for (size_t i = 0; i < t.objectpart_mc.size(); ++i) {
            t.objectpart_mc[i]->x = -2000.0 - 300.0 * static_cast<double>(i);
            t.objectpart_mc[i]->y = 0;
        }
    }
    static void stack(Family& t, std::initializer_list<int> pieces) {
        for (int i : pieces) {
            t.objectpart_mc[static_cast<size_t>(i)]->x = 320;
            t.objectpart_mc[static_cast<size_t>(i)]->y = 600;
        }
    }
};

TEST_F(ClickRepeat, BothBoardsUseOneBehaviourWithTheirOwnTable) {
    const struct {
        bool vday;
        int pieces;
        const char* bg;
        const char* instruction;
    } rows[] = {
        {false, 18, "cs_ingame_task_clickrepeat_bg", "cs_ingame_task_clickrepeat_instruction"},
        {true, 15, "vday2014_ingame_task_clickrepeat_bg",
         "vday2014_ingame_task_clickrepeat_instruction"},
    };
    for (const auto& row : rows) {
        int calls = 0;
        onDone = [&] { ++calls; };
        std::unique_ptr<Family> t = make(row.vday);
        EXPECT_EQ(t->bg->symbolName(), row.bg);
        EXPECT_EQ(t->instruction.mc->symbolName(), row.instruction);
        EXPECT_EQ(t->objects_list.mc[0]->symbolName(), "cs_ingame_task_clickrepeat_object0_list");
        EXPECT_EQ(t->objects_list.mc[0]->x, -15);
        EXPECT_EQ(t->objects_list.mc[0]->y, 275);
        t->onEnter();
        EXPECT_EQ(counterText(*t), std::to_string(row.pieces));
        // Bottom to top: scene, counters, effects, and the hint on entry.
        EXPECT_EQ(t->displayContainer.getChildIndex(t->bg.get()), 0);
        EXPECT_EQ(t->displayContainer.getChildIndex(&t->objects_list.container), 1);
        EXPECT_EQ(t->displayContainer.getChildIndex(&t->effects.container), 2);
        EXPECT_EQ(t->displayContainer.getChildIndex(t->instruction.mc.get()), 3);
        // Bites a frame apart, as a player's are: each starts a munch of its own.
        for (int i = 0; i < row.pieces; ++i) {
            bite(*t, i);
            rt.ticks(10);
        }
        EXPECT_EQ(calls, 1) << row.bg;
        EXPECT_EQ(started("sfx_munch"), row.pieces);
        t->onExit();
    }
}

TEST_F(ClickRepeat, APressEatsOnlyWhatTheLastMoveHovered) {
    std::unique_ptr<Family> t = make();
    t->onEnter();
    scatter(*t);
    stack(*t, {2, 5, 9});

    t->mouseDown(320, 600);  // no move yet: nothing hovered
    EXPECT_EQ(t->objectpart_done, 0);
    EXPECT_TRUE(t->effects.mc.empty());
    EXPECT_EQ(started("sfx_munch"), 0);
    EXPECT_EQ(t->instruction.counter, 3);

    // Three presses at one spot eat the stacked pieces lowest index first.
    t->mouseMove(320, 600);
    EXPECT_EQ(t->objectpart_hoveredIndex, 2);
    for (int expected : {2, 5, 9}) {
        EXPECT_EQ(t->objectpart_hoveredIndex, expected);
        t->mouseDown(320, 600);
        EXPECT_FALSE(t->objectpart_mc[static_cast<size_t>(expected)]->visible);
        EXPECT_EQ(t->objectpart_data[static_cast<size_t>(expected)].numCurrent, 0);
    }
    EXPECT_EQ(t->objectpart_hoveredIndex, -1);
    EXPECT_EQ(t->objectpart_done, 3);
    EXPECT_EQ(counterText(*t), "15");
    EXPECT_EQ(t->effects.mc.size(), 3u);
    EXPECT_EQ(t->effects.mc[0]->x, 320);
    EXPECT_EQ(t->effects.mc[0]->y, 600);
    EXPECT_FALSE(t->instruction.isAdded);  // gone with the third piece
    EXPECT_EQ(started("sfx_munch"), 3);

    // Moving off the piece clears the hover: the press eats nothing.
    const plat::Point c = centre(*t->objectpart_mc[7]);
    t->mouseMove(static_cast<int>(c.x), static_cast<int>(c.y));
    EXPECT_EQ(t->objectpart_hoveredIndex, 7);
    t->mouseMove(320, 600);
    EXPECT_EQ(t->objectpart_hoveredIndex, -1);
    t->mouseDown(320, 600);
    EXPECT_EQ(t->objectpart_done, 3);
}

TEST_F(ClickRepeat, AHoveredPieceKeepsTheHoverOverALowerOneUnderThePointer) {
    std::unique_ptr<Family> t = make();
    t->onEnter();
    scatter(*t);
    stack(*t, {1});
    t->objectpart_mc[4]->x = 360;  // overlaps piece 1 on its right
    t->objectpart_mc[4]->y = 600;
    const plat::Rect four = t->objectpart_mc[4]->getBounds();
    const plat::Rect one = t->objectpart_mc[1]->getBounds();
    const int overlapX = static_cast<int>((four.left() + one.right()) / 2);
    t->mouseMove(static_cast<int>(four.right()) - 2, 600);  // only on piece 4
    EXPECT_EQ(t->objectpart_hoveredIndex, 4);
    t->mouseMove(overlapX, 600);  // on both: 4 stays hovered
    EXPECT_EQ(t->objectpart_hoveredIndex, 4);
    t->mouseDown(overlapX, 600);
    EXPECT_FALSE(t->objectpart_mc[4]->visible);
    EXPECT_TRUE(t->objectpart_mc[1]->visible);
    EXPECT_EQ(t->objectpart_hoveredIndex, 1);  // the piece under it takes over at once
}

TEST_F(ClickRepeat, TheLastBiteCompletesOnceInContractOrderAndMayCloseTheTask) {
    Family* self = nullptr;
    std::vector<std::string> seen;
    onDone = [&] {
        seen.push_back(std::string(self->task_isDone ? "done" : "not done") +
                       (cleared() ? " cleared" : " not cleared") + " frame " +
                       std::to_string(self->objects_list.mc[0]->currentFrame()) + " text '" +
                       counterText(*self) + "'");
        self->onExit();  // the seventh task of a board is closed right here
    };
    std::unique_ptr<Family> t = make();
    self = t.get();
    t->onEnter();
    for (int i = 0; i < 17; ++i) bite(*t, i);
    EXPECT_TRUE(seen.empty());
    EXPECT_FALSE(cleared());
    bite(*t, 17);
    EXPECT_EQ(seen, std::vector<std::string>({"done cleared frame 2 text ''"}));
    EXPECT_FALSE(area.contains(&t->displayContainer));
    EXPECT_FALSE(cleared());  // the close took the mark away

    // Once done, input does nothing more, while updates still play the last effect out.
    t->onEnter();
    for (int i = 0; i < 18; ++i) bite(*t, i);
    t->mouseMove(0, 0);
    const size_t effects = t->effects.mc.size();
    ASSERT_GT(effects, 0u);
    for (int i = 0; i < 17; ++i) bite(*t, i);
    EXPECT_EQ(t->effects.mc.size(), effects);
    EXPECT_EQ(seen.size(), 2u);
    for (int i = 0; i < 20; ++i) t->update();
    EXPECT_TRUE(t->effects.mc.empty());
}

TEST_F(ClickRepeat, ClosingMidwayLeavesTheMarkAndReopeningStartsAfresh) {
    std::unique_ptr<Family> t = make();
    t->onEnter();
    for (int i = 0; i < 4; ++i) bite(*t, i);
    Main::game->state_ui->cleared_add();  // another task's mark
    t->onExit();
    EXPECT_TRUE(cleared());
    Main::game->state_ui->cleared_remove();

    t->onEnter();
    EXPECT_FALSE(t->task_isDone);
    EXPECT_EQ(t->objectpart_done, 0);
    EXPECT_EQ(t->objectpart_hoveredIndex, -1);
    EXPECT_TRUE(t->effects.mc.empty());
    EXPECT_EQ(counterText(*t), "18");
    EXPECT_EQ(t->objects_list.mc[0]->currentFrame(), 1);
    EXPECT_TRUE(t->instruction.isAdded);
    EXPECT_EQ(t->instruction.counter, 3);
    for (size_t i = 0; i < t->objectpart_mc.size(); ++i) {
        EXPECT_TRUE(t->objectpart_mc[i]->visible);
        EXPECT_EQ(t->objectpart_data[i].numCurrent, 1);
    }
    // A completed visit closed by the player takes the mark away.
    for (int i = 0; i < 18; ++i) bite(*t, i);
    EXPECT_TRUE(cleared());
    t->onExit();
    EXPECT_FALSE(cleared());
}

TEST_F(ClickRepeat, WithTheSoundOffBitesAreSilent) {
    std::unique_ptr<Family> t = make();
    t->onEnter();
    TarrowbyAndroid_Data::sound_isPlaying = false;
    bite(*t, 0);
    TarrowbyAndroid_Data::sound_isPlaying = true;
    rt.tick();
    EXPECT_EQ(started("sfx_munch"), 0);
    EXPECT_EQ(t->objectpart_done, 1);
}

}  // namespace
