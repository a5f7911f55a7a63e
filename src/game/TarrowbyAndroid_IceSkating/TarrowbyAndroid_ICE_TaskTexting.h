#pragma once

#include <functional>

#include "TarrowbyAndroid_TaskTextingFamily.h"

// Orla texts from the ice rink.
class TarrowbyAndroid_ICE_TaskTexting : public TarrowbyAndroid_TaskTextingFamily {
  public:
    static const Table TABLE;

    TarrowbyAndroid_ICE_TaskTexting(plat::Container* host, std::function<void()> taskDone);
};
