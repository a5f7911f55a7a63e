/*
 * Provides the click-repeat family with the Candy Store's art, munching sound and piece count.
 */
#include "TarrowbyAndroid_CS_TaskClickRepeat.h"

const TarrowbyAndroid_TaskClickRepeatFamily::Table TarrowbyAndroid_CS_TaskClickRepeat::TABLE = {
    .bg = "cs_ingame_task_clickrepeat_bg",
    .pieces = 18,
    .counter = "cs_ingame_task_clickrepeat_object0_list",
    .effect = "cs_ingame_task_clickrepeat_effect",
    .instruction = "cs_ingame_task_clickrepeat_instruction",
    .instructionCount = 3,
    .counterX = -15,
    .counterY = 275,
    .biteSound = "sfx_munch",
};

// taskDone is moved into the base, so code added to this constructor's body must not rely on the
// parameter still holding the callback.
TarrowbyAndroid_CS_TaskClickRepeat::TarrowbyAndroid_CS_TaskClickRepeat(
    plat::Container* host, std::function<void()> taskDone)
    : TarrowbyAndroid_TaskClickRepeatFamily(host, std::move(taskDone), TABLE) {}
