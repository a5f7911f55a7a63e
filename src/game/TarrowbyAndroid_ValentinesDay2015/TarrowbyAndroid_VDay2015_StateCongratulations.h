#pragma once

#include "TarrowbyAndroid_OfficeResult.h"

// The Valentine's Day 2015 congratulations screen; opening Ice Skating asks the map for the rating
// prompt.
class TarrowbyAndroid_VDay2015_StateCongratulations : public TarrowbyAndroid_OfficeResult {
  public:
    explicit TarrowbyAndroid_VDay2015_StateCongratulations(plat::Container* parent)
        : TarrowbyAndroid_OfficeResult(parent, TABLE(1, true)) {}
};
