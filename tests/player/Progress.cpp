/*
 * Prepares saved data for a test run: freshDataDir makes an empty folder, and saveMapLock writes
 * an achievements store with the given map locks and zero progress into the database there.
 */
#include "Progress.h"

#include <unistd.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "platform/store/Database.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;

namespace player {

std::string freshDataDir(const std::string& tag) {
    // The process id keeps parallel runs apart; removal clears what an earlier process with the
    // same id may have left.
    fs::path dir =
        fs::temp_directory_path() / ("tarrowby-" + tag + "-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir.string();
}

void saveMapLock(const std::string& dataDir, const std::vector<int>& mapLock) {
    plat::Database db((fs::path(dataDir) / "tarrowby.db").string());
    nlohmann::json states = nlohmann::json::array();
    // The two awards counted per slot keep seven slots; the others none.
    for (int i = 0; i < 20; ++i)
        states.push_back(i == 12 || i == 16 ? nlohmann::json(std::vector<int>(7, 0))
                                            : nlohmann::json::array());
    // A save replaces the whole store, so all five keys are written together.
    plat::Store(db, "Achievements")
        .save({{"value", std::vector<int>(20, 0)},
               {"counter", std::vector<int>(20, 0)},
               {"states", states},
               {"map_stars", std::vector<int>(7, 0)},
               {"map_lock", mapLock}});
}

}  // namespace player
