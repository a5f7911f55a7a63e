// The player's own data folder, holding saved progress but read-only: the window shows that
// progress and says once, on one line, that new progress will not be kept.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "../platform/store/ReadOnlyPath.h"
#include "ProcessSupport.h"
#include "platform/store/Database.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;

namespace {

using scenario::readAll;

}  // namespace

// Saves progress into a fresh player's folder, makes that folder read-only for one launch in a
// window, then checks what the launch printed. The saved stars must come back in the dump on
// standard output, while standard error must hold exactly one warning line. The order matters: the
// database is written first, the folder is locked only while the game runs, and both outputs are
// read into memory before everything is deleted.
TEST(ReadOnlyData, ThePlayersFolderShowsItsSavedProgressAndWarnsOnce) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    const fs::path base = fs::path(TARROWBY_BINARY_DIR) / "scenario-out" /
                          ("read-only-data-" + std::to_string(::getpid()));
    fs::remove_all(base);
    const fs::path pref = base / "xdg" / "Plumfield" / "Tarrowby";
    fs::create_directories(pref);
    {
        // The inner scope closes the database before the folder turns read-only, so the game opens
        // a finished file.
        plat::Database db((pref / "tarrowby.db").string());
        ASSERT_TRUE(plat::Store(db, "Achievements").save({{"map_stars", {3, 2, 0, 0, 0, 0, 0}}}));
    }
    std::ofstream(base / "dump.script") << "frames 3\ndump\n";
    int status = -1;
    {
        ReadOnlyPath readOnly(pref.string());
        ASSERT_TRUE(readOnly.ok());
        // No --data-dir is given, so XDG_DATA_HOME alone leads the game to the folder prepared
        // above. The two streams go to separate files because the dump must parse as JSON without
        // warnings mixed in.
        const std::string cmd = "XDG_DATA_HOME='" + (base / "xdg").string() +
                                "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a '" TARROWBY_BINARY_DIR
                                "/tarrowby' --mute --house-ads http://127.0.0.1:9 --script '" +
                                (base / "dump.script").string() + "' >'" +
                                (base / "out.txt").string() + "' 2>'" +
                                (base / "err.txt").string() + "'";
        status = std::system(cmd.c_str());
    }
    const std::string out = readAll(base / "out.txt");
    const std::string err = readAll(base / "err.txt");
    // Deleting before the assertions leaves nothing behind when one of them fails and returns
    // early.
    fs::remove_all(base);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << err;
    // With exceptions off, text that is not exactly one JSON value gives a discarded result, which
    // the next line reports along with the start of the output.
    const nlohmann::json d = nlohmann::json::parse(out, nullptr, false);
    ASSERT_FALSE(d.is_discarded()) << out.substr(0, 200);
    EXPECT_EQ(d["data"]["achievement_map_stars"], nlohmann::json({3, 2, 0, 0, 0, 0, 0}));
    // One warning line; the desktop services write their own lines beside it.
    std::istringstream lines(err);
    int warnings = 0;
    for (std::string line; std::getline(lines, line);)
        warnings += line.find("warning:") != std::string::npos;
    EXPECT_EQ(warnings, 1) << err;
    EXPECT_NE(err.find("progress will not be kept"), std::string::npos) << err;
}
