/*
 * Provides the texting family with the Candy Store's message, symbol prefix and instruction art;
 * the constructor passes the host, the moved callback and that table on.
 */
#include "TarrowbyAndroid_CS_TaskTexting.h"

const TarrowbyAndroid_TaskTextingFamily::Table TarrowbyAndroid_CS_TaskTexting::TABLE = {
    .prefix = "cs_ingame_task_texting_",
    .TEXT = "omg this candy \nis so sweet",
    .instruction = "cs_ingame_task_texting_instruction",
};

TarrowbyAndroid_CS_TaskTexting::TarrowbyAndroid_CS_TaskTexting(plat::Container* host,
                                                               std::function<void()> taskDone)
    : TarrowbyAndroid_TaskTextingFamily(host, std::move(taskDone), TABLE) {}
