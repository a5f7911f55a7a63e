#pragma once

#include "TarrowbyAndroid_OfficeResult.h"

// The Valentine's Day 2015 game-over screen; opening Ice Skating asks the map for the rating
// prompt.
class TarrowbyAndroid_VDay2015_StateGameOver : public TarrowbyAndroid_OfficeResult {
  public:
    explicit TarrowbyAndroid_VDay2015_StateGameOver(plat::Container* parent)
        : TarrowbyAndroid_OfficeResult(parent, TABLE(1, false)) {}
};
