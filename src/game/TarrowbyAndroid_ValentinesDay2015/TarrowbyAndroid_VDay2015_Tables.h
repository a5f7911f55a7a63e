#pragma once

#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskClickTrace.h"
#include "game/tasks/TarrowbyAndroid_VDay2015_TaskFacebook.h"

// Everything Valentine's Day 2015 sets: board, title, results, watcher and the table of every task.
namespace TarrowbyAndroid_VDay2015_Tables {

const TarrowbyAndroid_OfficeTables& game();

}  // namespace TarrowbyAndroid_VDay2015_Tables
