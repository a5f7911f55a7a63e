// The whole road through the real executable, driven over its script pipe by the test player:
// from an empty data folder every office game is won in map order, the kissing entries are
// unlocked on the map, Cinema 2's Next leads to the ending, and a new launch on the same data
// shows the map as it was left.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "player/Driver.h"
#include "player/Look.h"
#include "player/OfficePlayer.h"

namespace fs = std::filesystem;

namespace {

const char* const kExecutable = TARROWBY_BINARY_DIR "/tarrowby";
const char* const kEntries[7] = {"map_game_candystore", "map_game_valentineday2015",
                                 "map_game_iceskating", "map_game_valentineday2014",
                                 "map_game_cinema2",    "map_game_bonus",
                                 "map_game_award"};

int lifeOf(const nlohmann::json& list, const std::string& cls) {
    for (const auto& s : list) {
        if (s["class"] == cls) return s.value("life", -1);
        const int in = lifeOf(s["sub"], cls);
        if (in != -1) return in;
    }
    return -1;
}

// Main menu Start, then the introduction's Start (the first time) or straight to the map.
void toMap(player::Driver& d) {
    player::awaitShown(d, "buttonStart");
    d.tapNamed("buttonStart");
    d.frames(2);
    if (lifeOf(d.dump()["states"], "TarrowbyAndroid_StateIntroduction") == 1) {
        d.tapNamed("buttonStart");
        d.frames(2);
    }
    d.frames(12);  // reveals settle
}

// A window the map raises over itself (the rating prompt after a good game) is closed, as a
// player would close it to get on.
void closeMapWindows(player::Driver& d) {
    for (const char* close : {"ratingwindow_close", "feedbackwindow_close"})
        if (player::isShown(d, close)) {
            d.tapNamed(close);
            d.frames(2);
        }
}

TEST(WholeRoad, FromAnEmptyDataFolderToTheEndingAndBackOnANewLaunch) {
    for (const auto& g : player::officeGames())
        ASSERT_TRUE(player::missingTasks(g).empty()) << "tasks the player cannot play";

    const fs::path dir =
        fs::temp_directory_path() / ("tarrowby-road-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::vector<std::string> args = {"--data-dir", dir.string(), "--device-mode",
                                           "off",        "--seed",     "5"};
    {
        player::ProcessDriver d(kExecutable, args);
        toMap(d);
        for (const auto& g : player::officeGames()) {
            SCOPED_TRACE(g.mapIcon);
            closeMapWindows(d);
            if (g.slot == 4) {
                // Before the last office game: the kissing entries through the map's Unlock.
                ASSERT_TRUE(player::isShown(d, "buttonUnlock"));
                d.tapNamed("buttonUnlock");
                player::awaitShown(d, "unlock_buttonUnlock", 10);
                d.tapNamed("unlock_buttonUnlock");
                d.frames(12);
                const auto lock = d.dump()["stores"]["Achievements"]["map_lock"];
                EXPECT_EQ(lock[5], 2);
                EXPECT_EQ(lock[6], 2);
            }
            player::OfficePlayer play(d, g);
            play.startFromMap();
            ASSERT_EQ(play.bankTasks(7), 7);
            const nlohmann::json r = d.dump();
            const std::string cls = g.tables().congratulations.className;
            ASSERT_EQ(lifeOf(r["states"], cls), 1);
            EXPECT_EQ(player::shown(d, "stars")->frame, 4);
            d.tapNamed("buttonHome");
            d.frames(12);
        }
        nlohmann::json end = d.dump();
        ASSERT_EQ(lifeOf(end["states"], "TarrowbyAndroid_StateEnding"), 1);
        d.keyBack();
        d.frames(2);
        end = d.dump();
        EXPECT_EQ(lifeOf(end["states"], "TarrowbyAndroid_StateMap"), 1);
        EXPECT_EQ(end["stores"]["Achievements"]["map_lock"], nlohmann::json({2, 2, 2, 2, 2, 2, 2}));
        EXPECT_EQ(end["stores"]["Achievements"]["map_stars"],
                  nlohmann::json({3, 3, 3, 3, 3, 0, 0}));
        EXPECT_EQ(d.finish(), 0);
    }
    {
        player::ProcessDriver d(kExecutable, args);
        toMap(d);
        const nlohmann::json m = d.dump();
        EXPECT_EQ(lifeOf(m["states"], "TarrowbyAndroid_StateMap"), 1);
        for (const char* e : kEntries) EXPECT_EQ(player::look(d, e).back().frame, 10) << e;
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(player::look(d, "stars" + std::to_string(i)).back().frame, 4) << i;
        EXPECT_FALSE(player::isShown(d, "buttonUnlock"));
        EXPECT_EQ(d.finish(), 0);
    }
    fs::remove_all(dir);
}

// The pipe driver sees what a script sees: a game started and lost by a catch, through the
// executable, ends on its game-over screen with the banked task counted.
TEST(WholeRoad, ThePlayerDrivesTheExecutableThroughACatch) {
    const fs::path dir =
        fs::temp_directory_path() / ("tarrowby-catch-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    player::ProcessDriver d(kExecutable, {"--data-dir", dir.string(), "--seed", "9"});
    toMap(d);
    const auto& g = player::officeGames()[0];
    player::OfficePlayer play(d, g);
    play.startFromMap();
    const int banked = play.bankTasks(1);
    EXPECT_EQ(banked, 1);
    play.getCaught();
    ASSERT_TRUE(play.waitForResult(400));
    const nlohmann::json r = d.dump();
    EXPECT_EQ(lifeOf(r["states"], g.tables().gameOver.className), 1);
    EXPECT_EQ(r["data"]["ingame_taskdonetotal"], banked);
    EXPECT_EQ(d.finish(), 0);
    fs::remove_all(dir);
}

}  // namespace
