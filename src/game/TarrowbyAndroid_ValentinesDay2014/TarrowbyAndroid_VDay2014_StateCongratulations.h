/*
 * Hands the shared result screen the table picked by slot 3 and a congratulations flag of true.
 */
#pragma once

#include "TarrowbyAndroid_OfficeResult.h"

// The Valentine's Day 2014 congratulations screen.
class TarrowbyAndroid_VDay2014_StateCongratulations : public TarrowbyAndroid_OfficeResult {
  public:
    explicit TarrowbyAndroid_VDay2014_StateCongratulations(plat::Container* parent)
        : TarrowbyAndroid_OfficeResult(parent, TABLE(3, true)) {}
};
