// A long random session: taps on whatever shows and anywhere else (off the design area too),
// presses held and dragged, the back key, pause, the application leaving and coming back, the test
// player finishing a task now and then, and relaunches on the same progress. Every office board
// and the kissing game are open. The game must never crash, no screen may hold the player (Back
// always leads out), and the progress it saves must always load back whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>

#include "app/Runtime.h"
#include "game/office/TarrowbyAndroid_OfficeTables.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/store/Database.h"
#include "platform/store/Store.h"
#include "player/Driver.h"
#include "player/Look.h"
#include "player/OfficePlayer.h"
#include "player/Progress.h"
#include "player/TaskMoves.h"

namespace fs = std::filesystem;

namespace {

void collect(plat::DisplayObject& o, bool visible, std::vector<plat::DisplayObject*>& out) {
    bool v = visible && o.visible;
    if (v && !o.name.empty() && dynamic_cast<plat::Clip*>(&o)) out.push_back(&o);
    if (auto* c = dynamic_cast<plat::Container*>(&o))
        for (plat::DisplayObject* ch : c->children()) collect(*ch, v, out);
}

void expectWholeProgress(const std::string& dataDir) {
    plat::Database db((fs::path(dataDir) / "tarrowby.db").string());
    ASSERT_TRUE(db.ok());
    // The kissing stages' progress, once saved, is whole too.
    auto t = plat::Store(db, "Trophy").load();
    if (!t.empty()) {
        ASSERT_TRUE(t.count("value") && t["value"].is_array());
        EXPECT_EQ(t["value"].size(), 5u);
    }
    auto a = plat::Store(db, "Achievements").load();
    if (a.empty()) return;  // nothing earned or opened yet
    const std::pair<const char*, std::size_t> keys[] = {
        {"value", 20}, {"counter", 20}, {"states", 20}, {"map_stars", 7}, {"map_lock", 7}};
    for (auto [key, size] : keys) {
        ASSERT_TRUE(a.count(key)) << key;
        ASSERT_TRUE(a[key].is_array()) << key;
        EXPECT_EQ(a[key].size(), size) << key;
    }
}

// Every active state and sub-state, by class.
void noteActive(const nlohmann::json& list, std::set<std::string>& reached) {
    for (auto& st : list) {
        if (st["life"] == 1) reached.insert(st["class"].get<std::string>());
        noteActive(st["sub"], reached);
    }
}

// The office game whose board is showing, if any.
const player::OfficeGame* boardShowing(const nlohmann::json& states) {
    std::set<std::string> active;
    noteActive(states, active);
    for (const auto& g : player::officeGames())
        if (active.count(g.tables().ingame.className)) return &g;
    return nullptr;
}

// The test player banks the task of one board slot, out of a paused game first; a failed
// attempt (the monkey left the game in some odd corner) is no fault of the game's.
bool finishATask(app::Runtime& rt, const player::OfficeGame& g, int slot) {
    player::RuntimeDriver d(rt);
    if (player::isShown(d, "pauseOverlay") && player::isShown(d, "buttonStart")) {
        d.tapNamed("buttonStart");
        d.frames(1);
    }
    const auto& board = g.tables().ingame.board;
    if (!player::movesFor(board[static_cast<std::size_t>(slot)].taskClass)) return false;
    try {
        player::OfficePlayer play(d, g);
        return play.bankSlot(slot);
    } catch (const std::exception&) {
        return false;
    }
}

// Back, again and again (saying yes to any question), must lead out of the game from anywhere.
bool backLeadsOut(app::Runtime& rt) {
    for (int k = 0; k < 30 && !rt.quitRequested(); ++k) {
        rt.keyBack();
        rt.ticks(3);
        rt.service({"alert-answer", "yes"});
        rt.ticks(3);
    }
    return rt.quitRequested();
}

TEST(Monkey, ARandomSessionNeverBreaksTheGameOrItsProgress) {
    fs::path dir = fs::temp_directory_path() / ("tarrowby-monkey-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // Every office game and both kissing entries open, so the walk reaches every board.
    player::saveMapLock(dir.string(), {2, 2, 2, 2, 2, 2, 2});
    std::mt19937 rng(20261227);
    auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(rng) < p; };
    // Back on the main menu quits, which ends a launch; the next starts on the same progress.
    int steps = 0, finished = 0;
    std::set<std::string> reached, banked;
    for (int launch = 0; launch < 40 && steps < 6000; ++launch) {
        app::RuntimeConfig cfg;
        cfg.dataDir = dir.string();
        cfg.seed = 100 + launch;
        cfg.deviceMode = launch % 2 == 0;
        cfg.width = launch % 3 == 1 ? 1080 : 640;
        cfg.height = launch % 3 == 1 ? 1920 : 960;
        app::Runtime rt(cfg);
        rt.ticks(80);
        for (; steps < 6000 && !rt.quitRequested(); ++steps) {
            const player::OfficeGame* board =
                chance(0.15) ? boardShowing(rt.dump()["states"]) : nullptr;
            if (board) {
                const int slot = std::uniform_int_distribution<int>(0, 6)(rng);
                if (finishATask(rt, *board, slot)) {
                    ++finished;
                    banked.insert(
                        board->tables().ingame.board[static_cast<std::size_t>(slot)].taskClass);
                }
            } else if (chance(0.6)) {
                std::vector<plat::DisplayObject*> shown;
                collect(rt.stage(), true, shown);
                if (!shown.empty()) {
                    auto pick = std::uniform_int_distribution<std::size_t>(0, shown.size() - 1);
                    plat::Rect b = shown[pick(rng)]->getBounds();
                    rt.tap(b.x + b.width / 2, b.y + b.height / 2);
                }
            } else if (chance(0.6)) {
                rt.tap(std::uniform_real_distribution<>(-80, 720)(rng),
                       std::uniform_real_distribution<>(-120, 1080)(rng));
            } else if (chance(0.5)) {
                // A press held and dragged about, let go somewhere else.
                auto at = [&] { return std::uniform_real_distribution<>(-40, 680)(rng); };
                rt.down(at(), at() * 1.4);
                for (int m = std::uniform_int_distribution<int>(0, 6)(rng); m > 0; --m) {
                    rt.ticks(std::uniform_int_distribution<int>(1, 8)(rng));
                    rt.move(at(), at() * 1.4);
                }
                rt.ticks(std::uniform_int_distribution<int>(0, 30)(rng));
                rt.up(at(), at() * 1.4);
            } else if (chance(0.3)) {
                if (auto p = rt.locate("button_pause")) rt.tap(p->x, p->y);
            } else if (chance(0.15)) {
                rt.keyBack();
            } else if (chance(0.3)) {
                rt.deactivate();
                rt.tick();
                rt.activate();
            } else {
                rt.service({"alert-answer", chance(0.5) ? "yes" : "no"});
            }
            rt.ticks(std::uniform_int_distribution<int>(1, 12)(rng));
            if (steps % 25 == 0) noteActive(rt.dump()["states"], reached);
        }
        if (!rt.quitRequested()) {
            nlohmann::json where = rt.dump()["states"];
            EXPECT_TRUE(backLeadsOut(rt)) << "stuck in " << where.dump();
        }
    }
    std::printf("tasks finished by the player: %d, of %zu kinds\n", finished, banked.size());
    EXPECT_GT(finished, 0);
    // The walk has to get past the front screens for the test to mean anything.
    EXPECT_TRUE(reached.count("TarrowbyAndroid_StateMap"));
    int boards = 0;
    for (const char* c : {"TarrowbyAndroid_CS_StateIngame", "TarrowbyAndroid_VDay2015_StateIngame",
                          "TarrowbyAndroid_ICE_StateIngame", "TarrowbyAndroid_VDay2014_StateIngame",
                          "TarrowbyAndroid_Cinema2_StateIngame"})
        boards += static_cast<int>(reached.count(c));
    EXPECT_GE(boards, 4);
    EXPECT_TRUE(reached.count("TarrowbyAndroid_Kissing_StateIngame"));
    for (auto& r : reached) std::printf("reached %s\n", r.c_str());
    expectWholeProgress(dir.string());
    fs::remove_all(dir);
}

}  // namespace
