/*
 * Gives access to the Candy Store's combined table through game() and to five of the task tables
 * on their own.
 */
#pragma once

#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "game/tasks/TarrowbyAndroid_CS_TaskColoring.h"
#include "game/tasks/TarrowbyAndroid_CS_TaskHarassing.h"
#include "game/tasks/TarrowbyAndroid_CS_TaskPlacingRepeat.h"
#include "game/tasks/TarrowbyAndroid_TaskClickRepeatFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskLeftRightFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskTextingFamily.h"

// Everything the Candy Store sets: board, title, results, watcher and the table of every task.
namespace TarrowbyAndroid_CS_Tables {

const TarrowbyAndroid_OfficeTables& game();
// A const object at namespace scope has internal linkage by default. These extern declarations,
// seen by the source file before its definitions, are what let other files link to the tables.
extern const TarrowbyAndroid_TaskLeftRightFamily::Table leftRightOnce;
extern const TarrowbyAndroid_TaskClickRepeatFamily::Table clickRepeat;
extern const TarrowbyAndroid_TaskTextingFamily::Table texting;
extern const TarrowbyAndroid_CS_TaskPlacingRepeat::Table placingRepeat;
extern const TarrowbyAndroid_CS_TaskHarassing::Table harassing;

}  // namespace TarrowbyAndroid_CS_Tables
