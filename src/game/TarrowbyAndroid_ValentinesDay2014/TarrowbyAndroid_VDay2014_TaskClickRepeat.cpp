/*
 * Binds the shared click-repeat task to the 2014 art, sound and count of fifteen pieces.
 */
#include "TarrowbyAndroid_VDay2014_TaskClickRepeat.h"

const TarrowbyAndroid_TaskClickRepeatFamily::Table TarrowbyAndroid_VDay2014_TaskClickRepeat::TABLE =
    {
        .bg = "vday2014_ingame_task_clickrepeat_bg",
        .pieces = 15,
        .counter = "cs_ingame_task_clickrepeat_object0_list",
        .effect = "cs_ingame_task_clickrepeat_effect",
        .instruction = "vday2014_ingame_task_clickrepeat_instruction",
        .instructionCount = 3,
        .counterX = -15,
        .counterY = 275,
        .biteSound = "sfx_munch",
};

// TABLE is static, so it can be passed to the base before this object is built. The callback
// arrives by value and is moved on, not copied.
TarrowbyAndroid_VDay2014_TaskClickRepeat::TarrowbyAndroid_VDay2014_TaskClickRepeat(
    plat::Container* host, std::function<void()> taskDone)
    : TarrowbyAndroid_TaskClickRepeatFamily(host, std::move(taskDone), TABLE) {}
