/*
 * Fixes the wording and text keys of one texting task as constant data and passes them to the
 * family's constructor, adding no behaviour of its own.
 */
#include "TarrowbyAndroid_Cinema2_TaskTexting.h"

const TarrowbyAndroid_TaskTextingFamily::Table TarrowbyAndroid_Cinema2_TaskTexting::TABLE = {
    .prefix = "cinema2_ingame_task_texting_",
    .TEXT = "this movie is \nboring",
    .instruction = "vday2014_ingame_task_texting_instruction",
};

TarrowbyAndroid_Cinema2_TaskTexting::TarrowbyAndroid_Cinema2_TaskTexting(
    plat::Container* host, std::function<void()> taskDone)
    : TarrowbyAndroid_TaskTextingFamily(host, std::move(taskDone), TABLE) {}
