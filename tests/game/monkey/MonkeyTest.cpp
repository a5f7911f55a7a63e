// A long random session: taps on whatever shows and anywhere else (off the design area too), the
// back key, the application leaving and coming back, and relaunches on the same progress. The game
// must never crash, and the progress it saves must always load back whole.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <set>

#include "app/Runtime.h"
#include "platform/display/Clip.h"
#include "platform/display/Stage.h"
#include "platform/store/Database.h"
#include "platform/store/Store.h"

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

TEST(Monkey, ARandomSessionNeverBreaksTheGameOrItsProgress) {
    fs::path dir = fs::temp_directory_path() / ("tarrowby-monkey-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    {
        // Every office game open, so the walk reaches all five boards.
        plat::Database db((dir / "tarrowby.db").string());
        nlohmann::json states = nlohmann::json::array();
        for (int i = 0; i < 20; ++i)
            states.push_back(i == 12 || i == 16 ? nlohmann::json(std::vector<int>(7, 0))
                                                : nlohmann::json::array());
        plat::Store(db, "Achievements")
            .save({{"value", std::vector<int>(20, 0)},
                   {"counter", std::vector<int>(20, 0)},
                   {"states", states},
                   {"map_stars", std::vector<int>(7, 0)},
                   {"map_lock", {2, 2, 2, 2, 2, 0, 0}}});
    }
    std::mt19937 rng(20261227);
    auto chance = [&](double p) { return std::uniform_real_distribution<>(0, 1)(rng) < p; };
    // Back on the main menu quits, which ends a launch; the next starts on the same progress.
    int steps = 0;
    std::set<std::string> reached;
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
            if (chance(0.6)) {
                std::vector<plat::DisplayObject*> shown;
                collect(rt.stage(), true, shown);
                if (!shown.empty()) {
                    auto pick = std::uniform_int_distribution<std::size_t>(0, shown.size() - 1);
                    plat::Rect b = shown[pick(rng)]->getBounds();
                    rt.tap(b.x + b.width / 2, b.y + b.height / 2);
                }
            } else if (chance(0.8)) {
                rt.tap(std::uniform_real_distribution<>(-80, 720)(rng),
                       std::uniform_real_distribution<>(-120, 1080)(rng));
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
    }
    // The walk has to get past the front screens for the test to mean anything.
    EXPECT_TRUE(reached.count("TarrowbyAndroid_StateMap"));
    int boards = 0;
    for (const char* c : {"TarrowbyAndroid_CS_StateIngame", "TarrowbyAndroid_VDay2015_StateIngame",
                          "TarrowbyAndroid_ICE_StateIngame", "TarrowbyAndroid_VDay2014_StateIngame",
                          "TarrowbyAndroid_Cinema2_StateIngame"})
        boards += static_cast<int>(reached.count(c));
    EXPECT_GE(boards, 3);
    for (auto& r : reached) std::printf("reached %s\n", r.c_str());
    expectWholeProgress(dir.string());
    fs::remove_all(dir);
}

}  // namespace
