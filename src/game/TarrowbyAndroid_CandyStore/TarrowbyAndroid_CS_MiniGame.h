#pragma once

#include "TarrowbyAndroid_OfficeMiniGame.h"

// The Candy Store mini-game: its title, result and in-game screens and its music.
class TarrowbyAndroid_CS_MiniGame : public TarrowbyAndroid_OfficeMiniGame {
  public:
    explicit TarrowbyAndroid_CS_MiniGame(plat::Container* parent);
};
