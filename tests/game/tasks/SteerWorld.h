#pragma once

// A task world whose host draws its random numbers from a list, for the steer tasks.

#include <gtest/gtest.h>

#include <deque>
#include <memory>

#include "TaskWorld.h"

namespace steer {

// The board's host with draws taken from a list (0 once it runs out).
class ScriptedHost : public TaskHostGame {
  public:
    using TaskHostGame::TaskHostGame;
    double random() override {
        if (draws.empty()) return 0;
        const double d = draws.front();
        draws.pop_front();
        return d;
    }
    std::deque<double> draws;
};

inline plat::Point centre(const plat::DisplayObject& o) {
    const plat::Rect b = o.getBounds();
    return {b.x + b.width / 2, b.y + b.height / 2};
}

class Steer : public TaskWorld {
  protected:
    ScriptedHost scripted{&area, [this] { onDone(); }, parts};
    template <typename T>
    static void release(T& t, const plat::DisplayObject& button) {
        const plat::Point c = centre(button);
        t.mouseUp(static_cast<int>(c.x), static_cast<int>(c.y));
    }
};

}  // namespace steer
