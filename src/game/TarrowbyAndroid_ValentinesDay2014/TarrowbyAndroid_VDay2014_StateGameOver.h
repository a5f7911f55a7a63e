/*
 * Hands the shared result screen the table picked by the same slot 3, with the flag false.
 */
#pragma once

#include "TarrowbyAndroid_OfficeResult.h"

// The Valentine's Day 2014 game-over screen.
class TarrowbyAndroid_VDay2014_StateGameOver : public TarrowbyAndroid_OfficeResult {
  public:
    explicit TarrowbyAndroid_VDay2014_StateGameOver(plat::Container* parent)
        : TarrowbyAndroid_OfficeResult(parent, TABLE(3, false)) {}
};
