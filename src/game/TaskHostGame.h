#pragma once

#include <functional>

#include "game/MusicMaker.h"
#include "game/TaskHost.h"

class TarrowbyAndroid_StateUI;

namespace plat {
class Random;
}

// The host the office board gives its tasks: a task area and the board's done call, with the
// overlay, the art, the sounds and the random source of the game that builds it.
class TaskHostGame : public TaskHost {
  public:
    // What the game lends every task through the host.
    struct Parts {
        TarrowbyAndroid_StateUI& overlay;
        const plat::Library& library;
        MusicMaker sounds;
        plat::Random& random;
    };

    TaskHostGame(plat::Container* area, std::function<void()> done, const Parts& parts);

    plat::Container* taskArea() override { return area_; }
    void taskDone() override;
    void cleared_add() override;
    void cleared_remove() override;
    void achievement_award(int k) override;
    void achievement_count(int k, int goal) override;
    const plat::Library& library() const override { return parts_.library; }
    const MusicMaker& sounds() const override { return parts_.sounds; }
    bool soundOn() const override;
    void sound_sfx_click_play() override;
    double random() override;

  private:
    plat::Container* area_;
    std::function<void()> done_;
    Parts parts_;
};
