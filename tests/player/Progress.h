#pragma once

// Progress as an earlier session leaves it, written into a data folder before a launch.
#include <string>
#include <vector>

namespace player {

// A fresh data folder (emptied if it exists) under the system's temporary folder.
std::string freshDataDir(const std::string& tag);
// Saves the awards store with nothing earned and the map entries locked as given.
void saveMapLock(const std::string& dataDir, const std::vector<int>& mapLock);

}  // namespace player
