#pragma once

#include "TarrowbyAndroid_OfficeResult.h"

// The Cinema 2 game-over screen; the last office entry, so it opens no other.
class TarrowbyAndroid_Cinema2_StateGameOver : public TarrowbyAndroid_OfficeResult {
  public:
    explicit TarrowbyAndroid_Cinema2_StateGameOver(plat::Container* parent)
        : TarrowbyAndroid_OfficeResult(parent, TABLE(4, false)) {}
};
