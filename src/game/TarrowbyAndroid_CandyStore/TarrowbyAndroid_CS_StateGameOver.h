#pragma once

#include "StatePlaceholder.h"

// The Candy Store game-over screen; it keeps its place in the mini-game until it is built.
class TarrowbyAndroid_CS_StateGameOver : public StatePlaceholder {
  public:
    explicit TarrowbyAndroid_CS_StateGameOver(plat::Container* parent)
        : StatePlaceholder(parent, "TarrowbyAndroid_CS_StateGameOver") {}
};
