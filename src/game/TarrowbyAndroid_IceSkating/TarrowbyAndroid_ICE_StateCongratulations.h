/*
 * Builds the shared office result screen from TABLE(2, true); the game-over screen asks for
 * TABLE(2, false).
 */
#pragma once

#include "TarrowbyAndroid_OfficeResult.h"

// The Ice Skating congratulations screen.
class TarrowbyAndroid_ICE_StateCongratulations : public TarrowbyAndroid_OfficeResult {
  public:
    explicit TarrowbyAndroid_ICE_StateCongratulations(plat::Container* parent)
        : TarrowbyAndroid_OfficeResult(parent, TABLE(2, true)) {}
};
