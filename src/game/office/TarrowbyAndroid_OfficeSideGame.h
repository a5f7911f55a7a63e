#pragma once

#include <memory>

#include "platform/display/Clip.h"

class TarrowbyAndroid_OfficeIngame;

// The Cinema 2 kiss side game: while Lev watches and the kiss bar is not full, the board hides
// and holding a press on Orla kisses him, filling the bar; a full bar counts as a banked task.
class TarrowbyAndroid_OfficeSideGame {
  public:
    // The number of held updates that fill the kiss bar.
    static constexpr int SIDEGAME_MAX = 400;
    // sidegame_state: whether a press on Orla holds a kiss now.
    enum class Kiss { Apart = 0, Kissing = 1 };

    explicit TarrowbyAndroid_OfficeSideGame(TarrowbyAndroid_OfficeIngame& game);
    ~TarrowbyAndroid_OfficeSideGame();

    // A new game: the bar empty and hidden, the pointer home.
    void sidegameEnter();
    // Lev has started watching: the side game opens unless the bar is already full.
    void watcherArrived();
    // Lev has gone: the side game closes unless the bar is already full.
    void watcherLeft();
    // One update while it is open.
    void sidegameStep();
    // A press on Orla starts a kiss; returns nothing, the board sees the press too.
    void press(int x, int y);
    void move(int x, int y);
    // Letting go of Orla ends the kiss; true when the release ended one.
    bool release();

    std::unique_ptr<plat::Clip> sidegame_workprogressbar_mc;
    std::unique_ptr<plat::Clip> sidegame_pointer;
    Kiss sidegame_state = Kiss::Apart;
    int sidegame_counter = 0;
    int sidegame_sfx_counter = 750;
    int sidegame_workprogressbar_current = 0;
    int sidegame_workprogressbar_end = 0;
    bool sidegame_workprogressbar_isDone = false;

  private:
    void sidegameOpen();
    void sidegameComplete();
    void sidegameClose();
    void pointerHome();

    TarrowbyAndroid_OfficeIngame& game_;
};
