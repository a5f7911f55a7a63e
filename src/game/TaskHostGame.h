#pragma once

#include <functional>

#include "game/TaskHost.h"

// The host the office board gives its tasks: a task area and the board's done call, with the
// overlay, the awards, the sound switch and the random source of the running game.
class TaskHostGame : public TaskHost {
  public:
    TaskHostGame(plat::Container* area, std::function<void()> done);

    plat::Container* taskArea() override { return area_; }
    void taskDone() override;
    void cleared_add() override;
    void cleared_remove() override;
    void achievement_award(int k) override;
    void achievement_count(int k, int goal) override;
    bool soundOn() const override;
    void sound_sfx_click_play() override;
    double random() override;

  private:
    plat::Container* area_;
    std::function<void()> done_;
};
