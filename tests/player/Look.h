#pragma once

// What the player sees: the objects `find` reports, by name.
#include <optional>
#include <string>
#include <vector>

#include "Driver.h"

namespace player {

struct Seen {
    std::string name, symbol;
    double x = 0, y = 0;                    // in its parent
    double bx = 0, by = 0, bw = 0, bh = 0;  // bounds on the stage
    int frame = 1, totalFrames = 1;
    bool visible = true;
    double alpha = 1;
    std::string text;
    double cx() const { return bx + bw / 2; }
    double cy() const { return by + bh / 2; }
};

std::vector<Seen> look(Driver& d, const std::string& name);
// The topmost visible one of that name, if any.
std::optional<Seen> shown(Driver& d, const std::string& name);
inline bool isShown(Driver& d, const std::string& name) {
    return shown(d, name).has_value();
}
// A script's `await @NAME [limit]` as the player sees it: ticks one at a time until an object of
// that name is shown; throws once limit ticks have passed without it.
void awaitShown(Driver& d, const std::string& name, int limit = 1000);

}  // namespace player
