#pragma once

#include "TarrowbyAndroid_OfficeIngame.h"

// The Ice Skating in-game state: the office play loop with this mini-game's board and watcher.
class TarrowbyAndroid_ICE_StateIngame : public TarrowbyAndroid_OfficeIngame {
  public:
    static const Table& TABLE();
    explicit TarrowbyAndroid_ICE_StateIngame(plat::Container* parent);
};
