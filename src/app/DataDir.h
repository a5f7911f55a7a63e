#pragma once

#include <string>

namespace app {

// The folder that keeps the player's progress.
class DataDir {
  public:
    // Makes the folder when it is missing and checks that a file can be written in it. Empty
    // when it can keep progress, else what is wrong, for one line of the player's console.
    static std::string problem(const std::string& dir);
};

}  // namespace app
