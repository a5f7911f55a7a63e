/*
 * Keeps effect clips alive and on display until they have played through. The vector owns each
 * clip while the container only shows it, so the two are always changed together.
 */
#include "TaskEffects.h"

#include "TaskClipStepper.h"
#include "platform/library/Library.h"

TaskEffects::TaskEffects() {
    effects_container.name = "effects_container";
}

TaskEffects::~TaskEffects() = default;

// The returned pointer is borrowed: it dangles once effects_update or effects_reset drops the
// clip.
plat::Clip* TaskEffects::effects_add(const std::string& symbol, double x, double y) {
    std::unique_ptr<plat::Clip> effect = plat::newClip(symbol);
    effect->name = "effects_mc";
    effect->x = x;
    effect->y = y;
    effect->gotoAndStop(1);
    effects_container.addChild(effect.get());
    effects_mc.push_back(std::move(effect));
    return effects_mc.back().get();
}

void TaskEffects::effects_update() {
    for (size_t i = 0; i < effects_mc.size();) {
        // The last frame is never left standing: the effect goes in the update that shows it.
        if (TaskClipStepper::stepToLastFrame(*effects_mc[i])) {
            effects_container.removeChild(effects_mc[i].get());
            effects_mc.erase(effects_mc.begin() + static_cast<long>(i));
        } else {
            // Moves on only when nothing was erased, as an erase shifts the next effect into slot
            // i.
            ++i;
        }
    }
}

void TaskEffects::effects_reset() {
    effects_container.removeChildren();
    effects_mc.clear();
}
