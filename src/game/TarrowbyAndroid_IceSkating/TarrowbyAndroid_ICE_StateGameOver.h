/*
 * Builds the shared office result screen from TABLE(2, false), the lost counterpart of the
 * congratulations screen's TABLE(2, true).
 */
#pragma once

#include "TarrowbyAndroid_OfficeResult.h"

// The Ice Skating game-over screen.
class TarrowbyAndroid_ICE_StateGameOver : public TarrowbyAndroid_OfficeResult {
  public:
    explicit TarrowbyAndroid_ICE_StateGameOver(plat::Container* parent)
        : TarrowbyAndroid_OfficeResult(parent, TABLE(2, false)) {}
};
