/*
 * Keeps the countdown for one counter; before the first reset it holds 0 and so already reads as
 * done.
 */
#include "game/tasks/TaskClickRepeat_ListData.h"

#include <algorithm>

TaskClickRepeat_ListData::TaskClickRepeat_ListData(std::string nameListClass_,
                                                   std::vector<int> indexObject_, int numMax_)
    : nameListClass(std::move(nameListClass_)),
      indexObject(std::move(indexObject_)),
      numMax(numMax_) {}

void TaskClickRepeat_ListData::reset() {
    numCurrent = numMax;
}

void TaskClickRepeat_ListData::reduce() {
    --numCurrent;
}

bool TaskClickRepeat_ListData::isDone() const {
    return numCurrent == 0;
}

bool TaskClickRepeat_ListData::counts(int partIndex) const {
    // Tests membership only, so an index listed twice still lowers the count once per finished
    // part.
    return std::find(indexObject.begin(), indexObject.end(), partIndex) != indexObject.end();
}
