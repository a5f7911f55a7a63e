/*
 * Checks the small helpers that tasks are built from: countdown records, the progress bar, the
 * instruction clip, short effects, counter lists and sounds. The record and bar-arithmetic tests
 * need no fixture, while the others run on the TaskWorld fixture and build their clips from the
 * host's library. Nothing moves by itself here: a test calls update, count or partDone, then reads
 * the frame, the child index or the text, so the expected numbers follow from the exact number of
 * calls made before them.
 */
#include <gtest/gtest.h>

#include "TaskWorld.h"
#include "game/tasks/TaskClickRepeat_Data.h"
#include "game/tasks/TaskClickRepeat_ListData.h"
#include "game/tasks/TaskClipStepper.h"
#include "game/tasks/TaskCounterList.h"
#include "game/tasks/TaskEffects.h"
#include "game/tasks/TaskFreshSound.h"
#include "game/tasks/TaskHeldSound.h"
#include "game/tasks/TaskInstruction.h"
#include "game/tasks/TaskProgressBar.h"
#include "platform/display/TextField.h"
#include "platform/library/Library.h"

namespace {

using Idioms = TaskWorld;

// The two records start differently: the list is given a total of 2 but holds 0 until reset,
// whereas the part holds its 4 taps from construction. Done means exactly 0, so a third reduce
// takes the list to -1 and it stops being done.
TEST(TaskRecords, ListDataCountsDownWithoutFloorAndDataResetsToItsTaps) {
    TaskClickRepeat_ListData list("sym", {0, 2, 2}, 2);
    EXPECT_EQ(list.numCurrent, 0);  // nothing to count before the first reset
    list.reset();
    EXPECT_FALSE(list.isDone());
    list.reduce();
    list.reduce();
    EXPECT_TRUE(list.isDone());
    list.reduce();
    EXPECT_EQ(list.numCurrent, -1);
    EXPECT_FALSE(list.isDone());
    // Part 2 is listed twice and part 1 not at all; counts only asks about membership.
    EXPECT_TRUE(list.counts(2));
    EXPECT_FALSE(list.counts(1));

    TaskClickRepeat_Data part(4);
    EXPECT_EQ(part.numCurrent, 4);
    part.numCurrent = 1;
    part.state = TaskClickRepeat_Data::STATE_FINISHED;
    part.reset();
    EXPECT_EQ(part.numCurrent, 4);
    EXPECT_EQ(part.state, TaskClickRepeat_Data::STATE_WAITING);
}

// A target is a whole percentage with the fraction dropped, so 2 of 3 gives 66. Clamping holds it
// within 1 to 100; without it, 5 of 4 gives 125.
TEST(TaskProgressBarMath, TargetsAndStepsNeverPassTheirTarget) {
    const struct {
        double progress, maximum;
        bool clamp;
        int end;
    } targets[] = {
        {0, 10, false, 0},  {0, 10, true, 1},  {1, 3, false, 33}, {2, 3, false, 66},
        {5, 4, false, 125}, {5, 4, true, 100}, {-1, 10, true, 1}, {10, 10, false, 100},
    };
    for (const auto& t : targets)
        EXPECT_EQ(TaskProgressBar::targetOf(t.progress, t.maximum, t.clamp), t.end)
            << t.progress << "/" << t.maximum;

    EXPECT_EQ(TaskProgressBar::stepToward(0, 33, 2), 2);
    EXPECT_EQ(TaskProgressBar::stepToward(32, 33, 2), 33);
    EXPECT_EQ(TaskProgressBar::stepToward(40, 33, 2), 33);  // a rising bar drops to a lower target
    // With direction -1 the bar falls: 40 - 3 is 37, but 34 - 3 would pass 33 and so stops there.
    EXPECT_EQ(TaskProgressBar::stepToward(40, 33, 3, -1), 37);
    EXPECT_EQ(TaskProgressBar::stepToward(34, 33, 3, -1), 33);
    // The last argument caps the result at 100, even though the target of 125 is still ahead.
    EXPECT_EQ(TaskProgressBar::stepToward(99, 125, 3, 1, true), 100);
}

TEST_F(Idioms, ProgressBarStepsTwoFramesTowardItsTargetAndIsDoneAt100) {
    TaskProgressBar bar(host.library(), "ingame_task_progressbar", {.step = 2, .clamp = true});
    ASSERT_EQ(bar.mc->totalFrames(), 100);
    bar.reset();
    bar.update();
    EXPECT_EQ(bar.current, 0);
    // The value starts at 0 but clip frames start at 1, so an empty bar rests on frame 1.
    EXPECT_EQ(bar.mc->currentFrame(), 1);
    bar.setProgress(0, 7);
    EXPECT_EQ(bar.end, 1);  // clamped up from 0
    bar.setProgress(7, 7);
    std::vector<int> frames;
    // From 0 to 100 in steps of 2 takes 50 updates, showing frames 2, 4 and so on to 100. The
    // limit of 60 ends the loop if the bar never finishes.
    while (!bar.isDone && frames.size() < 60) {
        bar.update();
        frames.push_back(bar.mc->currentFrame());
    }
    EXPECT_EQ(frames.size(), 50u);
    EXPECT_EQ(frames.front(), 2);
    EXPECT_EQ(frames.back(), 100);
    bar.end = 40;
    bar.update();
    EXPECT_EQ(bar.mc->currentFrame(), 100);  // done bars move no more

    bar.reset();
    EXPECT_FALSE(bar.isDone);
    EXPECT_EQ(bar.mc->currentFrame(), 1);
}

TEST_F(Idioms, InstructionGoesAfterItsCountAndComesBackOnTopAtTheNextEntry) {
    plat::Container display;
    plat::Container below, later;
    display.addChild(&below);
    TaskInstruction hint(host.library(), "cs_ingame_task_clickrepeat_instruction");
    hint.enter(display, 3);
    EXPECT_EQ(display.getChildIndex(hint.mc.get()), 1);
    display.addChild(&later);  // what a task adds later stands above it
    hint.count();
    hint.count();
    EXPECT_TRUE(hint.isAdded);
    hint.count();
    EXPECT_FALSE(hint.isAdded);
    EXPECT_FALSE(display.contains(hint.mc.get()));
    hint.count();
    EXPECT_EQ(hint.counter, 0);  // nothing is counted once it has gone

    // The other two children now hold indexes 0 and 1, so entering again puts the hint at 2, above
    // the one added after it before.
    hint.enter(display, 3);
    EXPECT_EQ(display.getChildIndex(hint.mc.get()), 2);
    EXPECT_EQ(hint.counter, 3);
    hint.count(5);  // pointer travel counts by distance
    EXPECT_FALSE(hint.isAdded);

    // A task that keeps a clip still standing leaves it where it was.
    hint.enter(display, 3);
    // Adding a child again moves it to the top, leaving the hint at 1 between the two. Had the
    // next enter added the hint anew, it would stand at 2.
    display.addChild(&below);
    hint.enter(display, 3, TaskInstruction::Start::RunsItself, true);
    EXPECT_EQ(display.getChildIndex(hint.mc.get()), 1);
}

TEST_F(Idioms, EffectsStepOncePerUpdateAndGoInTheUpdateThatShowsTheirLastFrame) {
    TaskEffects fx(host.library());
    const int frames = plat::newClip("cs_ingame_task_clickrepeat_effect")->totalFrames();
    ASSERT_GT(frames, 2);
    fx.add("cs_ingame_task_clickrepeat_effect", 10, 20);
    fx.update();
    plat::Clip* second = fx.add("cs_ingame_task_clickrepeat_effect", 30, 40);
    EXPECT_EQ(second->currentFrame(), 1);
    EXPECT_EQ(second->x, 30);
    EXPECT_EQ(fx.container.getChildIndex(second), 1);
    // The first effect is already on frame 2 and the second on frame 1, so these updates bring the
    // first to its last frame and the second to one short of it.
    for (int i = 0; i < frames - 2; ++i) fx.update();
    ASSERT_EQ(fx.mc.size(), 1u);  // the first has reached its last frame and gone
    EXPECT_EQ(fx.mc[0].get(), second);
    EXPECT_EQ(second->currentFrame(), frames - 1);
    fx.update();
    EXPECT_TRUE(fx.mc.empty());
    EXPECT_EQ(fx.container.numChildren(), 0);

    fx.add("cs_ingame_task_clickrepeat_effect", 0, 0);
    fx.reset();
    EXPECT_TRUE(fx.mc.empty());
    EXPECT_EQ(fx.container.numChildren(), 0);

    // A one-frame clip finishes at its first step.
    plat::Clip* single = fx.add("ingame_task_instruction_bubble", 0, 0);
    EXPECT_TRUE(TaskClipStepper::stepToLastFrame(*single));
}

TEST_F(Idioms, APartInTwoCountersLowersBothAndADoneCounterShowsFrameTwoEmpty) {
    TaskCounterList counters(host.library());
    const std::string sym = "cs_ingame_task_clickrepeat_object0_list";
    // Part 1 belongs to both counters and part 0 only to the first, so finishing part 0 later must
    // leave the second at 1.
    counters.add(TaskClickRepeat_ListData(sym, {0, 1}, 2), 5, 6);
    counters.add(TaskClickRepeat_ListData(sym, {1, 2}, 2), 0, 0);
    counters.reset();
    auto text = [&](int i) { return counters.mc[i]->childText("numText")->text(); };
    EXPECT_EQ(text(0), "2");
    EXPECT_EQ(counters.mc[0]->x, 5);
    counters.partDone(1);
    EXPECT_EQ(text(0), "1");
    EXPECT_EQ(text(1), "1");
    counters.partDone(0);
    EXPECT_EQ(counters.mc[0]->currentFrame(), 2);
    EXPECT_EQ(text(0), "");
    EXPECT_EQ(counters.mc[1]->currentFrame(), 1);
    counters.reset();
    EXPECT_EQ(counters.mc[0]->currentFrame(), 1);
    EXPECT_EQ(text(0), "2");
}

TEST_F(Idioms, FreshSoundsOverlapHeldOnesDropRepeatsAndBothObeyTheSwitch) {
    TaskFreshSound fresh(host, "sfx_munch");
    TaskHeldSound held(host, "sfx_typing");
    fresh.play();
    fresh.play();
    held.play();
    held.play();
    // Reading the list also empties it, which the check for silence at the end relies on.
    const std::vector<std::string> s = sounds();
    EXPECT_EQ(std::count(s.begin(), s.end(), "sfx_munch"), 2);
    EXPECT_EQ(std::count(s.begin(), s.end(), "sfx_typing"), 1);
    TarrowbyAndroid_Data::sound_isPlaying = false;
    EXPECT_EQ(fresh.play(), nullptr);
    // The held sound is stopped first, so that the next play is refused because of the switch and
    // not because the sound is still running.
    held.music.stop();
    held.play();
    TarrowbyAndroid_Data::sound_isPlaying = true;
    rt.ticks(3);
    EXPECT_TRUE(sounds().empty());  // nothing requested while off plays later
}

}  // namespace
