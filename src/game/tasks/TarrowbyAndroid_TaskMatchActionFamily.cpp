/*
 * Matches tools from a tray with their targets in a scene, and plays each target's animation once
 * it is matched. mouseDown() resolves a press into a tool selection, a use on a target, or both,
 * depending on the table; match() then does the counting and hides a tool that has no targets
 * left. A target goes from state 0 (open) to 1 (playing) to 2 (finished), with update() making the
 * last change. Completion waits only for the matches, so update() goes on playing targets, bar and
 * closing animation after the task is done.
 */
#include "game/tasks/TarrowbyAndroid_TaskMatchActionFamily.h"

#include <algorithm>

#include "game/Assets.h"
#include "game/Config.h"
#include "platform/library/Library.h"

namespace {

// The shown value of the tapped target's bar moves this far per update.
constexpr int kBarStep = 6;
// An effect of a tap stands this far from the press point.
constexpr int kEffectDx = -49;
constexpr int kEffectDy = 23;

}  // namespace

TarrowbyAndroid_TaskMatchActionFamily::TarrowbyAndroid_TaskMatchActionFamily(TaskHost& host,
                                                                             const Table& table_)
    : TaskBase(host),
      table(table_),
      bg(host.library().create(table_.prefix + "bg")),
      animation(host.library().create(table_.prefix + "animation")),
      instruction(host.library(), table_.prefix + "instruction"),
      sound_sfx_pop(host, "sfx_pop"),
      sound_sfx_sweep(host, "sfx_sweeping") {
    bg->name = "bg";
    animation->name = "animation";
    animation->gotoAndStop(1);
    tools_container.name = "tools_container";
    for (int i = 0; i < TOOL_NUMBER; ++i) {
        tools_mc.push_back(host.library().create(getClassFromObject(i)));
        tools_mc.back()->name = "tools_mc" + std::to_string(i);
        tools_container.addChild(tools_mc.back().get());
    }
    // The targets are children of the bg clip, found by name: tool 1's third target is "obj1_2".
    // The pointers kept here are valid only as long as bg is, and the scene must hold as many such
    // children as REPEAT states.
    for (int i = 0; i < TOOL_NUMBER; ++i) {
        objects_mc.emplace_back();
        objects_state.emplace_back(static_cast<size_t>(table.REPEAT[static_cast<size_t>(i)]), 0);
        for (int j = 0; j < table.REPEAT[static_cast<size_t>(i)]; ++j)
            objects_mc.back().push_back(
                &Assets::childClip(*bg, "obj" + std::to_string(i) + "_" + std::to_string(j)));
    }
    // The repeat tool's first target doubles as its progress bar, so that tool needs a REPEAT of
    // at least 1. For other tables the pointer stays null, and update() skips the bar.
    if (table.clickRepeatTool >= 0)
        objects_clickrepeat_workprogressbar_mc =
            objects_mc[static_cast<size_t>(table.clickRepeatTool)][0];

    displayContainer.addChild(bg.get());
    displayContainer.addChild(animation.get());
    displayContainer.addChild(&tools_container);
    if (table.clickRepeatTool >= 0) displayContainer.addChild(&effects.container);
}

TarrowbyAndroid_TaskMatchActionFamily::~TarrowbyAndroid_TaskMatchActionFamily() = default;

std::string TarrowbyAndroid_TaskMatchActionFamily::getClassFromObject(int index) const {
    return table.prefix + "tool" + std::to_string(index);
}

void TarrowbyAndroid_TaskMatchActionFamily::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    // Emptying the container and adding the tools in index order gives the same stacking on each
    // entry. The slots are at y 450, 585 and 720.
    tools_container.removeChildren();
    for (int i = 0; i < TOOL_NUMBER; ++i) {
        plat::Clip& tool = *tools_mc[static_cast<size_t>(i)];
        tool.x = TRAY_X;
        tool.y = traySlotY(i);
        tool.gotoAndStop(1);
        tool.visible = true;
        tools_container.addChild(&tool);
    }
    tools_current = nullptr;
    tools_currentIndex = -1;
    for (size_t i = 0; i < objects_mc.size(); ++i) {
        for (size_t j = 0; j < objects_mc[i].size(); ++j) {
            objects_mc[i][j]->gotoAndStop(1);
            objects_state[i][j] = 0;
        }
    }
    objects_done.fill(0);
    objects_totalDone = 0;
    animation->gotoAndStop(1);
    objects_clickrepeat_counter = 0;
    objects_clickrepeat_workprogressbar_end = 0;
    objects_clickrepeat_workprogressbar_current = 0;
    objects_clickrepeat_workprogressbar_isDone = false;
    timecounter = 0;
    // Live tap effects are not cleared: they finish playing once the task is open again.
    instruction.enter(displayContainer, INSTRUCTION_COUNT, TaskInstruction::Start::RestartPlaying);
}

void TarrowbyAndroid_TaskMatchActionFamily::onExit() {
    TaskBase::onExit();
}

int TarrowbyAndroid_TaskMatchActionFamily::toolTest(int x, int y) const {
    // Done tools are hidden where they stand and still take part.
    for (int i = 0; i < TOOL_NUMBER; ++i) {
        // The held tool is skipped, so pressing it again does not reselect it, and a press where
        // it overlaps a target can still reach that target.
        if (i == tools_currentIndex) continue;
        if (tools_mc[static_cast<size_t>(i)]->getBounds().contains(x, y)) return i;
    }
    return -1;
}

int TarrowbyAndroid_TaskMatchActionFamily::targetTest(int tool, int x, int y) const {
    const auto& targets = objects_mc[static_cast<size_t>(tool)];
    for (size_t j = 0; j < targets.size(); ++j) {
        // Only open targets can be hit. This keeps a target from being matched twice, which the
        // equality test on objects_done in match() relies on.
        if (objects_state[static_cast<size_t>(tool)][j] != 0) continue;
        if (targets[j]->getBounds().contains(x, y)) return static_cast<int>(j);
    }
    return -1;
}

void TarrowbyAndroid_TaskMatchActionFamily::selectTool(int found) {
    sound_sfx_pop_play();
    // The previous tool goes back to its slot as well as to frame 1, because repeated taps may
    // have moved it into the scene.
    if (tools_current) {
        tools_current->x = TRAY_X;
        tools_current->y = traySlotY(tools_currentIndex);
        tools_current->gotoAndStop(1);
    }
    tools_current = tools_mc[static_cast<size_t>(found)].get();
    tools_currentIndex = found;
    host().sound_sfx_click_play();
    tools_current->gotoAndStop(3);
}

void TarrowbyAndroid_TaskMatchActionFamily::mouseDown(int x, int y) {
    if (task_isDone) return;
    const int found = toolTest(x, y);

    if (table.matchBeforeToolTest) {
        // The target is looked for with the tool held before this press, and used only by a
        // press that leaves the selection as it was.
        const int before = tools_currentIndex;
        const int target = before >= 0 ? targetTest(before, x, y) : -1;
        if (found >= 0) {
            selectTool(found);
            return;
        }
        if (target < 0) return;
        tools_current->gotoAndStop(4);
        sound_sfx_pop_play();
        instruction.count();
        match(before, target);
        return;
    }

    // There is no return after selecting: if an open target of the new tool lies under the same
    // point, this one press both picks the tool up and uses it.
    if (found >= 0) selectTool(found);
    if (!tools_current) return;
    const int tool = tools_currentIndex;
    const int target = targetTest(tool, x, y);
    if (target < 0) return;
    tools_current->gotoAndStop(4);
    instruction.count();
    // Each tap brings the tool to the press point and raises the bar's target. With
    // CLICKREPEAT_NUM at 8, taps 1 to 7 return below and the target stays open; the 8th goes on to
    // match(). These taps sound through effect_add() instead of the pop.
    if (tool == table.clickRepeatTool) {
        tools_current->x = x;
        tools_current->y = y;
        ++objects_clickrepeat_counter;
        objects_clickrepeat_workprogressbar_end =
            TaskProgressBar::targetOf(objects_clickrepeat_counter, table.CLICKREPEAT_NUM, true);
        effect_add(x, y);
        if (objects_clickrepeat_counter < table.CLICKREPEAT_NUM) return;
    } else {
        sound_sfx_pop_play();
    }
    match(tool, target);
}

void TarrowbyAndroid_TaskMatchActionFamily::match(int tool, int target) {
    const size_t i = static_cast<size_t>(tool);
    objects_state[i][static_cast<size_t>(target)] = 1;
    ++objects_done[i];
    // mouseDown() has just put the tool on frame 4, and a match returns it to the held frame 3.
    // Repeated taps that do not yet match skip this, so frame 4 stays between them.
    tools_mc[i]->gotoAndStop(3);
    if (objects_done[i] != table.REPEAT[i]) return;
    ++objects_totalDone;
    tools_mc[i]->visible = false;
    // The finished tool is let go, so the next press has to select another one before a target can
    // be used.
    tools_current = nullptr;
    tools_currentIndex = -1;
    if (objects_totalDone == TOOL_NUMBER) complete();
}

void TarrowbyAndroid_TaskMatchActionFamily::complete() {
    // The limit is exclusive: with 7000, a counter at exactly 7000 earns nothing. timecounter
    // grows only in update() and restarts on entry.
    if (table.achievement >= 0 && timecounter < table.achievementMs)
        host().achievement_award(table.achievement);
    // The host may close the task inside the callback; nothing of play follows it.
    task_complete();
}

void TarrowbyAndroid_TaskMatchActionFamily::update() {
    if (table.achievement >= 0) timecounter += static_cast<int>(Config::TIME_UPDATE);
    if (table.clickRepeatTool >= 0) effects.update();
    // The closing animation stays on its first frame until the task is done, then advances one
    // frame per update and stops at its last.
    if (task_isDone && animation->currentFrame() < animation->totalFrames()) animation->nextFrame();
    if (plat::Clip* bar = objects_clickrepeat_workprogressbar_mc;
        bar && !objects_clickrepeat_workprogressbar_isDone) {
        // The shown value never passes the target set by the taps. With a target of 20 it goes 6,
        // 12, 18, 20 and waits there for the next tap.
        objects_clickrepeat_workprogressbar_current =
            std::min(objects_clickrepeat_workprogressbar_current + kBarStep,
                     objects_clickrepeat_workprogressbar_end);
        bar->gotoAndStop(objects_clickrepeat_workprogressbar_current);
        if (objects_clickrepeat_workprogressbar_current >= TaskProgressBar::FRAMES) {
            // The flag ends the bar's hold on the clip. Until then this block sets the frame in
            // each update, before the loop below advances the same clip if it has been matched.
            objects_clickrepeat_workprogressbar_isDone = true;
            bar->gotoAndStop(bar->totalFrames());
        }
    }
    for (size_t i = 0; i < objects_mc.size(); ++i) {
        for (size_t j = 0; j < objects_mc[i].size(); ++j) {
            // Each matched target plays one frame per update at its own pace, so several can run
            // at once.
            if (objects_state[i][j] != 1) continue;
            plat::Clip& target = *objects_mc[i][j];
            target.nextFrame();
            if (target.currentFrame() >= target.totalFrames()) objects_state[i][j] = 2;
        }
    }
}

void TarrowbyAndroid_TaskMatchActionFamily::sound_sfx_pop_play() {
    sound_sfx_pop.play();
}

void TarrowbyAndroid_TaskMatchActionFamily::sound_sfx_sweep_play() {
    sound_sfx_sweep.play();
}

void TarrowbyAndroid_TaskMatchActionFamily::effect_add(int x, int y) {
    // A tap at (300, 400) puts the effect at (251, 423). The symbol name is fixed and does not
    // follow the index of the repeat tool.
    effects.add(table.prefix + "object1_effect", x + kEffectDx, y + kEffectDy);
    sound_sfx_sweep_play();
}
