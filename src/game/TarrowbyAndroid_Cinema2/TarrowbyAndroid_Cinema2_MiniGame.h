#pragma once

#include "TarrowbyAndroid_OfficeMiniGame.h"

// The Cinema 2 mini-game: its title, result and in-game screens and its music.
class TarrowbyAndroid_Cinema2_MiniGame : public TarrowbyAndroid_OfficeMiniGame {
  public:
    explicit TarrowbyAndroid_Cinema2_MiniGame(plat::Container* parent);
};
