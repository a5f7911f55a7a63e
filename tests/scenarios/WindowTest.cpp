// One real-window run under Xvfb: the desktop loop opens a window, runs past the splash into the
// main menu and writes what the window showed. Mouse mode, so no native prompt waits for an answer.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

TEST(Window, RunsUnderXvfbAndShowsAFrame) {
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run";
    fs::path out = fs::path(TARROWBY_BINARY_DIR) / "scenario-out" / "window.png";
    fs::create_directories(out.parent_path());
    fs::remove(out);
    // The display's own libraries (D-Bus, the GL driver) keep allocations to the end of the
    // process; leak checking stays on for every run of ours but this one.
    std::string cmd =
        "ASAN_OPTIONS=detect_leaks=0 xvfb-run -a -s '-screen 0 800x1100x24' '" TARROWBY_BINARY_DIR
        "/tarrowby' --mute --device-mode off --house-ads http://127.0.0.1:9 --data-dir '" +
        out.parent_path().string() + "/window-data' --frames 90 --screenshot '" + out.string() +
        "'";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    ASSERT_TRUE(fs::exists(out));
    // A PNG whose header says 540 x 960, the default window.
    std::ifstream in(out, std::ios::binary);
    unsigned char h[24];
    in.read(reinterpret_cast<char*>(h), 24);
    ASSERT_EQ(h[1], 'P');
    auto be32 = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    EXPECT_EQ(be32(16), 540);
    EXPECT_EQ(be32(20), 960);
}
