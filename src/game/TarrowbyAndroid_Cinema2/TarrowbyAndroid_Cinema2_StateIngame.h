#pragma once

#include "TarrowbyAndroid_OfficeIngame.h"

// The Cinema 2 in-game state: the office play loop with this mini-game's board and watcher.
class TarrowbyAndroid_Cinema2_StateIngame : public TarrowbyAndroid_OfficeIngame {
  public:
    static const Table& TABLE();
    explicit TarrowbyAndroid_Cinema2_StateIngame(plat::Container* parent);
};
