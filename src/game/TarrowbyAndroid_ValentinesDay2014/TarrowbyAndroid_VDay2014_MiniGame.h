#pragma once

#include "TarrowbyAndroid_OfficeMiniGame.h"

// The Valentine's Day 2014 mini-game: its title, result and in-game screens and its music.
class TarrowbyAndroid_VDay2014_MiniGame : public TarrowbyAndroid_OfficeMiniGame {
  public:
    explicit TarrowbyAndroid_VDay2014_MiniGame(plat::Container* parent);
};
