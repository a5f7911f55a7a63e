#pragma once

// Steps the game tests share: they drive the game through the harness as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>

#include "app/Runtime.h"
#include "game/Main.h"
#include "game/StateBase.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateIntroduction.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateMap.h"

namespace gamesteps {

// The splash hands over to the main menu on the 76th frame.
constexpr int kToMenu = 76;

// Taps the centre of the named object and lets one tick deliver the tap.
inline void tapAt(app::Runtime& rt, const std::string& name) {
    auto p = rt.locate(name);
    ASSERT_TRUE(p) << name;
    rt.tap(p->x, p->y);
    rt.tick();
}

// Launch, main menu Start, introduction Start: the map is showing.
inline void toMap(app::Runtime& rt) {
    rt.ticks(kToMenu);
    tapAt(rt, "buttonStart");
    ASSERT_EQ(Main::game->state_introduction->state, StateBase::STATE_ACTIVE);
    tapAt(rt, "buttonStart");
    ASSERT_EQ(Main::game->state_map->state, StateBase::STATE_ACTIVE);
}

// How many times name stands in a list of the dump (sounds started, for instance).
inline int countOf(const nlohmann::json& list, const std::string& name) {
    return static_cast<int>(std::count(list.begin(), list.end(), name));
}

}  // namespace gamesteps
