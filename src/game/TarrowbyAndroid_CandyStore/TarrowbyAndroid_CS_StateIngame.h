#pragma once

#include "TarrowbyAndroid_OfficeIngame.h"

// The Candy Store in-game state: the office play loop with this mini-game's board and watcher.
class TarrowbyAndroid_CS_StateIngame : public TarrowbyAndroid_OfficeIngame {
  public:
    static const Table& TABLE();
    explicit TarrowbyAndroid_CS_StateIngame(plat::Container* parent);
};
