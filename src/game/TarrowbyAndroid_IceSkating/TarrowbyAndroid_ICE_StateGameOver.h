#pragma once

#include "StatePlaceholder.h"

// The Ice Skating game-over screen; it keeps its place in the mini-game until it is built.
class TarrowbyAndroid_ICE_StateGameOver : public StatePlaceholder {
  public:
    explicit TarrowbyAndroid_ICE_StateGameOver(plat::Container* parent)
        : StatePlaceholder(parent, "TarrowbyAndroid_ICE_StateGameOver") {}
};
