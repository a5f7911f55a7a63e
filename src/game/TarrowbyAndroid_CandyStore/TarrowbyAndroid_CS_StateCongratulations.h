/*
 * Selects its result table with slot 0 and true; the game-over screen passes false.
 */
#pragma once

#include "TarrowbyAndroid_OfficeResult.h"

// The Candy Store congratulations screen.
class TarrowbyAndroid_CS_StateCongratulations : public TarrowbyAndroid_OfficeResult {
  public:
    explicit TarrowbyAndroid_CS_StateCongratulations(plat::Container* parent)
        : TarrowbyAndroid_OfficeResult(parent, TABLE(0, true)) {}
};
