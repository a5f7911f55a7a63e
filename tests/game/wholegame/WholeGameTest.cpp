// Whole office games played by the test player in this process: from the map's entry through
// the title's Start to the result screen, as a player wins, runs out of time or gets caught.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../GameSteps.h"
#include "app/Runtime.h"
#include "game/MiniGameBase.h"
#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "player/Driver.h"
#include "player/Look.h"
#include "player/OfficePlayer.h"
#include "player/Progress.h"
#include "player/TaskMoves.h"

namespace fs = std::filesystem;

namespace {

using player::OfficeGame;

std::string joined(const std::vector<std::string>& v) {
    std::string s;
    for (const auto& x : v) s += (s.empty() ? "" : ", ") + x;
    return s;
}

// A data folder whose map has the entries up to and including `slot` open.
fs::path dataWithEntriesOpen(int slot, const std::string& tag) {
    const fs::path dir = player::freshDataDir("whole-" + tag);
    std::vector<int> lock(7, 0);
    for (int i = 0; i <= slot; ++i) lock[static_cast<std::size_t>(i)] = 2;
    player::saveMapLock(dir.string(), lock);
    return dir;
}

struct Session {
    explicit Session(const OfficeGame& g, const std::string& tag, std::uint64_t seed = 7)
        : dir(dataWithEntriesOpen(g.slot, tag)), rt(config(seed)), d(rt), play(d, g) {
        gamesteps::toMap(rt);
        d.frames(12);  // reveals settle
        play.startFromMap();
    }
    ~Session() { fs::remove_all(dir); }
    app::RuntimeConfig config(std::uint64_t seed) const {
        app::RuntimeConfig c;
        c.dataDir = dir.string();
        c.seed = seed;
        return c;
    }
    fs::path dir;
    app::Runtime rt;
    player::RuntimeDriver d;
    player::OfficePlayer play;
};

const nlohmann::json* state(const nlohmann::json& list, const std::string& cls) {
    for (const auto& s : list) {
        if (s["class"] == cls) return &s;
        if (const nlohmann::json* in = state(s["sub"], cls)) return in;
    }
    return nullptr;
}

int lifeOf(const nlohmann::json& dump, const std::string& cls) {
    const nlohmann::json* s = state(dump["states"], cls);
    return s ? s->value("life", -1) : -1;
}

std::string prefixOf(const OfficeGame& g) {
    std::string c = g.tables().className;  // TarrowbyAndroid_<G>_MiniGame
    return c.substr(0, c.size() - std::string("_MiniGame").size());
}

TEST(WholeOfficeGame, EachGameIsWonWithSevenTasksBankedAndOpensWhatComesNext) {
    for (const OfficeGame& g : player::officeGames()) {
        SCOPED_TRACE(prefixOf(g));
        ASSERT_EQ(joined(player::missingTasks(g)), "") << "tasks the player cannot play";
        Session s(g, "won" + std::to_string(g.slot));
        EXPECT_EQ(s.play.bankTasks(7), 7);
        ASSERT_FALSE(s.play.onBoard());
        const nlohmann::json d = s.d.dump();
        EXPECT_EQ(lifeOf(d, prefixOf(g) + "_StateCongratulations"), 1);
        EXPECT_EQ(d["data"]["ingame_taskdonetotal"], 7);
        // Never caught: the watcher's angry voice never sounded.
        for (const auto& snd : d["sounds"]) EXPECT_NE(snd, g.tables().ingame.angrySound);
        auto& play =
            dynamic_cast<TarrowbyAndroid_OfficeIngame&>(*Main::game->state_ingame->state_ingame);
        // The all-done bonus is seven hundredths of the time left, in the score handed over.
        EXPECT_GT(play.bonus_score, 0);
        EXPECT_EQ(play.bonus_score, 7 * (play.ingame_timecounter / 100));
        EXPECT_EQ(d["data"]["ingame_score"], play.ingame_score);
        auto stars = player::shown(s.d, "stars");
        ASSERT_TRUE(stars);
        EXPECT_EQ(stars->frame, 4);  // three stars
        EXPECT_EQ(d["stores"]["Achievements"]["map_stars"][g.slot], 3);
        const int award = g.tables().ingame.sideGame ? 18 : g.tables().ingame.completeAchievement;
        EXPECT_EQ(d["stores"]["Achievements"]["value"][award], 1);

        const int next = g.tables().congratulations.slotOpened;
        if (next >= 0) {
            EXPECT_EQ(d["data"]["achievement_map_lock"][next], 1);
            s.d.tapNamed("buttonHome");
            s.d.frames(12);
            const nlohmann::json m = s.d.dump();
            EXPECT_EQ(lifeOf(m, "TarrowbyAndroid_StateMap"), 1);
            EXPECT_EQ(m["stores"]["Achievements"]["map_lock"][next], 2);
            EXPECT_EQ(
                player::look(s.d, player::officeGames()[static_cast<std::size_t>(next)].mapIcon)
                    .back()
                    .frame,
                10);
        } else {
            // The last office game's Next leads to the ending.
            s.d.tapNamed("buttonHome");
            s.d.frames(1);
            EXPECT_EQ(lifeOf(s.d.dump(), "TarrowbyAndroid_StateEnding"), 1);
        }
    }
}

TEST(WholeOfficeGame, SixTasksBankedWhenTimeRunsOutGiveTwoStars) {
    // The walking watcher and Lev: Candy Store and Cinema 2 (whose kiss bar stays unfilled).
    for (int slot : {0, 4}) {
        const OfficeGame& g = player::officeGames()[static_cast<std::size_t>(slot)];
        SCOPED_TRACE(prefixOf(g));
        Session s(g, "time");
        ASSERT_EQ(s.play.bankTasks(6), 6);
        ASSERT_TRUE(s.play.waitForResult());
        const nlohmann::json d = s.d.dump();
        EXPECT_EQ(lifeOf(d, prefixOf(g) + "_StateGameOver"), 1);
        EXPECT_EQ(d["data"]["ingame_taskdonetotal"], 6);
        EXPECT_EQ(player::shown(s.d, "stars")->frame, 3);
        EXPECT_EQ(d["stores"]["Achievements"]["map_stars"][g.slot], 2);
    }
}

TEST(WholeOfficeGame, ACatchEndsTheGameWithWhatWasBanked) {
    // Any board will do: a catch needs only a slot to open while he comes.
    const OfficeGame& g = player::officeGames()[0];
    Session s(g, "caught");
    const int banked = s.play.bankTasks(2);
    EXPECT_EQ(banked, 2);
    s.play.getCaught();
    ASSERT_TRUE(s.play.waitForResult(400));
    const nlohmann::json d = s.d.dump();
    EXPECT_EQ(lifeOf(d, prefixOf(g) + "_StateGameOver"), 1);
    EXPECT_EQ(d["data"]["ingame_taskdonetotal"], banked);
    int angry = 0;
    for (const auto& snd : d["sounds"]) angry += snd == g.tables().ingame.angrySound;
    EXPECT_EQ(angry, 1);
}

}  // namespace

namespace {

// Every task the player knows, alone on its board: its moves finish it and the close banks it.
TEST(TestPlayer, EveryKnownTaskIsFinishedAndBanked) {
    int played = 0;
    for (const OfficeGame& g : player::officeGames()) {
        const auto& board = g.tables().ingame.board;
        for (int i = 0; i < static_cast<int>(board.size()); ++i) {
            if (!player::movesFor(board[static_cast<std::size_t>(i)].taskClass)) continue;
            SCOPED_TRACE(board[static_cast<std::size_t>(i)].taskClass);
            Session s(g, "task" + std::to_string(i), 11 + static_cast<std::uint64_t>(i));
            EXPECT_TRUE(s.play.bankSlot(i));
            EXPECT_EQ(s.d.dump()["states"].dump().find("StateGameOver\",\"life\":1"),
                      std::string::npos);
            ++played;
        }
    }
    std::printf("tasks banked by the player: %d\n", played);
    EXPECT_GT(played, 0);
}

}  // namespace
