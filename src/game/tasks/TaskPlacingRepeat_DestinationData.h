#pragma once

#include <string>
#include <vector>

// One goal of the Candy Store placing task: its symbol and place, and the kind it takes at each
// step (entry 0 for the first piece, entry 1 for the second).
struct TaskPlacingRepeat_DestinationData {
    std::string destination_name;
    int destination_positionX = 0;
    int destination_positionY = 0;
    std::vector<std::string> destination_objectName;
};
