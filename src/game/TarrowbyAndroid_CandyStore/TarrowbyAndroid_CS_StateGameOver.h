/*
 * Selects its result table with slot 0 and false; the congratulations screen passes true.
 */
#pragma once

#include "TarrowbyAndroid_OfficeResult.h"

// The Candy Store game-over screen.
class TarrowbyAndroid_CS_StateGameOver : public TarrowbyAndroid_OfficeResult {
  public:
    explicit TarrowbyAndroid_CS_StateGameOver(plat::Container* parent)
        : TarrowbyAndroid_OfficeResult(parent, TABLE(0, false)) {}
};
