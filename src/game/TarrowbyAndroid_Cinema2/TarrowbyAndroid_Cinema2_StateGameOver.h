#pragma once

#include "StatePlaceholder.h"

// The Cinema 2 game-over screen; it keeps its place in the mini-game until it is built.
class TarrowbyAndroid_Cinema2_StateGameOver : public StatePlaceholder {
  public:
    explicit TarrowbyAndroid_Cinema2_StateGameOver(plat::Container* parent)
        : StatePlaceholder(parent, "TarrowbyAndroid_Cinema2_StateGameOver") {}
};
