/*
 * Declares the Ice Skating data set: game() for the whole mini-game and an extern table for each
 * task that a shared family class runs. The values are defined in the matching source file, so
 * changing one does not recompile the files that include this header.
 */
#pragma once

#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "game/tasks/TarrowbyAndroid_TaskClickHoldFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskClickManyMovingFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskDecorationStepOrderFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskLeftRightFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskLipsFamily.h"
#include "game/tasks/TarrowbyAndroid_TaskTextingFamily.h"

// Everything Ice Skating sets: board, title, results, watcher and the table of every task.
namespace TarrowbyAndroid_ICE_Tables {

const TarrowbyAndroid_OfficeTables& game();
extern const TarrowbyAndroid_TaskLeftRightFamily::Table arrowOrderRepeat;
extern const TarrowbyAndroid_TaskTextingFamily::Table texting;
extern const TarrowbyAndroid_TaskClickManyMovingFamily::Table clickManyMoving;
extern const TarrowbyAndroid_TaskClickHoldFamily::Table clickHold;
extern const TarrowbyAndroid_TaskLipsFamily::Table lips;
extern const TarrowbyAndroid_TaskDecorationStepOrderFamily::Table decorationStepOrder;

}  // namespace TarrowbyAndroid_ICE_Tables
