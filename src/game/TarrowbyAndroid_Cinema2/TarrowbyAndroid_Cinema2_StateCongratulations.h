#pragma once

#include "StatePlaceholder.h"

// The Cinema 2 congratulations screen; it keeps its place in the mini-game until it is built.
class TarrowbyAndroid_Cinema2_StateCongratulations : public StatePlaceholder {
  public:
    explicit TarrowbyAndroid_Cinema2_StateCongratulations(plat::Container* parent)
        : StatePlaceholder(parent, "TarrowbyAndroid_Cinema2_StateCongratulations") {}
};
