#include "game/tasks/TarrowbyAndroid_VDay2015_TaskClickTrace.h"

#include <string>

#include "game/Assets.h"
#include "platform/library/Library.h"

TarrowbyAndroid_VDay2015_TaskClickTrace::TarrowbyAndroid_VDay2015_TaskClickTrace(TaskHost& host)
    : TaskBase(host),
      bg(host.library().create("vday2015_ingame_task_clicktrace_bg")),
      effect(host.library().create("vday2015_ingame_task_clicktrace_effect")),
      instruction(host.library(), "vday2015_ingame_task_clicktrace_instruction"),
      sound_sfx_pop(host, "sfx_pop") {
    bg->name = "bg";
    effect->name = "effect";
    effect->gotoAndStop(1);
    for (int i = 0; i < PETALS; ++i) {
        plat::Clip& petal = Assets::childClip(*bg, "object" + std::to_string(i));
        object_mc.push_back(&petal);
        object_hitMc.push_back(&Assets::childClip(petal, "hitobject"));
        std::array<plat::Clip*, STEP> points{};
        for (int s = 0; s < STEP; ++s) {
            points[static_cast<size_t>(s)] =
                &Assets::childClip(petal, "object0_" + std::to_string(s));
            // Hidden, yet still tested by its box.
            points[static_cast<size_t>(s)]->alpha = 0;
        }
        object_traceMc.push_back(points);
    }
    object_state.assign(PETALS, 0);
    displayContainer.addChild(bg.get());
    displayContainer.addChild(effect.get());
}

TarrowbyAndroid_VDay2015_TaskClickTrace::~TarrowbyAndroid_VDay2015_TaskClickTrace() = default;

void TarrowbyAndroid_VDay2015_TaskClickTrace::letGo() {
    object_currentIndex = -1;
    object_current = nullptr;
}

void TarrowbyAndroid_VDay2015_TaskClickTrace::onEnter() {
    TaskBase::onEnter();
    task_isDone = false;
    ingamestate = 0;
    for (size_t i = 0; i < object_mc.size(); ++i) {
        object_mc[i]->gotoAndStop(1);
        object_state[i] = 0;
    }
    object_doneTotal = 0;
    letGo();
    object_currentStep = 0;
    // The even-count rule: with no petal pulled, the first update brings it back to rest.
    effect->gotoAndStop(EFFECT_SECOND_START);
    instruction.enter(displayContainer, INSTRUCTION_COUNT, TaskInstruction::Start::RestartPlaying,
                      true);
}

void TarrowbyAndroid_VDay2015_TaskClickTrace::onExit() {
    // The base takes the cleared mark away when the task was done, then leaves the task area.
    TaskBase::onExit();
}

void TarrowbyAndroid_VDay2015_TaskClickTrace::mouseDown(int x, int y) {
    // A press while a petal is held, or while a pull plays, does nothing.
    if (task_isDone || object_currentIndex != -1) return;
    for (size_t i = 0; i < object_mc.size(); ++i) {
        if (object_state[i] != 0 || !object_hitMc[i]->getBounds().contains(x, y)) continue;
        object_currentIndex = static_cast<int>(i);
        object_current = object_mc[i];
        object_current->gotoAndStop(2);
        object_currentStep = 0;
        return;
    }
}

void TarrowbyAndroid_VDay2015_TaskClickTrace::mouseMove(int x, int y) {
    if (task_isDone || ingamestate != 0 || object_currentIndex == -1) return;
    // Only the next point in order is tested, so one move passes at most one.
    plat::Clip& next = *object_traceMc[static_cast<size_t>(object_currentIndex)]
                                      [static_cast<size_t>(object_currentStep)];
    if (!next.getBounds().contains(x, y)) return;
    ++object_currentStep;
    if (object_currentStep >= STEP) pull();
}

void TarrowbyAndroid_VDay2015_TaskClickTrace::pull() {
    ingamestate = 1;
    object_current->gotoAndStop(PULL_FIRST);
    effect->gotoAndStop(object_doneTotal % 2 == 0 ? EFFECT_SECOND_START : 1);
    instruction.count();
    // The award counts at the trace, not at the pop, so a pull cut short by closing still counts.
    host().achievement_count(ACHIEVEMENT, ACHIEVEMENT_GOAL);
}

void TarrowbyAndroid_VDay2015_TaskClickTrace::mouseUp(int, int) {
    // While a pull plays, releases do nothing: the pull runs to its end.
    if (task_isDone || ingamestate != 0 || object_currentIndex == -1) return;
    object_current->gotoAndStop(1);
    letGo();
}

void TarrowbyAndroid_VDay2015_TaskClickTrace::stepEffect() {
    const int frame = effect->currentFrame();
    if (ingamestate == 1) {
        effect->gotoAndStop(frame + 1);
        return;
    }
    if (frame == 1) return;
    const int end = object_doneTotal % 2 == 0 ? EFFECT_FIRST_END : EFFECT_SECOND_END;
    effect->gotoAndStop(frame < end ? frame + 1 : 1);
}

void TarrowbyAndroid_VDay2015_TaskClickTrace::update() {
    // The effect plays out its half even after the task is done.
    stepEffect();
    if (task_isDone || object_current == nullptr) return;
    if (ingamestate == 0) {
        if (object_current->currentFrame() < PRESS_LAST)
            object_current->gotoAndStop(object_current->currentFrame() + 1);
        return;
    }
    object_current->gotoAndStop(object_current->currentFrame() + 1);
    if (object_current->currentFrame() < PULL_LAST) return;
    sound_sfx_pop_play();
    object_current->gotoAndStop(PULL_LAST);
    ++object_doneTotal;
    object_state[static_cast<size_t>(object_currentIndex)] = 1;
    letGo();
    ingamestate = 0;
    if (object_doneTotal >= PETALS) task_complete();
}

void TarrowbyAndroid_VDay2015_TaskClickTrace::sound_sfx_pop_play() {
    sound_sfx_pop.play();
}
