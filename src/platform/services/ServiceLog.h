#pragma once

#include <functional>
#include <string>

namespace plat {

// Where a desktop service writes what it did, for the game's log rather than the terminal a
// player may have started the game from; an empty one writes nowhere.
using ServiceLog = std::function<void(const std::string& line)>;

}  // namespace plat
