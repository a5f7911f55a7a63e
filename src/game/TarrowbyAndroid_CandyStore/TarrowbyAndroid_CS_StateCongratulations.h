#pragma once

#include "StatePlaceholder.h"

// The Candy Store congratulations screen; it keeps its place in the mini-game until it is built.
class TarrowbyAndroid_CS_StateCongratulations : public StatePlaceholder {
  public:
    explicit TarrowbyAndroid_CS_StateCongratulations(plat::Container* parent)
        : StatePlaceholder(parent, "TarrowbyAndroid_CS_StateCongratulations") {}
};
