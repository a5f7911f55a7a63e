/*
 * Moves snacks along a belt and times presses against a sweeping power value. ingamestate gates
 * everything: in 0 the belt and power move and a press is accepted, in 1 the chosen snack's clip
 * plays, in 2 the miss clip plays. mouseDown() leaves state 0, and update() brings it back when
 * the clip has ended, through hitEnded() for a hit. objects_mc and objects_state share one index,
 * and the chosen snack is remembered in objects_right_index and objects_right_mc only while its
 * hit plays.
 */
#include "game/tasks/TarrowbyAndroid_Cinema2_TaskClickTime.h"

#include <algorithm>

#include "game/Assets.h"
#include "game/tasks/TaskClipStepper.h"
#include "platform/library/Library.h"

namespace {
// The power is also the frame shown by the power bar's clip, so it starts at 1 and not at 0.
constexpr int POWER_MIN = 1;
constexpr int POWER_MAX = 100;
}  // namespace

TarrowbyAndroid_Cinema2_TaskClickTime::TarrowbyAndroid_Cinema2_TaskClickTime(TaskHost& host,
                                                                             const Table& table_)
    : TaskBase(host),
      table(table_),
      bg(host.library().create(table_.bg)),
      powerbar_mc(host.library().create(table_.powerbar)),
      workprogressbar(
          host.library(), table_.progressbar,
          {.step = 2, .clamp = true, .canFall = false, .capAt100 = true, .hasDoneFlag = true}),
      instruction(host.library(), table_.instruction),
      sound_sfx_squirt(host, table_.squirtSound) {
    bg->name = "bg";
    for (int i = 0; i < table.objects; ++i)
        objects_mc.push_back(&Assets::childClip(*bg, "object" + std::to_string(i)));
    objects_state.assign(objects_mc.size(), OBJECT_FREE);
    objects_miss = &Assets::childClip(*bg, "objectmiss");
    powerbar_mc->name = "powerbar_mc";
    powerbar_mc->x = table.powerbarX;
    powerbar_mc->y = table.powerbarY;
    workprogressbar.mc->x = table.progressbarX;
    workprogressbar.mc->y = table.progressbarY;
    // Bottom to top: the scene (snacks and miss inside), the power bar, the progress bar; the
    // hint goes above on entry.
    displayContainer.addChild(bg.get());
    displayContainer.addChild(powerbar_mc.get());
    displayContainer.addChild(workprogressbar.mc.get());
}

TarrowbyAndroid_Cinema2_TaskClickTime::~TarrowbyAndroid_Cinema2_TaskClickTime() = default;

// The clips and counters outlive a visit, so everything play changes is put back here, including
// snacks left squirted or halfway along the belt.
void TarrowbyAndroid_Cinema2_TaskClickTime::onEnter() {
    TaskBase::onEnter();
    objectDone = 0;
    ingamestate = 0;
    powerbar_current = POWER_MIN;
    powerbar_direction = 1;
    powerbar_mc->gotoAndStop(powerbar_current);
    powerbar_mc->visible = true;
    workprogressbar.reset();
    objects_miss->gotoAndStop(1);
    objects_miss->visible = true;
    objects_right_index = -1;
    objects_right_mc = nullptr;
    for (size_t i = 0; i < objects_mc.size(); ++i) {
        objects_state[i] = OBJECT_FREE;
        objects_mc[i]->gotoAndStop(1);
        // With the default spacing of 120, six snacks start at 0, 120, 240, 360, 480 and 600.
        objects_mc[i]->x = static_cast<double>(i) * table.objectSpacing;
    }
    instruction.enter(displayContainer, table.instructionCount, TaskInstruction::Start::RunsItself,
                      true);
    // A miss in an earlier opening does not cost the award in this one.
    achievement_isEverWrong = false;
}

// Looks first for a free snack inside the aim, both ends included, then falls back to the free
// snack furthest right. At the default starting places snacks 1, 2 and 3 (120, 240, 360) lie in
// 100..420, so 1 is taken; were those three squirted, 5 at 600 would be.
int TarrowbyAndroid_Cinema2_TaskClickTime::chooseObject() const {
    // Index order decides among the objects in the aim, not their position.
    for (size_t i = 0; i < objects_mc.size(); ++i) {
        if (objects_state[i] != OBJECT_FREE) continue;
        const double x = objects_mc[i]->x;
        if (x >= table.aimLeft && x <= table.aimRight) return static_cast<int>(i);
    }
    int best = -1;
    for (size_t i = 0; i < objects_mc.size(); ++i) {
        if (objects_state[i] != OBJECT_FREE) continue;
        if (best < 0 || objects_mc[i]->x > objects_mc[static_cast<size_t>(best)]->x)
            best = static_cast<int>(i);
    }
    return best;
}

void TarrowbyAndroid_Cinema2_TaskClickTime::mouseDown(int, int) {
    // Every press counts wherever it lands, also one that begins a tap on a button.
    if (task_isDone || ingamestate != 0) return;
    sound_sfx_squirt_play();
    // Both ends are outside the window: with the defaults 37 and 66 miss, while 38 to 65 hit.
    if (powerbar_current > table.powerLow && powerbar_current < table.powerHigh) {
        const int chosen = chooseObject();
        // Six objects and at most four squirted ones: one is always free.
        if (chosen < 0) return;
        ingamestate = 1;
        objects_miss->visible = false;
        instruction.count();
        objects_right_index = chosen;
        objects_right_mc = objects_mc[static_cast<size_t>(chosen)];
        objects_right_mc->gotoAndStop(2);
        objects_state[static_cast<size_t>(chosen)] = OBJECT_HITTING;
        return;
    }
    // The power is left as it is, so the sweep goes on from the same value and direction after the
    // miss clip.
    ingamestate = 2;
    objects_miss->gotoAndStop(1);
    objects_miss->visible = true;
    achievement_isEverWrong = true;
}

void TarrowbyAndroid_Cinema2_TaskClickTime::hitEnded() {
    ingamestate = 0;
    // The index is needed here, so it is cleared only afterwards. The snack stays taken until it
    // wraps round the belt, which keeps it from being chosen twice in one pass.
    objects_state[static_cast<size_t>(objects_right_index)] = OBJECT_HIT;
    objects_right_index = -1;
    objects_right_mc = nullptr;
    objects_miss->gotoAndStop(1);
    objects_miss->visible = true;
    ++objectDone;
    workprogressbar.setProgress(objectDone, table.CLICKNUM);
    // The power starts over from the other end after every hit.
    if (objectDone % 2 == 0) {
        powerbar_current = POWER_MIN;
        powerbar_direction = 1;
    } else {
        powerbar_current = POWER_MAX;
        powerbar_direction = -1;
    }
    powerbar_mc->gotoAndStop(powerbar_current);
    if (objectDone >= table.CLICKNUM) {
        powerbar_mc->visible = false;
        if (!achievement_isEverWrong) host().achievement_award(table.achievement);
        task_complete();
    }
}

void TarrowbyAndroid_Cinema2_TaskClickTime::update() {
    // The belt moves only in state 0, so a snack cannot wrap and be freed while its hit is still
    // playing. This part and the progress bar come before the test of task_isDone and so keep
    // running after the last hit.
    if (ingamestate == 0) {
        for (size_t i = 0; i < objects_mc.size(); ++i) {
            plat::Clip& o = *objects_mc[i];
            o.x += table.conveyorStep;
            if (o.x >= table.conveyorWrap) {
                // A wrapped snack comes back whole and can be chosen again. It restarts at exactly
                // 0, whatever it overshot the wrap by.
                o.x = 0;
                objects_state[i] = OBJECT_FREE;
                o.gotoAndStop(1);
            }
        }
    }
    workprogressbar.update();
    if (task_isDone) return;
    if (ingamestate == 0) {
        // Hits beyond the end of the list keep its last speed: with three entries, four hits done
        // still use index 2. SPEED needs at least one entry, since size() - 1 would wrap round on
        // an empty one.
        const size_t speed = std::min(static_cast<size_t>(objectDone), table.SPEED.size() - 1);
        powerbar_current = std::clamp(powerbar_current + powerbar_direction * table.SPEED[speed],
                                      POWER_MIN, POWER_MAX);
        // The clamp lands the power exactly on an end, so equality is enough to find the turn. At
        // 98 with speed 5 it stops at 100 and turns, and the next update gives 95.
        if ((powerbar_current == POWER_MAX && powerbar_direction > 0) ||
            (powerbar_current == POWER_MIN && powerbar_direction < 0))
            powerbar_direction = -powerbar_direction;
        powerbar_mc->gotoAndStop(powerbar_current);
    } else if (ingamestate == 1) {
        if (TaskClipStepper::stepToLastFrame(*objects_right_mc)) hitEnded();
    } else if (ingamestate == 2) {
        objects_miss->gotoAndStop(objects_miss->currentFrame() + 1);
        // The last frame is not held: the clip returns to frame 1 in the same update, and presses
        // are taken again.
        if (objects_miss->currentFrame() >= objects_miss->totalFrames()) {
            objects_miss->gotoAndStop(1);
            ingamestate = 0;
        }
    }
}

void TarrowbyAndroid_Cinema2_TaskClickTime::sound_sfx_squirt_play() {
    sound_sfx_squirt.play();
}
