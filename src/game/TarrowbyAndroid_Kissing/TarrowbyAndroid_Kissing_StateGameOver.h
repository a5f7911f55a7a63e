#pragma once

#include "game/StatePlaceholder.h"

// The kissing game's stage-lost screen; it keeps its place in the mini-game until it is built.
class TarrowbyAndroid_Kissing_StateGameOver : public StatePlaceholder {
  public:
    explicit TarrowbyAndroid_Kissing_StateGameOver(plat::Container* parent)
        : StatePlaceholder(parent, "TarrowbyAndroid_Kissing_StateGameOver") {}
};
