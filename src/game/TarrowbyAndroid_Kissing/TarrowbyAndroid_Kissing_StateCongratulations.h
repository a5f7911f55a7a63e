#pragma once

#include "game/StatePlaceholder.h"

// The kissing game's stage-won screen; it keeps its place in the mini-game until it is built.
class TarrowbyAndroid_Kissing_StateCongratulations : public StatePlaceholder {
  public:
    explicit TarrowbyAndroid_Kissing_StateCongratulations(plat::Container* parent)
        : StatePlaceholder(parent, "TarrowbyAndroid_Kissing_StateCongratulations") {}
};
