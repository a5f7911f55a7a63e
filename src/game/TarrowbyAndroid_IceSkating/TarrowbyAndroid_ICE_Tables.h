#pragma once

#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "game/tasks/TarrowbyAndroid_TaskDecorationStepOrderFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskLeftRightFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskTextingFamily.h"

// Everything Ice Skating sets: board, title, results, watcher and the table of every task.
namespace TarrowbyAndroid_ICE_Tables {

const TarrowbyAndroid_OfficeTables& game();
extern const TarrowbyAndroid_TaskLeftRightFamily::Table arrowOrderRepeat;
extern const TarrowbyAndroid_TaskTextingFamily::Table texting;
extern const TarrowbyAndroid_TaskDecorationStepOrderFamily::Table decorationStepOrder;

}  // namespace TarrowbyAndroid_ICE_Tables
