#pragma once

#include <array>
#include <vector>

#include "game/office/TarrowbyAndroid_OfficeMainMenu.h"
#include "game/office/TarrowbyAndroid_OfficeResult.h"

// Everything the kissing game sets: its title, its two result screens, and the five stages with
// their watchers.
namespace TarrowbyAndroid_Kissing_Tables {

constexpr int STAGE_TOTAL = 5;

extern const TarrowbyAndroid_OfficeMainMenu::Table title;
extern const TarrowbyAndroid_OfficeResult::Table gameOver;
extern const TarrowbyAndroid_OfficeResult::Table congratulations;

// One watcher: the first and last frame of each range of its clip (the idle range is frame 1),
// its announce time (min + floor(random x random)) and its two sounds ("" for none).
struct Watcher {
    int enteringStart, enteringStop;
    int stayStart, stayStop;
    int exitingStart, exitingStop;
    int caughtStart, caughtStop;
    int warning_min, warning_random;
    const char* arrivalSound;
    const char* caughtSound;
};

// One stage: its background, the steps that win it, the stay and idle times of its watchers
// (min + floor(random x random)) and the watchers, object0 onward.
struct Stage {
    const char* background;
    int stepMax;
    int supervisor_stay_min, supervisor_stay_random;
    int supervisor_idle_min, supervisor_idle_random;
    std::vector<Watcher> watchers;
};

extern const std::array<Stage, STAGE_TOTAL> stages;

// The stage whose watcher catches with the looping warning instead of a one-shot sound.
constexpr int WARNING_STAGE = 0;

}  // namespace TarrowbyAndroid_Kissing_Tables
