#pragma once

#include <vector>

// The fixed choices of one moving target: the lanes (y) and speeds (design units per update) a
// launch draws from.
struct TaskClickManyMoving_Data {
    std::vector<int> positionYPossibility;
    std::vector<int> speedPossibility;
};
