#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "../GameSteps.h"
#include "app/Runtime.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_MiniGame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateIngame.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateMap.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateResult.h"
#include "game/TarrowbyAndroid_Kissing/TarrowbyAndroid_Kissing_StateTrophy.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMainmenu.h"
#include "game/office/TarrowbyAndroid_MiniGameFactory.h"
#include "platform/Random.h"

namespace kissing {

using Data = TarrowbyAndroid_Data;
using Ingame = TarrowbyAndroid_Kissing_StateIngame;
using Watcher = TarrowbyAndroid_Kissing_Watcher;
using gamesteps::countOf;
using gamesteps::tapAt;

// A seed whose draws the tests replay with a twin source of their own.
constexpr std::uint64_t kSeed = 4242;

inline TarrowbyAndroid_Kissing_MiniGame* game() {
    return TarrowbyAndroid_Kissing_MiniGame::current();
}
inline Ingame& play() {
    return dynamic_cast<Ingame&>(*game()->state_ingame);
}

// Launch, leave the main menu as the world map would, and open the kissing game from map slot
// 5 (or 6, the trophy entry) with the given trophy codes.
inline void open(app::Runtime& rt, std::vector<int> codes, int slot = 5) {
    rt.ticks(gamesteps::kToMenu);
    Main::game->state_mainmenu->onExit();
    Data::trophy_value = std::move(codes);
    ASSERT_TRUE(TarrowbyAndroid_MiniGameFactory::start(slot));
    rt.tick();
}

// From the title into the stage map and on into a stage; the random source restarts at kSeed
// just before the stage is entered. Returns after the tick that delivered the tap.
inline void startStage(app::Runtime& rt, int stage, std::uint64_t seed = kSeed) {
    tapAt(rt, "buttonStart");
    ASSERT_EQ(game()->state_map->state, StateBase::STATE_ACTIVE);
    ASSERT_EQ(game()->state_map->gamestate, 0) << "a reveal is playing";
    rt.platform().random->reseed(seed);
    tapAt(rt, "hit" + std::to_string(stage));
    ASSERT_EQ(play().state, StateBase::STATE_ACTIVE);
}

// Ticks until play begins; returns how many ticks that took (the tick that entered the stage
// ran the countdown's first update already).
inline int toPlay(app::Runtime& rt) {
    int n = 0;
    while (play().ingame_state == Ingame::Phase::Countdown && n < 500) {
        rt.tick();
        ++n;
    }
    return n;
}

// Plays the running stage as a careful player would: holds while no watcher comes, lets go as
// one starts entering. Returns the step count before the update of the win (or -1 if the stage
// ended otherwise); afterwards the stage stands in its trophy animation, no finger down.
inline int holdToWin(app::Runtime& rt) {
    Ingame& p = play();
    bool down = false;
    int before = -1;
    for (int ticks = 0; p.ingame_state != Ingame::Phase::Trophy && ticks < 4000; ++ticks) {
        if (p.state != StateBase::STATE_ACTIVE) return -1;
        const Watcher::Machine m = p.watcher.stage_supervisorState;
        if (p.ingame_state == Ingame::Phase::Play && !down &&
            (m == Watcher::Machine::Idle || m == Watcher::Machine::Announced)) {
            rt.down(320, 600);
            down = true;
        } else if (down && m == Watcher::Machine::Entering) {
            rt.up(320, 600);
            down = false;
        }
        before = p.stage_step;
        rt.tick();
    }
    if (down) rt.up(320, 600);
    return p.ingame_state == Ingame::Phase::Trophy ? before : -1;
}

inline std::vector<std::string> sounds(app::Runtime& rt) {
    return rt.dump()["sounds"].get<std::vector<std::string>>();
}

// The number of updates an announce, idle or stay time T runs: at least one.
inline int updatesFor(int ms) {
    return std::max(1, static_cast<int>(std::ceil(ms / 40.0)));
}

}  // namespace kissing
