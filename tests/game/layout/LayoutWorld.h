#pragma once

// The screens a new player meets, each reached from a fresh launch, for the layout checks and
// for a look at the art at both supported aspects.
#include <functional>
#include <string>
#include <vector>

#include "app/Runtime.h"

namespace layout {

struct Screen {
    std::string name;
    std::function<void(app::Runtime&)> reach;
};

// Every screen of the table, in play order.
const std::vector<Screen>& screens();
// The screen of that name; the test fails when the table has none.
const Screen& screen(const std::string& name);

}  // namespace layout
