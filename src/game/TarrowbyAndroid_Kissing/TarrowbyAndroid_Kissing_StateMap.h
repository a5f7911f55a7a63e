#pragma once

#include <array>
#include <memory>
#include <vector>

#include "game/Music.h"
#include "game/StateBase.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_Tables.h"
#include "platform/display/Clip.h"
#include "platform/display/Container.h"

// The kissing game's stage map: five badges showing, through the trophy codes, which stages are
// locked, playable or won. A stage newly unlocked or newly won plays its reveal first, one at a
// time from the lowest stage, each saved as it ends; taps wait until every reveal has played.
class TarrowbyAndroid_Kissing_StateMap : public StateBase {
  public:
    static constexpr int BADGE_PLAYABLE = 15;
    static constexpr int BADGE_WON = 30;
    // Where each stage's reveal effect plays.
    static constexpr std::array<std::array<int, 2>, TarrowbyAndroid_Kissing_Tables::STAGE_TOTAL>
        effects_position = {{{545, 145}, {75, 255}, {545, 355}, {95, 450}, {550, 545}}};

    explicit TarrowbyAndroid_Kissing_StateMap(plat::Container* parent);
    ~TarrowbyAndroid_Kissing_StateMap() override;
    const char* className() const override { return "TarrowbyAndroid_Kissing_StateMap"; }

    void onEnter() override;
    void update() override;
    bool mouseUp(int x, int y) override;
    void keyboardDown(plat::KeyEvent& e) override;
    void pause(const plat::AppEvent& e) override;
    void resume(const plat::AppEvent& e) override;

    void round_update();
    void round_check();
    void effect_add(int x, int y);
    // The badge frame a stage shows on entry, by its code.
    static int round_entryFrame(int code);

    // Display, bottom to top.
    std::unique_ptr<plat::Clip> bg;
    std::unique_ptr<plat::Clip> buttonSound;
    std::unique_ptr<plat::Clip> buttonTrophy;
    std::unique_ptr<plat::Clip> buttonBack;
    std::unique_ptr<plat::Clip> buttonPlaymoregames;
    plat::Container effects_container;

    std::vector<plat::Clip*> round_mc;
    std::vector<plat::Clip*> round_hit;
    int gamestate = 0;
    plat::Clip* round_currentAnimationMc = nullptr;
    int round_currentAnimationIndex = -1;
    std::vector<std::unique_ptr<plat::Clip>> effects_mc;
    std::unique_ptr<Music> sound_sfx_cleared;
    std::unique_ptr<Music> sound_sfx_porcelain;

  private:
    void revealEnd(int newCode);
    void leaveGame(bool withClick);
};
