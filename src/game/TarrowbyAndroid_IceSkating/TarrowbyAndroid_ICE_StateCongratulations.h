#pragma once

#include "StatePlaceholder.h"

// The Ice Skating congratulations screen; it keeps its place in the mini-game until it is built.
class TarrowbyAndroid_ICE_StateCongratulations : public StatePlaceholder {
  public:
    explicit TarrowbyAndroid_ICE_StateCongratulations(plat::Container* parent)
        : StatePlaceholder(parent, "TarrowbyAndroid_ICE_StateCongratulations") {}
};
