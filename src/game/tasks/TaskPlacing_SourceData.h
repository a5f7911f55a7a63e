#pragma once

#include <string>

// One piece of a placing task: its symbol, which is also its kind (pieces of one symbol are
// interchangeable), and its home.
struct TaskPlacing_SourceData {
    std::string source_name;
    int source_positionX = 0;
    int source_positionY = 0;
};
