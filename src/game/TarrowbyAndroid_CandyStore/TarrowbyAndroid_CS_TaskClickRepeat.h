#pragma once

#include <functional>

#include "TarrowbyAndroid_TaskClickRepeatFamily.h"

// The candy counter's sweets to eat, eighteen of them.
class TarrowbyAndroid_CS_TaskClickRepeat : public TarrowbyAndroid_TaskClickRepeatFamily {
  public:
    static const Table TABLE;

    TarrowbyAndroid_CS_TaskClickRepeat(plat::Container* host, std::function<void()> taskDone);
};
