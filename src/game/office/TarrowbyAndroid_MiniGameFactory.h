#pragma once

#include <memory>

#include "game/MiniGameBase.h"

struct TarrowbyAndroid_OfficeTables;

// Builds the mini-game of a map slot (0 Candy Store .. 4 Cinema 2, 5 and 6 the kissing game),
// as the map does on a tap of an open entry; nullptr for any other slot.
class TarrowbyAndroid_MiniGameFactory {
  public:
    static std::unique_ptr<MiniGameBase> make(int slot, plat::Container* parent);
    // The tables of office slot 0..4; nullptr for the kissing game's slots and any other.
    static const TarrowbyAndroid_OfficeTables* officeTables(int slot);
    // What the map does to start slot's mini-game: registers it, pauses the main music and
    // enters it (the interstitial turn is the map's own). Tests use it until the map exists.
    static MiniGameBase* start(int slot);
};
