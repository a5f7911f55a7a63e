#pragma once

#include "game/MiniGameBase.h"

class TarrowbyAndroid_Kissing_StateTrophy;
class TarrowbyAndroid_Kissing_StateMap;

// The kissing bonus game: the office wrapper's six screens plus its trophy room and stage map,
// opening on the trophy room when the map's trophy entry chose it; it shares the Candy Store music,
// at full volume.
class TarrowbyAndroid_Kissing_MiniGame : public MiniGameBase {
  public:
    static constexpr const char* MUSIC = "cs_bgm";
    // The kissing game the game object holds now; nullptr when another mini-game is current.
    static TarrowbyAndroid_Kissing_MiniGame* current();

    explicit TarrowbyAndroid_Kissing_MiniGame(plat::Container* parent);
    ~TarrowbyAndroid_Kissing_MiniGame() override;
    const char* className() const override { return "TarrowbyAndroid_Kissing_MiniGame"; }

    void onEnter() override;
    void onExit() override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;

    TarrowbyAndroid_Kissing_StateTrophy* state_trophy = nullptr;
    TarrowbyAndroid_Kissing_StateMap* state_map = nullptr;
};
