/*
 * Checks how achievement and trophy progress is loaded at launch, awarded, saved, and kept when
 * the stored data is damaged or cannot be written. A test that needs earlier progress writes it
 * into a folder of its own and then launches a runtime there. What the game made of it is read
 * back from the static values in Data and from the data, stores and log sections of rt.dump().
 * Some tests go past the game's own store code and use SQLite directly, to plant broken rows or to
 * read the copies set aside. Where they do, the game's connection to the file is closed first by
 * the end of a block or call.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <utility>

#include "../../platform/store/ReadOnlyPath.h"
#include "app/Runtime.h"
#include "app/ScriptRunner.h"
#include "game/Main.h"
#include "game/TarrowbyAndroid_Data.h"
#include "game/TarrowbyAndroid_Game.h"
#include "game/TarrowbyAndroid_State/TarrowbyAndroid_StateAchievementNotification.h"
#include "platform/store/Database.h"
#include "platform/store/Store.h"

namespace fs = std::filesystem;
using nlohmann::json;
using Data = TarrowbyAndroid_Data;

namespace {

// A data folder of its own per test, so stores written before a launch are the only ones seen.
class DataDir {
  public:
    DataDir() {
        // mkdtemp replaces the X's in place and creates the folder, so it needs the writable
        // buffer of a local string.
        std::string tmpl = (fs::temp_directory_path() / "tarrowby-progress-XXXXXX").string();
        path_ = mkdtemp(tmpl.data());
    }
    ~DataDir() {
        // With an error code, remove_all reports a failure there instead of throwing out of the
        // destructor.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    std::string db() const { return (fs::path(path_) / "tarrowby.db").string(); }

    // Writes stores as an earlier version or a damaged file might have left them.
    void write(const std::string& store, const plat::Store::Values& values) const {
        // The database lives just for this call, so it is closed again before a test launches a
        // runtime on the same file.
        plat::Database db(this->db());
        plat::Store(db, store).save(values);
    }

  private:
    std::string path_;
};

app::RuntimeConfig at(const DataDir& dir) {
    app::RuntimeConfig c;
    c.dataDir = dir.path();
    return c;
}

// Records 12 and 16 have seven slots each; the other eighteen are empty lists.
json defaultStates() {
    json s = json::array();
    for (int k = 0; k < 20; ++k)
        s.push_back(k == 12 || k == 16 ? json(std::vector<int>(7, 0)) : json::array());
    return s;
}

// Keyed by the names in the dump's data section, which differ from the keys in the stores:
// map_lock there is achievement_map_lock here. The first lock and the first trophy start at 1, so
// a list of zeros is not the default for those two.
const json kDefaults = {
    {"achievement_value", std::vector<int>(20, 0)},
    {"achievement_counter", std::vector<int>(20, 0)},
    {"achievement_states", defaultStates()},
    {"achievement_map_stars", std::vector<int>(7, 0)},
    {"achievement_map_lock", {1, 0, 0, 0, 0, 0, 0}},
    {"trophy_value", {1, 0, 0, 0, 0}},
};

// Counts saves by their commits: every save is one transaction of its own, written beside the
// game, so the count waits for the writes handed over so far.
class SaveCounter {
  public:
    // Commits made before the counter is built are left out of its count.
    explicit SaveCounter(plat::Database& db) : db_(db), seen_(db.writesCommitted()) {}
    int saves() {
        EXPECT_TRUE(db_.flush(5000));
        const std::uint64_t now = db_.writesCommitted();
        // exchange hands back the old count and keeps the new one, so a call reports the commits
        // since the call before: after two awards saves() gives 2, and asked again at once it
        // gives 0.
        return static_cast<int>(now - std::exchange(seen_, now));
    }

  private:
    plat::Database& db_;
    std::uint64_t seen_;
};

// The reference points into the running game's state and must not be kept past the runtime. New
// awards join at the back: award 3 and then 2 gives {3, 2}.
std::deque<int>& queue() {
    return Main::game->state_achievementNotif->icons_waitingID;
}

TEST(ProgressStores, AFirstLaunchTakesEveryDefaultAndWritesNothing) {
    DataDir dir;
    app::Runtime rt(at(dir));
    rt.tick();
    json d = rt.dump();
    for (auto& [key, value] : kDefaults.items()) EXPECT_EQ(d["data"][key], value) << key;
    // Filling in defaults is not a save, so the store stays absent until something is saved.
    EXPECT_FALSE(d["stores"].contains("Achievements"));
}

TEST(ProgressStores, EachKeyFallsBackOnItsOwn) {
    // One faulty value per case; every other key holds a valid value that differs from its
    // default, so a fault that spreads to its neighbours shows.
    json states = defaultStates();
    states[12] = {1, 0, 1, 0, 0, 0, 0};
    // Several of these values sit at the edge of what is accepted: a flag of 1, three stars, a
    // lock of 2. The cases below go one over, with 2, 4 and 3.
    const plat::Store::Values good = {
        {"value", {0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1}},
        {"counter", {3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0}},
        {"states", states},
        {"map_stars", {3, 2, 0, 0, 0, 0, 0}},
        {"map_lock", {2, 2, 1, 0, 0, 0, 0}},
    };
    const json goodTrophy = {4, 3, 1, 0, 0};
    const std::map<std::string, std::string> field = {{"value", "achievement_value"},
                                                      {"counter", "achievement_counter"},
                                                      {"states", "achievement_states"},
                                                      {"map_stars", "achievement_map_stars"},
                                                      {"map_lock", "achievement_map_lock"}};

    json shortStates = defaultStates();
    shortStates[16] = {0, 0, 0};
    json badSlot = defaultStates();
    badSlot[12][3] = 2;
    // The faults are a missing key, null, a list that is too short or too long, an element out of
    // range or not a whole number, and a value of another shape. Twenty plain zeros for "states"
    // have the right length but hold numbers where lists belong.
    const struct Case {
        const char* key;
        json bad;  // discarded: the key is absent
    } cases[] = {
        {"value", json(json::value_t::discarded)},
        {"value", nullptr},
        {"value", std::vector<int>(19, 0)},
        {"value", std::vector<int>(21, 0)},
        {"value", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2}},
        {"value", "twenty zeros"},
        {"counter", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, -1}},
        {"counter", {0.5, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"states", json::array()},
        {"states", shortStates},
        {"states", badSlot},
        {"states", std::vector<int>(20, 0)},
        {"map_stars", {4, 0, 0, 0, 0, 0, 0}},
        {"map_stars", {0, 0, 0, 0, 0, 0}},
        {"map_lock", {3, 0, 0, 0, 0, 0, 0}},
        {"map_lock", {{1}, 0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " = " + c.bad.dump());
        DataDir dir;
        plat::Store::Values v = good;
        // A discarded value cannot be stored as JSON, so this case takes the key out instead.
        if (c.bad.is_discarded())
            v.erase(c.key);
        else
            v[c.key] = c.bad;
        dir.write("Achievements", v);
        dir.write("Trophy", {{"value", goodTrophy}});
        app::Runtime rt(at(dir));
        rt.tick();
        json d = rt.dump()["data"];
        // With four stars in map_stars, for example, that key alone goes back to zeros, while
        // map_lock is still {2, 2, 1, 0, 0, 0, 0} and the other store is untouched.
        for (auto& [key, name] : field)
            EXPECT_EQ(d[name], key == c.key ? kDefaults[name] : good.at(key)) << name;
        EXPECT_EQ(d["trophy_value"], goodTrophy);
    }
}

TEST(ProgressStores, TrophyCodesOutOfRangeOrOfAnotherShapeTakeTheDefault) {
    // In turn: a code above the highest valid one, 4; four entries instead of five; a string among
    // the numbers; and an object in place of the list.
    for (const json& bad :
         {json{5, 0, 0, 0, 0}, json{1, 0, 0, 0}, json{"1", 0, 0, 0, 0}, json(json::object())}) {
        SCOPED_TRACE(bad.dump());
        DataDir dir;
        dir.write("Trophy", {{"value", bad}});
        app::Runtime rt(at(dir));
        rt.tick();
        EXPECT_EQ(rt.dump()["data"]["trophy_value"], kDefaults["trophy_value"]);
    }
}

TEST(ProgressStores, ASaveWritesEveryKeyAndTheNextLaunchReadsThemBack) {
    DataDir dir;
    {
        app::Runtime rt(at(dir));
        rt.tick();
        // The star and the lock are changed in memory alone. The save made by achievement_award
        // carries them into the file, because it writes all five keys of the store and not just
        // the award's own.
        Data::achievement_map_stars[0] = 3;
        Data::achievement_map_lock[1] = 1;
        Data::achievement_award(5);
        Data::trophy_value = {4, 3, 1, 0, 0};
        Data::trophy_save();
        json stores = rt.dump()["stores"];
        EXPECT_EQ(stores["Achievements"].size(), 5u);
        EXPECT_EQ(stores["Achievements"]["map_stars"], json({3, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(stores["Achievements"]["states"], defaultStates());
        EXPECT_EQ(stores["Trophy"], json({{"value", {4, 3, 1, 0, 0}}}));
    }
    // Launched on the same folder after the first runtime has ended with its block.
    app::Runtime rt(at(dir));
    rt.tick();
    json d = rt.dump()["data"];
    EXPECT_EQ(d["achievement_value"][5], 1);
    EXPECT_EQ(d["achievement_map_stars"][0], 3);
    EXPECT_EQ(d["achievement_map_lock"], json({1, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d["trophy_value"], json({4, 3, 1, 0, 0}));
}

// Launches a game on an empty folder and starts counting saves after its first tick, so nothing
// the launch commits by then is charged to a test.
class Awards : public ::testing::Test {
  protected:
    void SetUp() override {
        rt_ = std::make_unique<app::Runtime>(at(dir_));
        rt_->tick();
        saves_ = std::make_unique<SaveCounter>(*Main::platform().database);
    }
    void TearDown() override {
        // The counter holds a reference to the runtime's database, so it has to go first. The
        // folder, declared before both, is removed last.
        saves_.reset();
        rt_.reset();
    }
    int saves() { return saves_->saves(); }

    DataDir dir_;
    std::unique_ptr<app::Runtime> rt_;
    std::unique_ptr<SaveCounter> saves_;
};

TEST_F(Awards, AOneShotAwardQueuesMarksAndSavesOnceAndOnlyOnce) {
    Data::achievement_award(3);
    Data::achievement_award(2);
    EXPECT_EQ(saves(), 2);
    EXPECT_EQ(queue(), std::deque<int>({3, 2}));
    EXPECT_EQ(Data::achievement_value[3], 1);
    // Award 3 is already held, so the repeat must neither queue it again nor save.
    Data::achievement_award(3);
    EXPECT_EQ(saves(), 0);
    EXPECT_EQ(queue().size(), 2u);
    EXPECT_EQ(rt_->dump()["stores"]["Achievements"]["value"][2], 1);
}

TEST_F(Awards, ACountedAwardSavesEachStepTwiceAtItsGoalAndThenStops) {
    // Short of the goal each step is one save: the counts 1 to 8 make 8 commits and no award.
    for (int i = 1; i < 9; ++i) Data::achievement_count(0, 9);
    EXPECT_EQ(saves(), 8);
    EXPECT_TRUE(queue().empty());
    EXPECT_EQ(Data::achievement_counter[0], 8);
    EXPECT_EQ(Data::achievement_value[0], 0);

    Data::achievement_count(0, 9);
    // The ninth step reaches the goal and commits twice, once for the count and once for the
    // award.
    EXPECT_EQ(saves(), 2);
    EXPECT_EQ(queue(), std::deque<int>({0}));
    EXPECT_EQ(Data::achievement_value[0], 1);

    Data::achievement_count(0, 9);
    EXPECT_EQ(saves(), 0);
    // The counter stops at its goal and does not go on to 10.
    EXPECT_EQ(Data::achievement_counter[0], 9);
    EXPECT_EQ(queue().size(), 1u);
}

TEST_F(Awards, ASevenSlotRecordCountsEachTaskOnceAndAwardsOnTheSeventh) {
    Data::achievement_record(12, -1);  // caught by a tap: no task open
    EXPECT_EQ(saves(), 0);
    // The second call finds slot 4 already marked, so the two calls make one save and a count of
    // 1.
    Data::achievement_record(12, 4);
    Data::achievement_record(12, 4);
    EXPECT_EQ(saves(), 1);
    EXPECT_EQ(Data::achievement_counter[12], 1);
    EXPECT_EQ(Data::achievement_states[12], std::vector<int>({0, 0, 0, 0, 1, 0, 0}));

    // Together with slot 4 these make six marks, one short of the award, and each new mark is a
    // save of its own.
    for (int slot : {0, 1, 2, 3, 5}) Data::achievement_record(12, slot);
    EXPECT_EQ(saves(), 5);
    EXPECT_TRUE(queue().empty());
    Data::achievement_record(12, 6);
    EXPECT_EQ(saves(), 1);  // the seventh mark and the award in one save
    EXPECT_EQ(queue(), std::deque<int>({12}));
    EXPECT_EQ(Data::achievement_counter[12], 7);
    EXPECT_EQ(Data::achievement_value[12], 1);
    // Records 12 and 16 keep separate slots, so filling the one leaves the other at zeros.
    EXPECT_EQ(Data::achievement_states[16], std::vector<int>(7, 0));

    // Neither call may change anything: slot 6 is marked already, and valid slots run from 0 to 6.
    Data::achievement_record(12, 6);
    Data::achievement_record(16, 7);  // beyond the board
    EXPECT_EQ(saves(), 0);
    EXPECT_EQ(rt_->dump()["stores"]["Achievements"]["counter"][12], 7);
}

TEST(ProgressTexts, FollowTheTablesRules) {
    app::Runtime rt{app::RuntimeConfig{}};  // the texts are read from the assets at launch
    ASSERT_EQ(Data::achievement_text.size(), 20u);
    ASSERT_EQ(Data::achievement_textTitle.size(), 5u);
    for (int p = 0; p < 5; ++p) {
        // The rows come in groups of four, one group to a title, and the third row of a group is
        // the one for completing it: p = 1 gives row 6.
        const auto& complete = Data::achievement_text[4 * p + 2];
        EXPECT_EQ(complete.title, Data::achievement_textTitle[p]);
        EXPECT_EQ(complete.description, "Complete " + Data::achievement_textTitle[p]);
        EXPECT_EQ(complete.target, 1);
    }
    // The counted achievements' targets are their goals.
    const std::map<int, int> goals = {{0, 9}, {1, 10}, {7, 15}, {11, 10}, {13, 5}, {15, 10}};
    // Rows missing from the map have a target of 1, so row 1 wants 10 and row 2 wants 1.
    for (int k = 0; k < 20; ++k)
        EXPECT_EQ(Data::achievement_text[k].target, goals.count(k) ? goals.at(k) : 1) << k;
    // Only rows 7 and 19 carry the typographic apostrophe.
    const std::string curly = "\u2019";
    for (int k = 0; k < 20; ++k) {
        const auto& t = Data::achievement_text[k];
        bool has = (t.title + t.description).find(curly) != std::string::npos;
        EXPECT_EQ(has, k == 7 || k == 19) << k;
    }
    EXPECT_EQ(Data::achievement_text[7].title, "That\u2019s Amore");
    EXPECT_EQ(Data::achievement_text[19].description, "Don\u2019t miss the food with ketchup");
    ASSERT_EQ(Data::trophy_text.size(), 5u);
    EXPECT_EQ(Data::trophy_text[4].title, "Be My Forever");
    EXPECT_EQ(Data::trophy_text[0].description, "Complete Tunnel of Love in kissing mini-game");
}

}  // namespace

namespace {

// Puts rows into the file as another program (or a damaged disk) might have left them.
void writeRaw(const DataDir& dir, const std::vector<std::pair<std::string, std::string>>& rows,
              const char* store = "Achievements") {
    { plat::Database db(dir.db()); }
    // Opening and closing plat::Database above puts the stores table in place, so that this second
    // connection can insert into it.
    sqlite3* other = nullptr;
    // A failed ASSERT leaves this helper but not the test that called it, which runs on with the
    // failure recorded.
    ASSERT_EQ(sqlite3_open(dir.db().c_str(), &other), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(other, "INSERT INTO stores (store, key, value) VALUES (?, ?, ?)",
                                 -1, &st, nullptr),
              SQLITE_OK);
    for (const auto& [key, value] : rows) {
        // SQLITE_STATIC makes SQLite use the caller's buffers without copying them, so they must
        // live until the step is done, as store and rows do. Key and value go in with their byte
        // lengths, so bytes that are not valid text pass through unchanged.
        sqlite3_bind_text(st, 1, store, -1, SQLITE_STATIC);
        sqlite3_bind_text(st, 2, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE);
        // A statement that has been stepped must be reset before new values can be bound for the
        // next row.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_close(other);
}

int linesWith(const json& log, const std::string& word) {
    int n = 0;
    // The comparison adds 0 or 1, so a line counts once however often the word occurs in it.
    for (const auto& l : log) n += l.get<std::string>().find(word) != std::string::npos;
    return n;
}

}  // namespace

TEST(ProgressStores, ReadOnlyProgressStillShowsAndThePlayerHearsOnceItCannotBeKept) {
    DataDir dir;
    dir.write("Achievements", {{"map_stars", {3, 2, 0, 0, 0, 0, 0}}});
    dir.write("Trophy", {{"value", {4, 1, 0, 0, 0}}});
    // Made once both stores are written. Standing between dir and rt, it outlives the runtime and
    // ends before the folder is removed.
    ReadOnlyPath readOnly(dir.path());
    ASSERT_TRUE(readOnly.ok());
    app::Runtime rt(at(dir));
    rt.ticks(2);
    Data::achievement_award(4);
    Data::trophy_save();
    rt.ticks(2);
    json d = rt.dump();
    EXPECT_EQ(d["data"]["achievement_map_stars"], json({3, 2, 0, 0, 0, 0, 0}));
    EXPECT_EQ(d["data"]["trophy_value"], json({4, 1, 0, 0, 0}));
    // The award did not reach the file: the store still has its single key, where a save would
    // have written five.
    EXPECT_EQ(d["stores"]["Achievements"], json({{"map_stars", {3, 2, 0, 0, 0, 0, 0}}}));
    // Two saves were asked for, one per store, yet the log must carry the message once.
    EXPECT_EQ(linesWith(d["log"], "progress will not be kept"), 1) << d["log"];
}

TEST(ProgressStores, RowsOfAnotherShapeKeysNotUtf8AndHugeUnknownValuesTakeNoHarm) {
    DataDir dir;
    json states = defaultStates();
    json longRow = states;
    longRow[3] = json::array({1, 2, 3});  // only the seven-slot records hold anything
    dir.write("Achievements", {{"map_stars", {3, 0, 0, 0, 0, 0, 0}}, {"states", longRow}});
    // Three rows under keys the game does not use: a key with two bytes that are not UTF-8, a
    // single number of 4 MiB of digits, and lists nested 100,000 deep, enough to exhaust the stack
    // of a parser that calls itself for each level.
    writeRaw(dir, {{std::string("bad\xff\xfekey"), "[1]"},
                   {"unknown", "[" + std::string(4 * 1024 * 1024, '7') + "]"},
                   {"deep", std::string(100000, '[') + std::string(100000, ']')}});
    app::Runtime rt(at(dir));
    rt.tick();
    // The dump goes out through the automation interface's own printer.
    app::ScriptRunner runner(rt, [&] { rt.tick(); });
    std::istringstream script("dump\n");
    std::ostringstream out, err;
    EXPECT_EQ(runner.run(script, out, err), 0) << err.str();
    // The parser rejects text that is not valid UTF-8, so getting past this line also shows that
    // the bad key was printed in a valid form.
    json d = json::parse(out.str());
    EXPECT_EQ(d["data"]["achievement_map_stars"], json({3, 0, 0, 0, 0, 0, 0}));
    // Record 3 comes back empty, without the 1, 2, 3 that were stored in it.
    EXPECT_EQ(d["data"]["achievement_states"], states);
    // Each of the two bad bytes comes out as the replacement character U+FFFD, which is ef bf bd
    // in UTF-8.
    EXPECT_EQ(d["stores"]["Achievements"]["bad\xef\xbf\xbd\xef\xbf\xbdkey"], json({1}));
}

namespace {

// The set-aside copies of one store: {key: [text, ...]}, in the order they were kept.
std::map<std::string, std::vector<std::string>> setAside(const DataDir& dir, const char* store) {
    std::map<std::string, std::vector<std::string>> out;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(dir.db().c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    // If the table is not there, the prepare fails and st stays null. Finalizing null does
    // nothing, so the caller then gets an empty map.
    if (sqlite3_prepare_v2(db,
                           "SELECT key, value FROM stores_set_aside WHERE store = ? ORDER BY rowid",
                           -1, &st, nullptr) == SQLITE_OK) {
        sqlite3_bind_text(st, 1, store, -1, SQLITE_STATIC);
        while (sqlite3_step(st) == SQLITE_ROW)
            out[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))].emplace_back(
                reinterpret_cast<const char*>(sqlite3_column_text(st, 1)),
                static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return out;
}

}  // namespace

// A stored value that fails its check takes its default, but its text is never lost: the first
// save that writes over it keeps it aside in the file, later saves keep nothing more, and one
// line says which store and key.
TEST(ProgressStores, ARefusedValueIsKeptAsideBeforeTheFirstSaveOverIt) {
    // The cases that use this add one more element to reach the twenty entries their key needs, so
    // they are not refused for their count.
    const std::string twenty = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";
    // The two padded texts are valid JSON with valid values, since spaces after the bracket mean
    // nothing. Their length alone gets them refused: 8,000 spaces in one, and 2 << 20, or
    // 2,097,152, in the other.
    const struct Case {
        const char* store;
        const char* key;
        std::string text;
    } cases[] = {
        {"Achievements", "map_stars", R"([3,2,"1",0,0,0,0])"},  // one bad element
        {"Achievements", "value", R"("twenty zeros")"},         // a string for a list
        {"Achievements", "counter", "[0.5," + twenty + "]"},    // a float
        {"Achievements", "map_lock", "[2,2,3,0,0,0,0]"},        // out of range
        {"Achievements", "states", "[[],[]]"},                  // too short
        {"Achievements", "map_stars", "[3,2,0,"},               // not JSON
        {"Achievements", "value", "[" + std::string(8000, ' ') + twenty + ",0]"},       // too long
        {"Achievements", "counter", "[" + std::string(2 << 20, ' ') + twenty + ",0]"},  // huge
        {"Trophy", "value", "[4,4,5,0,0]"},
    };
    for (const Case& c : cases) {
        // Cut to 40 characters, or the padded cases would flood the trace.
        SCOPED_TRACE(std::string(c.store) + " " + c.key + " = " + c.text.substr(0, 40));
        DataDir dir;
        dir.write("Achievements", {{"map_stars", {1, 1, 0, 0, 0, 0, 0}}});
        dir.write("Trophy", {{"value", {4, 1, 0, 0, 0}}});
        {
            plat::Database db(dir.db());
            // writeRaw does a plain INSERT, so a valid row under the same store and key has to go
            // first.
            ASSERT_TRUE(db.exec("DELETE FROM stores WHERE store = '" + std::string(c.store) +
                                "' AND key = '" + c.key + "'"));
        }
        writeRaw(dir, {{c.key, c.text}}, c.store);
        {
            app::Runtime rt(at(dir));
            rt.ticks(3);
            // Both stores are saved twice, so a copy made at every save would show below as two
            // kept texts.
            Data::achievement_save();
            Data::trophy_save();
            Data::achievement_save();
            Data::trophy_save();
            json d = rt.dump();
            EXPECT_EQ(linesWith(d["log"], "\"" + std::string(c.store) + "\" value of " + c.key), 1)
                << d["log"];
            // After the saves the row holds what the game holds, not the refused text. The dump
            // calls the trophy list trophy_value and puts achievement_ before the other keys, so
            // map_lock is looked up as achievement_map_lock.
            EXPECT_EQ(d["stores"][c.store][c.key],
                      json(d["data"][std::string(c.store) == "Trophy"
                                         ? "trophy_value"
                                         : "achievement_" + std::string(c.key)]));
        }
        auto kept = setAside(dir, c.store);
        // One key and no more: in the cases that damage another key of Achievements, the valid
        // map_stars is overwritten too but must not be set aside.
        ASSERT_EQ(kept.size(), 1u);
        ASSERT_EQ(kept[c.key].size(), 1u);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both texts on a failure, and
        // one of them is over two million characters long.
        EXPECT_TRUE(kept[c.key][0] == c.text) << "the kept text differs";
        // The next launch finds its own saved value and keeps nothing more.
        {
            app::Runtime rt(at(dir));
            rt.ticks(3);
            Data::achievement_save();
            Data::trophy_save();
            EXPECT_EQ(linesWith(rt.dump()["log"], "cannot be used"), 0);
        }
        EXPECT_EQ(setAside(dir, c.store)[c.key].size(), 1u);
    }
}
