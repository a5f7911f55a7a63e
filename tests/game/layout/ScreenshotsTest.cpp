#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "LayoutWorld.h"

namespace {

// Not part of the suite: every screen of the table at both aspects, written to LOOK_DIR (default
// /tmp/look) for a look at the art.
TEST(LayoutScreens, DISABLED_Screenshots) {
    const char* env = std::getenv("LOOK_DIR");
    const std::string dir = env ? env : "/tmp/look";
    const char* only = std::getenv("LOOK_ONLY");
    std::filesystem::create_directories(dir);
    for (int width : {640, 540})
        for (const auto& s : layout::screens()) {
            if (only && s.name.find(only) == std::string::npos) continue;
            app::RuntimeConfig c;
            c.width = width;
            app::Runtime rt{c};
            s.reach(rt);
            rt.screenshot(dir + "/" + s.name + "_" + std::to_string(width) + ".png");
        }
}

}  // namespace
