// The game installed into a prefix: its files land where a Linux desktop looks for them, and the
// installed game starts from its desktop entry in a window, from any working folder, reading its
// own assets and keeping progress in the player's data folder.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "ProcessSupport.h"

namespace fs = std::filesystem;

namespace {

using scenario::pngSize;
using scenario::readAll;
using scenario::status;

}  // namespace

TEST(Install, TheInstalledGameStartsFromItsDesktopEntryAndUsesItsOwnPrefix) {
    fs::path root =
        fs::path(TARROWBY_BINARY_DIR) / "scenario-out" / ("install-" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::path prefix = root / "prefix";
    std::string install = "cmake --install '" TARROWBY_BINARY_DIR "' --prefix '" + prefix.string() +
                          "' >'" + (root / "install.txt").string() + "' 2>&1";
    fs::create_directories(root);
    ASSERT_EQ(status(std::system(install.c_str())), 0) << readAll(root / "install.txt");

    for (const char* f :
         {"bin/tarrowby", "share/applications/tarrowby.desktop",
          "share/icons/hicolor/scalable/apps/tarrowby.svg",
          "share/tarrowby/assets/fonts/DejaVuSans.ttf",
          "share/tarrowby/assets/library/mainmenu.json", "share/tarrowby/assets/sounds"})
        EXPECT_TRUE(fs::exists(prefix / f)) << f;
    // Bitmaps for launchers and docks that want no SVG, each a PNG of its own size.
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const std::string dim = std::to_string(size) + "x" + std::to_string(size);
        fs::path png = prefix / "share/icons/hicolor" / dim / "apps/tarrowby.png";
        EXPECT_EQ(pngSize(png), std::make_pair(size, size)) << png;
    }

    std::string entry = readAll(prefix / "share/applications/tarrowby.desktop");
    std::string exec;
    std::istringstream lines(entry);
    for (std::string l; std::getline(lines, l);)
        if (l.rfind("Exec=", 0) == 0) exec = l.substr(5);
    ASSERT_EQ(exec, (prefix / "bin/tarrowby").string()) << entry;
    EXPECT_NE(entry.find("Icon=tarrowby\n"), std::string::npos) << entry;
    if (std::system("command -v desktop-file-validate >/dev/null 2>&1") == 0) {
        std::string validate = "desktop-file-validate '" +
                               (prefix / "share/applications/tarrowby.desktop").string() + "'";
        EXPECT_EQ(status(std::system(validate.c_str())), 0);
    }

    if (std::system("command -v xvfb-run >/dev/null 2>&1") == 0) {
        // From the root folder, with the player's data folder under the test's own folder.
        fs::path shot = root / "installed.png";
        std::string run = "cd / && XDG_DATA_HOME='" + (root / "xdg").string() +
                          "' ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 800x1100x24' '" +
                          exec + "' --mute --device-mode off --house-ads http://127.0.0.1:9 " +
                          "--frames 90 --screenshot '" + shot.string() + "'";
        ASSERT_EQ(status(std::system(run.c_str())), 0);
        EXPECT_TRUE(fs::exists(shot));
        EXPECT_TRUE(fs::exists(root / "xdg" / "Plumfield" / "Tarrowby" / "tarrowby.db"));
    }

    // The installed assets are the ones read: a fault in them stops the installed game.
    {
        std::ofstream out(prefix / "share/tarrowby/assets/library/preloader.json");
        out << "{";
    }
    std::string broken =
        "cd / && '" + exec + "' --headless --frames 1 2>'" + (root / "broken.txt").string() + "'";
    EXPECT_EQ(status(std::system(broken.c_str())), 1);
    EXPECT_NE(readAll(root / "broken.txt").find((prefix / "share/tarrowby/assets").string()),
              std::string::npos)
        << readAll(root / "broken.txt");
    fs::remove_all(root);
}
