#pragma once

#include "TarrowbyAndroid_OfficeMiniGame.h"

// The Ice Skating mini-game: its title, result and in-game screens and its music.
class TarrowbyAndroid_ICE_MiniGame : public TarrowbyAndroid_OfficeMiniGame {
  public:
    explicit TarrowbyAndroid_ICE_MiniGame(plat::Container* parent);
};
