/*
 * Binds the shared texting task to the Valentine message and art. The constructor moves the finish
 * callback into the base and passes the static TABLE.
 */
#include "TarrowbyAndroid_VDay2014_TaskTexting.h"

const TarrowbyAndroid_TaskTextingFamily::Table TarrowbyAndroid_VDay2014_TaskTexting::TABLE = {
    .prefix = "vday2014_ingame_task_texting_",
    .TEXT = "be my valentine \nx",
    .instruction = "vday2014_ingame_task_texting_instruction",
};

TarrowbyAndroid_VDay2014_TaskTexting::TarrowbyAndroid_VDay2014_TaskTexting(
    plat::Container* host, std::function<void()> taskDone)
    : TarrowbyAndroid_TaskTextingFamily(host, std::move(taskDone), TABLE) {}
