#pragma once

#include <functional>

#include "TarrowbyAndroid_TaskClickRepeatFamily.h"

// A Valentine's box of chocolates and cupcakes to eat, fifteen of them; the counter and the bite
// effect are the candy counter's.
class TarrowbyAndroid_VDay2014_TaskClickRepeat : public TarrowbyAndroid_TaskClickRepeatFamily {
  public:
    static const Table TABLE;

    TarrowbyAndroid_VDay2014_TaskClickRepeat(plat::Container* host, std::function<void()> taskDone);
};
