/*
 * Gives the rest of the game one entry point, game(), for the 2014 settings, and also exposes the
 * seven task tables behind its board. The tables are extern, so each has a single definition in
 * the .cpp file and includers share it.
 */
#pragma once

#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "game/tasks/TarrowbyAndroid_TaskClickManyMovingFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskClickRepeatFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskLeftRightFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskLipsFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskTextingFamily.h"
#include "game/tasks/TarrowbyAndroid_VDay2014_TaskClickRepeatBar.h"
#include "game/tasks/TarrowbyAndroid_VDay2014_TaskPlacing.h"

// Everything Valentine's Day 2014 sets: board, title, results, watcher and the table of every task.
namespace TarrowbyAndroid_VDay2014_Tables {

const TarrowbyAndroid_OfficeTables& game();
// Extern is needed here because a const at namespace scope would otherwise be private to each
// file.
extern const TarrowbyAndroid_TaskLeftRightFamily::Table leftRight;
extern const TarrowbyAndroid_TaskClickRepeatFamily::Table clickRepeat;
extern const TarrowbyAndroid_TaskTextingFamily::Table texting;
extern const TarrowbyAndroid_TaskClickManyMovingFamily::Table clickManyMoving;
extern const TarrowbyAndroid_TaskLipsFamily::Table lips;
extern const TarrowbyAndroid_VDay2014_TaskPlacing::Table placing;
extern const TarrowbyAndroid_VDay2014_TaskClickRepeatBar::Table clickRepeatBar;

}  // namespace TarrowbyAndroid_VDay2014_Tables
