/*
 * Runs the Ice Skating texting task by giving the shared texting family its host, completion
 * callback and table; the callback is moved into the base, so this class must not use it
 * afterwards.
 */
#include "TarrowbyAndroid_ICE_TaskTexting.h"

const TarrowbyAndroid_TaskTextingFamily::Table TarrowbyAndroid_ICE_TaskTexting::TABLE = {
    .prefix = "ice_ingame_task_texting_",
    .TEXT = "brrr its so \ncold xx",
    .instruction = "ice_ingame_task_texting_instruction",
};

TarrowbyAndroid_ICE_TaskTexting::TarrowbyAndroid_ICE_TaskTexting(plat::Container* host,
                                                                 std::function<void()> taskDone)
    : TarrowbyAndroid_TaskTextingFamily(host, std::move(taskDone), TABLE) {}
