/*
 * Keeps a task's live effects in two places: a list that owns the clips, and a display layer that
 * holds plain pointers to them. Each clip enters both together and leaves the layer before it is
 * destroyed.
 */
#include "game/tasks/TaskEffects.h"

#include "game/tasks/TaskClipStepper.h"
#include "platform/library/Library.h"

TaskEffects::TaskEffects(const plat::Library& library) : library_(library) {
    container.name = "effects_container";
}

TaskEffects::~TaskEffects() = default;

plat::Clip* TaskEffects::add(const std::string& symbol, double x, double y) {
    std::unique_ptr<plat::Clip> effect = library_.create(symbol);
    effect->name = "effects_mc";
    effect->x = x;
    effect->y = y;
    effect->gotoAndStop(1);
    container.addChild(effect.get());
    mc.push_back(std::move(effect));
    return mc.back().get();
}

void TaskEffects::update() {
    for (size_t i = 0; i < mc.size();) {
        // The last frame is never left standing: the effect goes in the update that shows it.
        if (TaskClipStepper::stepToLastFrame(*mc[i])) {
            container.removeChild(mc[i].get());
            // The next effect moves into slot i, so i stays put on this branch.
            mc.erase(mc.begin() + static_cast<long>(i));
        } else {
            ++i;
        }
    }
}

void TaskEffects::reset() {
    container.removeChildren();
    mc.clear();
}
