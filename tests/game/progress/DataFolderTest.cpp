// Which folder a run keeps its database in, and which of them it removes at its end.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/Runtime.h"

namespace fs = std::filesystem;

TEST(DataFolder, AHeadlessRunOwnsItsScratchFolderAndKeepsOneItWasGiven) {
    std::string scratch;
    {
        app::Runtime rt(app::RuntimeConfig{});
        scratch = rt.dataDir();
        rt.ticks(2);
        EXPECT_TRUE(fs::exists(fs::path(scratch) / "tarrowby.db")) << scratch;
    }
    EXPECT_FALSE(fs::exists(scratch)) << scratch;

    // A folder asked for is made when missing, and outlives the run.
    const fs::path base =
        fs::temp_directory_path() / ("tarrowby-data-folder-" + std::to_string(::getpid()));
    const fs::path asked = base / "made" / "here";
    fs::remove_all(base);
    {
        app::RuntimeConfig cfg;
        cfg.dataDir = asked.string();
        app::Runtime rt(cfg);
        EXPECT_EQ(rt.dataDir(), asked.string());
        rt.ticks(2);
    }
    EXPECT_TRUE(fs::exists(asked / "tarrowby.db"));
    fs::remove_all(base);
}
