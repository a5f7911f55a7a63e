#include <gtest/gtest.h>

#include "TaskWorld.h"
#include "game/tasks/TaskCounterList.h"
#include "platform/display/TextField.h"

namespace {

using CounterList = TaskWorld;

// A counter reduced past 0 is no longer done (no floor), but nothing sends its clip back to the
// counting frame: only the done frame is ever chosen when a part finishes.
TEST_F(CounterList, ACounterReducedPastZeroKeepsItsDoneFrameAndShowsTheCount) {
    TaskCounterList counters(host.library());
    counters.add(TaskClickRepeat_ListData("cs_ingame_task_clickrepeat_object0_list", {0, 1}, 1), 0,
                 0);
    counters.reset();
    plat::Clip& clip = *counters.mc[0];
    counters.partDone(0);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(clip.childText("numText")->text(), "");
    counters.partDone(1);
    EXPECT_EQ(counters.data[0].numCurrent, -1);
    EXPECT_EQ(clip.currentFrame(), 2);
    EXPECT_EQ(clip.childText("numText")->text(), "-1");
}

}  // namespace
