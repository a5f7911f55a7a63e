/*
 * Gives the rest of the game one entry point, game(), for the 2015 settings, and exposes the three
 * task tables behind its board. The other four tasks on the board have no table to declare.
 */
#pragma once

#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "game/tasks/TarrowbyAndroid_TaskDecorationStepOrderFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskMatchActionFamily.h"
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskClickRepeat.h"
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskClickTrace.h"
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskFacebook.h"
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskMaze.h"

// Everything Valentine's Day 2015 sets: board, title, results, watcher and the table of every task.
namespace TarrowbyAndroid_VDay2015_Tables {

const TarrowbyAndroid_OfficeTables& game();
// Declared extern so that includers share the one definition in the .cpp file.
extern const TarrowbyAndroid_TaskDecorationStepOrderFamily::Table decorationStepOrder;
extern const TarrowbyAndroid_TaskMatchActionFamily::Table matchAction;
extern const TarrowbyAndroid_VDay2015_TaskClickRepeat::Table clickRepeat;

}  // namespace TarrowbyAndroid_VDay2015_Tables
