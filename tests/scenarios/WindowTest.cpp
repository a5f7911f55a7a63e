// Real-window runs under Xvfb: the desktop loop opens a window sized to the display, runs past
// the splash into the main menu and writes what the window showed.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ProcessSupport.h"

namespace fs = std::filesystem;

namespace {

bool haveXvfb() {
    return std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
}

fs::path outDir() {
    fs::path d = fs::path(TARROWBY_BINARY_DIR) / "scenario-out";
    fs::create_directories(d);
    return d;
}

// The display's own libraries (D-Bus, the GL driver) keep allocations to the end of the
// process; leak checking stays on for every run of ours but the windowed ones.
std::string xvfb(const std::string& screen) {
    return "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 " + screen + "x24' ";
}

using scenario::pngSize;
using scenario::status;

}  // namespace

TEST(Window, OpensTheLargestPortraitWindowTheDisplayHoldsAndShowsAFrame) {
    if (!haveXvfb()) GTEST_SKIP() << "no xvfb-run";
    struct Case {
        const char* screen;
        int w, h;
    } cases[] = {
        {"800x1100", 640, 960},  // room to spare: the design size
        {"1024x768", 480, 720},  // landscape: the height less a title bar's worth decides
        {"600x1400", 600, 900},  // a narrow display: the width decides
    };
    for (const Case& c : cases) {
        fs::path out = outDir() / ("window-" + std::string(c.screen) + ".png");
        fs::remove(out);
        std::string cmd = xvfb(c.screen) +
                          "'" TARROWBY_BINARY_DIR
                          "/tarrowby' --mute --device-mode off --house-ads "
                          "http://127.0.0.1:9 --data-dir '" +
                          (outDir() / "window-data").string() + "' --frames 90 --screenshot '" +
                          out.string() + "'";
        ASSERT_EQ(status(std::system(cmd.c_str())), 0) << c.screen;
        EXPECT_EQ(pngSize(out), std::make_pair(c.w, c.h)) << c.screen;
    }
}

TEST(Window, SizeSetsTheScreenExactlyDownToTheMinimum) {
    if (!haveXvfb()) GTEST_SKIP() << "no xvfb-run";
    const struct {
        const char* size;
        int w, h;
    } cases[] = {{"540x960", 540, 960}, {"100x150", 160, 240}, {"200x150", 200, 240}};
    for (const auto& c : cases) {
        fs::path out = outDir() / ("window-size-" + std::string(c.size) + ".png");
        fs::remove(out);
        std::string cmd = xvfb("800x1100") +
                          "'" TARROWBY_BINARY_DIR "/tarrowby' --mute --device-mode off --size " +
                          c.size + " --house-ads http://127.0.0.1:9 --data-dir '" +
                          (outDir() / "window-data").string() + "' --frames 10 --screenshot '" +
                          out.string() + "'";
        ASSERT_EQ(status(std::system(cmd.c_str())), 0) << c.size;
        EXPECT_EQ(pngSize(out), std::make_pair(c.w, c.h)) << c.size;
    }
}

// A player who starts the game from a terminal sees no service chatter there: what the desktop
// services did goes to the game's log.
TEST(Window, AWindowedStartLeavesTheTerminalQuiet) {
    if (!haveXvfb()) GTEST_SKIP() << "no xvfb-run";
    fs::path err = outDir() / ("window-quiet-" + std::to_string(::getpid()) + ".txt");
    std::string cmd =
        xvfb("800x1100") +
        "'" TARROWBY_BINARY_DIR "/tarrowby' --mute --house-ads http://127.0.0.1:9 --data-dir '" +
        (outDir() / "window-quiet-data").string() + "' --frames 150 2>'" + err.string() + "'";
    ASSERT_EQ(status(std::system(cmd.c_str())), 0);
    std::ifstream in(err);
    std::string all, line;
    while (std::getline(in, line)) all += line + "\n";
    EXPECT_EQ(all, "");
    fs::remove(err);
}

TEST(Window, ThePromptIsAPanelInTheWindowAndAClickOnYesAnswersIt) {
    if (!haveXvfb()) GTEST_SKIP() << "no xvfb-run";
    // A stand-in browser launcher that notes what it was asked to open.
    fs::path bin = outDir() / "window-alert-bin";
    fs::remove_all(bin);
    fs::create_directories(bin);
    fs::path opened = bin / "opened.txt";
    {
        std::ofstream launcher(bin / "xdg-open");
        launcher << "#!/bin/sh\necho \"$@\" >> '" << opened.string() << "'\n";
    }
    fs::permissions(bin / "xdg-open", fs::perms::owner_all);
    fs::path script = bin / "alert.script";
    {
        std::ofstream out(script);
        // Past the splash the main menu asks; the menu keeps running under the panel.
        out << "frames 100\nfind alert_yes\nframes 25\nfind alert_yes\ntap @alert_yes\nframes 3\n"
               "find alert_panel\n";
    }
    fs::path log = bin / "out.txt";
    std::string cmd =
        "PATH='" + bin.string() + "':\"$PATH\" " + xvfb("800x1100") +
        "'" TARROWBY_BINARY_DIR "/tarrowby' --mute --house-ads http://127.0.0.1:9 --data-dir '" +
        (bin / "data").string() + "' --script '" + script.string() + "' >'" + log.string() + "'";
    ASSERT_EQ(status(std::system(cmd.c_str())), 0);
    std::ifstream in(log);
    std::vector<std::string> finds;
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '[') finds.push_back(line);
    ASSERT_EQ(finds.size(), 3u);
    EXPECT_NE(finds[0].find("\"visible\":true"), std::string::npos) << finds[0];
    EXPECT_EQ(finds[1], finds[0]) << "still waiting, a second later";
    EXPECT_EQ(finds[2], "[]") << "the panel is gone once answered";
    std::ifstream o(opened);
    std::string url;
    std::getline(o, url);
    EXPECT_EQ(url.rfind("https://play.google.com/store/apps/details?id=", 0), 0u) << url;
}
