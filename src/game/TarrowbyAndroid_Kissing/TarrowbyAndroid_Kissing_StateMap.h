#pragma once

#include "game/StatePlaceholder.h"

// The kissing game's stage map; it keeps its place in the mini-game until it is built.
class TarrowbyAndroid_Kissing_StateMap : public StatePlaceholder {
  public:
    explicit TarrowbyAndroid_Kissing_StateMap(plat::Container* parent)
        : StatePlaceholder(parent, "TarrowbyAndroid_Kissing_StateMap") {}
};
