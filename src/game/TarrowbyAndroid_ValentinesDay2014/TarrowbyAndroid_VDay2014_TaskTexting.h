/*
 * Adds only a table and a constructor to the shared texting task, which does the work.
 */
#pragma once

#include <functional>

#include "TarrowbyAndroid_TaskTextingFamily.h"

// Orla texts a Valentine.
class TarrowbyAndroid_VDay2014_TaskTexting : public TarrowbyAndroid_TaskTextingFamily {
  public:
    static const Table TABLE;

    TarrowbyAndroid_VDay2014_TaskTexting(plat::Container* host, std::function<void()> taskDone);
};
