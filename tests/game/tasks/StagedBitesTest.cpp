/*
 * Drives two eating tasks, one with three snacks and one with a cake, by calling mouseDown and
 * update on them directly instead of sending input through the runtime. A press starts a bite,
 * updates play its clip forward, and the task takes presses again after the clip has come to its
 * next stop. The host forwards completion to onDone, so a test installs its own callback to record
 * what already holds at that moment. Reading the started sounds also empties their list, so the
 * order of those reads matters.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TaskWorld.h"
#include "game/TarrowbyAndroid_Cinema2/TarrowbyAndroid_Cinema2_Tables.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievementNotification.h"
#include "game/TarrowbyAndroid_ValentinesDay2015/TarrowbyAndroid_VDay2015_Tables.h"
#include "platform/display/TextField.h"

namespace {

using Snacks = TarrowbyAndroid_Cinema2_TaskClickRepeat;
using Cake = TarrowbyAndroid_VDay2015_TaskClickRepeat;
using Data = TarrowbyAndroid_Data;

// Works from the bounds because a clip's x and y mark its origin, which need not be the middle of
// its art.
plat::Point centre(const plat::DisplayObject& o) {
    const plat::Rect b = o.getBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}
// The handler runs at once, between updates, so a test decides exactly which frame a press falls
// on. The casts drop fractions, shifting the point by less than one unit.
void press(TaskBase& t, const plat::DisplayObject& o) {
    const plat::Point c = centre(o);
    t.mouseDown(static_cast<int>(c.x), static_cast<int>(c.y));
}

// Builds each task from its real table, so the expected frames in the tests are tied to that data.
// The host belongs to the fixture and outlives the task a test holds.
class StagedBites : public TaskWorld {
  protected:
    std::unique_ptr<Snacks> snacks() {
        return std::make_unique<Snacks>(host, TarrowbyAndroid_Cinema2_Tables::clickRepeat);
    }
    std::unique_ptr<Cake> cake() {
        return std::make_unique<Cake>(host, TarrowbyAndroid_VDay2015_Tables::clickRepeat);
    }
    // Moves every snack far apart, so a press finds one snack only.
    static void scatter(Snacks& t) {
        // Puts the origins at x 2000, 2600 and 3200.
        for (size_t i = 0; i < t.objectpart_mc.size(); ++i) {
            t.objectpart_mc[i]->x = 2000.0 + 600.0 * static_cast<double>(i);
            t.objectpart_mc[i]->y = 0;
        }
    }
    static std::string counterText(Snacks& t) {
        return t.objects_list.mc[0]->childText("numText")->text();
    }
};

TEST_F(StagedBites, EverySnackStopsOnEachEntryOfItsTableAndTakesNineteenPressesInAll) {
    int calls = 0;
    onDone = [&] { ++calls; };
    std::unique_ptr<Snacks> t = snacks();
    t->onEnter();
    scatter(*t);
    EXPECT_EQ(counterText(*t), "3");
    // One row per snack in index order, each number a frame where a bite stops. The rows hold 6, 7
    // and 6 entries, which gives the 19 presses and 19 munches checked at the end.
    const std::vector<std::vector<int>> tables = {
        {7, 13, 19, 25, 31, 42}, {7, 13, 19, 25, 31, 37, 47}, {7, 13, 19, 25, 32, 41}};
    int presses = 0;
    for (size_t food = 0; food < 3; ++food) {
        plat::Clip& clip = *t->objectpart_mc[food];
        // The art holds every frame a stage can end on.
        EXPECT_GE(clip.totalFrames(), tables[food].back());
        // Tracks the previous stop. A bite advances one frame per update, so the first one, from 1
        // to 7, takes 6 updates.
        int from = 1;
        for (int entry : tables[food]) {
            press(*t, clip);
            ++presses;
            int updates = 0;
            while (t->objectpart_data[food].state == TaskClickRepeat_Data::STATE_PLAYING) {
                t->update();
                ++updates;
            }
            EXPECT_EQ(clip.currentFrame(), entry) << "food " << food;
            EXPECT_EQ(updates, entry - from) << "food " << food << " entry " << entry;
            from = entry;
            rt.ticks(15);  // the munch plays out, as between a player's bites
        }
        EXPECT_EQ(t->objectpart_data[food].state, TaskClickRepeat_Data::STATE_FINISHED);
        // The text counts unfinished snacks: 2, then 1, then an empty string instead of 0.
        EXPECT_EQ(counterText(*t), food < 2 ? std::to_string(2 - food) : "");
    }
    EXPECT_EQ(presses, 19);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(t->objects_list.mc[0]->currentFrame(), 2);
    // Read once and counted twice, since a second read would find the list already emptied.
    const std::vector<std::string> played = sounds();
    EXPECT_EQ(std::count(played.begin(), played.end(), "sfx_munch"), 19);
    EXPECT_EQ(std::count(played.begin(), played.end(), "sfx_pop"), 3);
    // Nothing is left to bite.
    press(*t, *t->objectpart_mc[0]);
    EXPECT_EQ(started("sfx_munch"), 0);
}

TEST_F(StagedBites, PressesMidBiteStartNothingButASnackUnderneathMayStartAndPlayAlongside) {
    std::unique_ptr<Snacks> t = snacks();
    t->onEnter();
    scatter(*t);
    plat::Clip& popcorn = *t->objectpart_mc[0];
    press(*t, popcorn);
    // Puts the popcorn on frame 2, one ahead of where the nachos will start, so the two bites must
    // end in different updates.
    t->update();
    for (int i = 0; i < 3; ++i) press(*t, popcorn);
    EXPECT_EQ(started("sfx_munch"), 1);
    EXPECT_EQ(t->instruction.counter, 2);  // dropped presses count nothing

    // The nachos under the popcorn: a press there passes the busy popcorn and bites the nachos.
    t->objectpart_mc[2]->x = popcorn.x;
    t->objectpart_mc[2]->y = popcorn.y;
    press(*t, popcorn);
    EXPECT_EQ(t->objectpart_data[2].state, TaskClickRepeat_Data::STATE_PLAYING);
    EXPECT_EQ(started("sfx_munch"), 1);
    for (int i = 0; i < 5; ++i) t->update();  // the popcorn reaches 7, the nachos are at 6
    EXPECT_EQ(popcorn.currentFrame(), 7);
    EXPECT_EQ(t->objectpart_data[0].state, TaskClickRepeat_Data::STATE_WAITING);
    EXPECT_EQ(t->objectpart_data[2].state, TaskClickRepeat_Data::STATE_PLAYING);
    t->update();
    EXPECT_EQ(t->objectpart_mc[2]->currentFrame(), 7);
    // numCurrent counts down the bites left. Both snacks have six stops and one accepted press
    // each, so both stand at 5; the dropped presses took nothing.
    EXPECT_EQ(t->objectpart_data[2].numCurrent, 5);
    EXPECT_EQ(t->objectpart_data[0].numCurrent, 5);
}

TEST_F(StagedBites,
       TheLastStageCompletesInTheUpdateWithItsPopBeforeTheMarkAndReopeningStartsAfresh) {
    // Set once the task exists; the callback needs it to close the task and runs only from later
    // calls.
    Snacks* self = nullptr;
    std::vector<std::string> seen;
    onDone = [&] {
        seen.push_back(std::string(cleared() ? "cleared" : "not cleared") + " pops " +
                       std::to_string(started("sfx_pop")));
        // Closes the task from inside its own completion callback, so the update that reported
        // completion has to survive the exit.
        self->onExit();
    };
    std::unique_ptr<Snacks> t = snacks();
    self = t.get();
    t->onEnter();
    scatter(*t);
    for (size_t food = 0; food < 3; ++food) {
        // The first two snacks are eaten up, while the last keeps one bite, leaving completion to
        // the presses and updates below.
        const int keep = food == 2 ? 1 : 0;
        while (t->objectpart_data[food].numCurrent > keep) {
            press(*t, *t->objectpart_mc[food]);
            while (t->objectpart_data[food].state == TaskClickRepeat_Data::STATE_PLAYING)
                t->update();
        }
    }
    rt.ticks(30);
    // Throws away the earlier munches and pops, so the callback counts just the final snack's pop.
    sounds();
    // The last bite of the last snack: its stage ends in an update, with no press.
    press(*t, *t->objectpart_mc[2]);
    // The last stage runs from 32 to 41, nine updates, so 20 is ample. Stopping at the first
    // report avoids updating a task that has been closed.
    for (int i = 0; i < 20 && seen.empty(); ++i) t->update();
    EXPECT_EQ(seen, std::vector<std::string>({"cleared pops 1"}));
    EXPECT_FALSE(area.contains(&t->displayContainer));

    t->onEnter();
    EXPECT_FALSE(t->task_isDone);
    EXPECT_EQ(counterText(*t), "3");
    EXPECT_EQ(t->objects_list.mc[0]->currentFrame(), 1);
    EXPECT_TRUE(t->instruction.isAdded);
    EXPECT_EQ(t->instruction.counter, 3);
    // Each snack must get back its first frame and its full number of bites, or a reopened task
    // would start partly eaten.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(t->objectpart_mc[i]->currentFrame(), 1);
        EXPECT_EQ(t->objectpart_data[i].numCurrent, t->objectpart_data[i].numRepeat);
    }
}

TEST_F(StagedBites, TheCakeRestsAfterEachEntryAndDropsPressesWhileItPlays) {
    std::unique_ptr<Cake> t = cake();
    t->onEnter();
    plat::Clip& cakeClip = *t->object_mc;
    EXPECT_GE(cakeClip.totalFrames(), 101);
    // Most stops are 7 frames apart, but 71 to 79 is 8, so the list is spelled out instead of
    // computed.
    const int rests[] = {8, 15, 22, 29, 36, 43, 50, 57, 64, 71, 79, 86, 93, 100};
    int from = 1;
    for (int rest : rests) {
        press(*t, cakeClip);
        int updates = 0;
        while (t->gamestate == 1) {
            // Pressing before every update would expose a queued press: the bite count would pass
            // 14 or the munches would outnumber the bites.
            press(*t, cakeClip);  // dropped, never kept for later
            t->update();
            ++updates;
        }
        EXPECT_EQ(cakeClip.currentFrame(), rest);
        // It reaches the rest frame, then waits one more update before taking a press.
        EXPECT_EQ(updates, rest - from + 1) << rest;
        from = rest;
    }
    // Fourteen stops leave the task unfinished; it takes a fifteenth bite to complete it.
    EXPECT_EQ(t->object_done, 14);
    EXPECT_EQ(started("sfx_munch"), 14);
    EXPECT_FALSE(t->task_isDone);
    t->mouseDown(-500, -500);  // beside the cake
    EXPECT_EQ(t->gamestate, 0);
}

TEST_F(StagedBites, TheFifteenthBiteAwardsTheCakeOnceAndCompletesInThePressThenTheCakePlaysOut) {
    std::vector<std::string> seen;
    onDone = [&] {
        seen.push_back(std::string(cleared() ? "cleared" : "not cleared") + " award " +
                       std::to_string(Data::achievement_value[4]));
    };
    TarrowbyAndroid_StateAchievementNotification& notice = *Main::game->state_achievementNotif;
    // Starts from an empty queue, so the single 4 expected later can only come from the bites
    // below.
    notice.icons_waitingID.clear();
    std::unique_ptr<Cake> t = cake();
    // The same task object is finished twice. The value reads 1 in both callbacks, and the notice
    // is queued for the first finish only.
    for (int visit = 0; visit < 2; ++visit) {
        t->onEnter();
        for (int bite = 0; bite < 15; ++bite) {
            press(*t, *t->object_mc);
            while (t->gamestate == 1 && bite < 14) t->update();
        }
        EXPECT_TRUE(t->task_isDone);
        t->onExit();
    }
    EXPECT_EQ(seen, std::vector<std::string>({"cleared award 1", "cleared award 1"}));
    EXPECT_EQ(notice.icons_waitingID, std::deque<int>({4}));
    EXPECT_EQ(rt.dump()["stores"]["Achievements"]["value"][4], 1);

    // Opened once more and finished: the cake plays on to its last frame and stays there.
    t->onEnter();
    // Updates are skipped after the fifteenth press, so the clip still rests on 100 when the 40
    // updates below play it out.
    for (int bite = 0; bite < 15; ++bite) {
        press(*t, *t->object_mc);
        while (t->gamestate == 1 && bite < 14) t->update();
    }
    for (int i = 0; i < 40; ++i) t->update();
    EXPECT_EQ(t->object_mc->currentFrame(), t->object_mc->totalFrames());
    t->mouseDown(320, 700);
    EXPECT_EQ(t->object_done, 15);
}

}  // namespace
