#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/Runtime.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateUI.h"
#include "game/TaskHostGame.h"
#include "platform/display/Stage.h"

// The launch's first tick, which registers the game's screens, then what the game lends a task
// host: the overlay among them, so no host is made before that tick.
inline TaskHostGame::Parts afterFirstTick(app::Runtime& rt) {
    rt.tick();
    return Main::game->taskHostParts();
}

// A launched game with the overlay entered, as an in-game state leaves it, and a task area on
// the stage at the design origin, so tasks can be driven directly.
class TaskWorld : public ::testing::Test {
  protected:
    void SetUp() override {
        Main::game->state_ui->onEnter();
        rt.stage().addChild(&area);
        sounds();
    }
    void TearDown() override { rt.stage().removeChild(&area); }

    static bool cleared() { return Main::game->state_ui->cleared->visible; }
    // Sounds started since the last call.
    std::vector<std::string> sounds() {
        return rt.dump()["sounds"].get<std::vector<std::string>>();
    }
    int started(const std::string& sound) {
        const std::vector<std::string> s = sounds();
        return static_cast<int>(std::count(s.begin(), s.end(), sound));
    }

    app::Runtime rt{app::RuntimeConfig{}};
    plat::Container area;
    // What a task reports to: the area above, and onDone as the board's banking.
    std::function<void()> onDone = [] {};
    TaskHostGame::Parts parts = afterFirstTick(rt);
    TaskHostGame host{&area, [this] { onDone(); }, parts};
};
