#pragma once

#include <string>

// One item or goal of a step-order decoration task: the symbol and its home. The symbols carry
// their own placement, so every home of the built tasks is the origin.
struct TaskDecorationStepOrder_Data {
    std::string className;
    int positionX = 0;
    int positionY = 0;
};
