// Every symbol and sound the code names exists in the library: names written out in the code are
// checked one by one, and the screens that build names from tables are all constructed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "app/Runtime.h"
#include "game/Main.h"
#include "game/MiniGameBase.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/office/TarrowbyAndroid_MiniGameFactory.h"
#include "platform/library/Library.h"
#include "platform/library/SoundLibrary.h"

namespace fs = std::filesystem;

namespace {

std::set<std::string> literals(const std::regex& pattern) {
    std::set<std::string> out;
    for (auto& e : fs::recursive_directory_iterator(TARROWBY_SOURCE_DIR "/src/game")) {
        if (!e.is_regular_file()) continue;
        std::ifstream in(e.path());
        std::stringstream ss;
        ss << in.rdbuf();
        std::string text = ss.str();
        for (std::sregex_iterator it(text.begin(), text.end(), pattern), end; it != end; ++it)
            out.insert((*it)[1].str());
    }
    return out;
}

TEST(Assets, EveryNamedSymbolAndSoundExists) {
    app::Runtime rt{app::RuntimeConfig{}};
    const plat::Library& lib = *Main::platform().library;
    const plat::SoundLibrary& sounds = *Main::platform().sounds;
    // Clips are made through newClip and the screens' ScreenClip::make.
    auto symbols =
        literals(std::regex(R"re((?:newClip|ScreenClip::make)\(\s*"([A-Za-z0-9_]+)")re"));
    EXPECT_GT(symbols.size(), 20u);
    for (const std::string& s : symbols) EXPECT_TRUE(lib.has(s)) << "symbol " << s;
    // Every sound name of the game reads sfx_... or ..._bgm.
    auto named = literals(std::regex(R"re("(sfx_[a-z0-9_]+|(?!sound_)[a-z0-9]*_?bgm)")re"));
    EXPECT_GT(named.size(), 3u);
    for (const std::string& s : named) EXPECT_TRUE(sounds.has(s)) << "sound " << s;
    for (const std::string& s : sounds.names()) EXPECT_GT(sounds.durationMs(s), 0) << s;
}

TEST(Assets, EveryMiniGameBuildsAndEntersWithItsArt) {
    app::Runtime rt{app::RuntimeConfig{}};
    rt.ticks(80);
    for (int slot = 0; slot < 7; ++slot) {
        SCOPED_TRACE("map slot " + std::to_string(slot));
        std::unique_ptr<MiniGameBase> game =
            TarrowbyAndroid_MiniGameFactory::make(slot, &Main::game->container_state);
        ASSERT_NE(game, nullptr);
        Main::game->ingameRegister(std::move(game));
        Main::game->state_ingame->onEnter();
        rt.ticks(3);
        for (StateBase* sub : Main::game->state_ingame->state_list) {
            sub->onEnter();
            rt.ticks(2);
            sub->onExit();
        }
    }
    Main::game->ingameDeregister();
    rt.tick();
}

// The tap tasks step these clips by frame number: each needs at least the frames its task reads.
TEST(Assets, SteppedTaskClipsHaveTheFramesTheirTasksRead) {
    app::Runtime rt{app::RuntimeConfig{}};
    const plat::Library& lib = *Main::platform().library;
    const struct {
        const char* symbol;
        int frames;
    } rows[] = {
        {"cinema2_ingame_task_clickhold_supervisor", 110},
        {"ice_ingame_task_clickhold_supervisor", 17},
        {"cinema2_ingame_task_clickhold_object", 2},
        {"ice_ingame_task_clickhold_object", 2},
        {"cinema2_ingame_task_clickhold_progressbar", 100},
        {"ice_ingame_task_clickhold_progressbar", 100},
        // Rubbing: 70 frames follow the travel, the closing run comes after them.
        {"ice_ingame_task_lips_object", 71},
        {"vday2014_ingame_task_lips_object", 71},
        {"ice_ingame_task_lips_progressbar", 100},
        {"vday2014_ingame_task_lips_progressbar", 100},
        {"vday2015_ingame_task_clicktrace_object", 34},
        {"vday2015_ingame_task_clicktrace_effect", 62},
        {"vday2015_ingame_task_facebook_bgfront", 3},
        {"vday2015_ingame_task_facebook_buttonimage", 3},
        // Moving targets: the counter's two frames, the pointer's miss from frame 3 on, and
        // strike animations longer than their pop frames (9 and 18).
        {"ice_ingame_task_clickmanymoving_object0_list", 2},
        {"vday2014_ingame_task_clickmanymoving_object0_list", 2},
        {"ice_ingame_task_clickmanymoving_pointer", 4},
        {"vday2014_ingame_task_clickmanymoving_pointer", 4},
        {"ice_ingame_task_clickmanymoving_splat", 10},
        {"vday2014_ingame_task_clickmanymoving_hearts", 19},
    };
    for (const auto& row : rows) {
        std::shared_ptr<const plat::Symbol> s = lib.find(row.symbol);
        ASSERT_NE(s, nullptr) << row.symbol;
        EXPECT_GE(s->frames, row.frames) << row.symbol;
    }
}

}  // namespace
