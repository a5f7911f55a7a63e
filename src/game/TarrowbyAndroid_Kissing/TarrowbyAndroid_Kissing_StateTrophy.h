#pragma once

#include "game/StatePlaceholder.h"

// The kissing game's trophy room; it keeps its place in the mini-game until it is built.
class TarrowbyAndroid_Kissing_StateTrophy : public StatePlaceholder {
  public:
    explicit TarrowbyAndroid_Kissing_StateTrophy(plat::Container* parent)
        : StatePlaceholder(parent, "TarrowbyAndroid_Kissing_StateTrophy") {}
};
