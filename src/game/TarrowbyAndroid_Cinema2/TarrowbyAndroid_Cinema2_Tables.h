/*
 * Declares the shared read-only data of one level: the office tables come through a function,
 * while the seven task tables are extern constants whose types are defined by the task classes.
 * Includers refer to a single definition of each table and get no copy of their own.
 */
#pragma once

#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "game/tasks/TarrowbyAndroid_Cinema2_TaskClickRepeat.h"
#include "game/tasks/TarrowbyAndroid_Cinema2_TaskClickTime.h"
#include "game/tasks/TarrowbyAndroid_Cinema2_TaskDifference.h"
#include "game/tasks/TarrowbyAndroid_TaskClickHoldFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskLeftRightFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskMatchActionFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskTextingFamily.h"

// Everything Cinema 2 sets: board, title, results, watcher and the table of every task.
namespace TarrowbyAndroid_Cinema2_Tables {

const TarrowbyAndroid_OfficeTables& game();
// A namespace-scope const without extern would be private to each source file and need its
// initializer here.
extern const TarrowbyAndroid_TaskLeftRightFamily::Table leftRightOnce;
extern const TarrowbyAndroid_TaskTextingFamily::Table texting;
extern const TarrowbyAndroid_TaskClickHoldFamily::Table clickHold;
extern const TarrowbyAndroid_TaskMatchActionFamily::Table matchAction;
extern const TarrowbyAndroid_Cinema2_TaskClickRepeat::Table clickRepeat;
extern const TarrowbyAndroid_Cinema2_TaskClickTime::Table clickTime;
extern const TarrowbyAndroid_Cinema2_TaskDifference::Table difference;

}  // namespace TarrowbyAndroid_Cinema2_Tables
