#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "../GameSteps.h"
#include "app/Runtime.h"
#include "game/Main.h"
#include "game/MiniGameBase.h"
#include "game/StatePlaceholder.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "game/TaskBase.h"
#include "game/office/TarrowbyAndroid_MiniGameFactory.h"
#include "game/office/TarrowbyAndroid_OfficeIngame.h"
#include "game/office/TarrowbyAndroid_OfficeMiniGame.h"

namespace office {

using gamesteps::countOf;
using gamesteps::tapAt;
using Phase = TarrowbyAndroid_OfficeWatcher::Phase;
using Mode = TarrowbyAndroid_OfficeIngame::Mode;
using Activity = IngameStateBase::Activity;
using TaskState = TarrowbyAndroid_OfficeBoard::TaskState;

// The preloader hands over to the main menu on the 76th tick.
constexpr int kToMenu = 76;

// A task the test finishes on demand, counting what the board hands it.
class FakeTask : public TaskBase {
  public:
    using TaskBase::TaskBase;
    void onEnter() override {
        TaskBase::onEnter();
        ++entered;
    }
    void update() override { ++updates; }
    void mouseUp(int, int) override { ++releases; }
    void sound_on() override { ++soundOn; }
    void sound_off() override { ++soundOff; }
    void finish() { task_complete(); }
    int entered = 0, updates = 0, releases = 0, soundOn = 0, soundOff = 0;
};

// A mini-game whose board is seven fake tasks, on one of the office tables.
class FakeMiniGame : public TarrowbyAndroid_OfficeMiniGame {
  public:
    FakeMiniGame(plat::Container* parent, TarrowbyAndroid_OfficeIngame::Table table)
        : TarrowbyAndroid_OfficeMiniGame(parent, "FakeMiniGame", "cs_bgm") {
        for (auto& slot : table.board)
            slot.make = [this](TaskHost& host) {
                auto t = std::make_unique<FakeTask>(host);
                tasks.push_back(t.get());
                return std::unique_ptr<TaskBase>(std::move(t));
            };
        auto title = std::make_unique<StatePlaceholder>(parent, "FakeTitle");
        auto over = std::make_unique<StatePlaceholder>(parent, "FakeGameOver");
        auto congrats = std::make_unique<StatePlaceholder>(parent, "FakeCongratulations");
        auto ingame = std::make_unique<TarrowbyAndroid_OfficeIngame>(parent, table);
        play = ingame.get();
        install(std::move(title), std::move(over), std::move(congrats), std::move(ingame));
    }
    std::vector<FakeTask*> tasks;
    TarrowbyAndroid_OfficeIngame* play = nullptr;
};

inline app::RuntimeConfig config() {
    return app::RuntimeConfig{};
}

// Leaves the main menu as the map would have, so only the mini-game takes input.
inline void toMenuAndLeave(app::Runtime& rt) {
    rt.ticks(kToMenu);
    Main::game->state_mainmenu->onExit();
}

// Registers and enters a fake-board mini-game, then starts play; returns the in-game state
// after its first update.
inline FakeMiniGame* startFake(app::Runtime& rt, const TarrowbyAndroid_OfficeIngame::Table& t) {
    toMenuAndLeave(rt);
    auto m = std::make_unique<FakeMiniGame>(&Main::game->container_state, t);
    FakeMiniGame* raw = m.get();
    Main::game->ingameRegister(std::move(m));
    raw->onEnter();
    raw->state_mainmenu->onExit();
    raw->play->onEnter();
    rt.tick();
    return raw;
}

inline std::string activeSub(app::Runtime& rt) {
    const nlohmann::json d = rt.dump();
    for (const auto& s : d["states"])
        for (const auto& sub : s["sub"])
            if (sub["life"] == 1) return sub["class"];
    return "";
}

// Runs ticks until the in-game state's watcher reaches phase, at most limit ticks; returns the
// ticks taken, or -1.
inline int until(app::Runtime& rt, const TarrowbyAndroid_OfficeIngame& play, Phase phase,
                 int limit = 2000) {
    for (int n = 1; n <= limit; ++n) {
        rt.tick();
        if (play.watcher.supervisor_state == phase) return n;
    }
    return -1;
}

}  // namespace office
