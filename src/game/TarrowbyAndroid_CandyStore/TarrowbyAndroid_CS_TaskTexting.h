#pragma once

#include <functional>

#include "TarrowbyAndroid_TaskTextingFamily.h"

// Orla texts about the candy from the shop floor.
class TarrowbyAndroid_CS_TaskTexting : public TarrowbyAndroid_TaskTextingFamily {
  public:
    static const Table TABLE;

    TarrowbyAndroid_CS_TaskTexting(plat::Container* host, std::function<void()> taskDone);
};
