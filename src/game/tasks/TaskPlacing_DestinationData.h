#pragma once

#include <string>

// One slot of the Valentine's Day 2014 placing task: the kind it takes and the named child of the
// goal clip that shows it.
struct TaskPlacing_DestinationData {
    std::string destination_class;
    std::string destination_object;
};
