#pragma once

#include "game/office/TarrowbyAndroid_OfficeResult.h"

// The kissing game's game-over and congratulations screens: laid out and driven as the office
// results, but showing the stage just played and stars by the lives left, writing no progress,
// and with Home or Next back to the stage map and Replay into the same stage. Only the back key
// leaves the kissing game.
class TarrowbyAndroid_Kissing_StateResult : public TarrowbyAndroid_OfficeResult {
  public:
    // The stars frame (1..4) a win with that many lives left earns.
    static int stars_frameForLives(int lives);

    TarrowbyAndroid_Kissing_StateResult(plat::Container* parent, const Table& table);

    void onEnter() override;
    bool mouseUp(int x, int y) override;
};
