#pragma once

#include "StatePlaceholder.h"

// The Valentine's Day 2014 congratulations screen; it keeps its place in the mini-game until it is
// built.
class TarrowbyAndroid_VDay2014_StateCongratulations : public StatePlaceholder {
  public:
    explicit TarrowbyAndroid_VDay2014_StateCongratulations(plat::Container* parent)
        : StatePlaceholder(parent, "TarrowbyAndroid_VDay2014_StateCongratulations") {}
};
