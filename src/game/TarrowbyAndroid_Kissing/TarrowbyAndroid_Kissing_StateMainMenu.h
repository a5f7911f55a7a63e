#pragma once

#include "game/StatePlaceholder.h"

// The kissing game's title screen; it keeps its place in the mini-game until it is built.
class TarrowbyAndroid_Kissing_StateMainMenu : public StatePlaceholder {
  public:
    explicit TarrowbyAndroid_Kissing_StateMainMenu(plat::Container* parent)
        : StatePlaceholder(parent, "TarrowbyAndroid_Kissing_StateMainMenu") {}
};
