#pragma once

#include <functional>

#include "TarrowbyAndroid_TaskTextingFamily.h"

// Orla texts from her cinema seat; the hint is the Valentine's one.
class TarrowbyAndroid_Cinema2_TaskTexting : public TarrowbyAndroid_TaskTextingFamily {
  public:
    static const Table TABLE;

    TarrowbyAndroid_Cinema2_TaskTexting(plat::Container* host, std::function<void()> taskDone);
};
