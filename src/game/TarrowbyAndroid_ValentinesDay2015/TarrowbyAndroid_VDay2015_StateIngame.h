#pragma once

#include "TarrowbyAndroid_OfficeIngame.h"

// The Valentine's Day 2015 in-game state: the office play loop with this mini-game's board and
// watcher.
class TarrowbyAndroid_VDay2015_StateIngame : public TarrowbyAndroid_OfficeIngame {
  public:
    static const Table& TABLE();
    explicit TarrowbyAndroid_VDay2015_StateIngame(plat::Container* parent);
};
