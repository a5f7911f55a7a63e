#pragma once

#include "TarrowbyAndroid_OfficeResult.h"

// The Cinema 2 congratulations screen: Next leads on to the ending.
class TarrowbyAndroid_Cinema2_StateCongratulations : public TarrowbyAndroid_OfficeResult {
  public:
    explicit TarrowbyAndroid_Cinema2_StateCongratulations(plat::Container* parent)
        : TarrowbyAndroid_OfficeResult(parent, TABLE(4, true)) {}
};
