#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "ReadOnlyPath.h"
#include "SmallDisk.h"
#include "TempDir.h"
#include "platform/store/Database.h"
#include "platform/store/Store.h"

using nlohmann::json;
using plat::Database;
using plat::Store;

namespace {

// Collects what a database reports, from whichever thread it reports.
class Reports {
  public:
    // The callback captures this, so a Reports must outlive the Database it is given to; the tests
    // declare it first.
    Database::Reporter reporter() {
        return [this](const std::string& line) {
            std::lock_guard<std::mutex> lock(mutex_);
            lines_.push_back(line);
        };
    }
    // Returns a copy taken under the lock, so the caller can walk it while another thread adds
    // lines.
    std::vector<std::string> lines() {
        std::lock_guard<std::mutex> lock(mutex_);
        return lines_;
    }
    // Counts lines that hold the word, not occurrences. It must not lock mutex_ itself: lines()
    // does, and a std::mutex cannot be locked twice by one thread.
    int containing(const std::string& word) {
        int n = 0;
        for (const auto& l : lines()) n += l.find(word) != std::string::npos;
        return n;
    }

  private:
    std::mutex mutex_;
    std::vector<std::string> lines_;
};

const Store::Values kSaved = {{"value", json::array({1, 0, 1})}, {"name", "saved"}};

// The database closes on return, before the test opens the path again or makes it read-only. A
// failed ASSERT leaves just this function, not the test that called it.
void writeSaved(const std::string& path) {
    Database db(path);
    ASSERT_TRUE(Store(db, "progress").save(kSaved));
}

double msSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

TEST(HostileStore, ALockHeldElsewhereNeitherStallsNorLosesASave) {
    TempDir dir;
    const std::string path = dir.file("game.db");
    writeSaved(path);
    Reports reports;
    Database db(path, reports.reporter());
    Store store(db, "progress");
    store.load();

    // Another program takes the write lock and keeps it.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once instead of at the first write. Other
    // connections can still read, which is why load() works below.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    const auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < 20; ++k) store.saveLater({{"value", json::array({k})}});
    // The limit covers all twenty calls together, so waiting even 5 ms in each would fail it.
    EXPECT_LT(msSince(start), 100) << "the saves waited for the lock";
    // The lock is still held, so flush() gives up and returns false while the saves stay queued.
    EXPECT_FALSE(db.flush(300));
    EXPECT_EQ(Store(db, "progress").load(), kSaved);

    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    ASSERT_TRUE(db.flush(5000));
    // Queued saves are not merged: twenty calls give twenty commits, the last with k = 19.
    EXPECT_EQ(db.writesCommitted(), 20u);
    // "name" is gone as well, because a save replaces the whole store instead of adding to it.
    EXPECT_EQ(Store(db, "progress").load(), (Store::Values{{"value", json::array({19})}}));
    EXPECT_TRUE(reports.lines().empty());
}

// Saved progress that can be read but not written still shows, and the player hears once that
// new progress will not be kept. Both a read-only file and a read-only folder.
TEST(HostileStore, AReadOnlyFileOrFolderIsOpenedReadOnlyAndSaysSoOnce) {
    for (bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "folder" : "file");
        TempDir dir;
        const std::string path = dir.file("game.db");
        writeSaved(path);
        // Applied after writeSaved() has closed the file, and declared after dir so that it is
        // destroyed before the folder is.
        ReadOnlyPath readOnly(folder ? dir.path() : path);
        ASSERT_TRUE(readOnly.ok());
        Reports reports;
        {
            Database db(path, reports.reporter());
            ASSERT_TRUE(db.ok()) << db.lastError();
            EXPECT_TRUE(db.readOnly());
            Store store(db, "progress");
            // The map names the keys to read, each with its size limit.
            EXPECT_EQ(store.load({{"value", 100}, {"name", 100}}), kSaved);
            store.saveLater({{"value", json::array({9})}});
            store.saveLater({{"value", json::array({8})}});
            // True although nothing was written: saves on a read-only database are not left
            // waiting in the queue.
            EXPECT_TRUE(db.flush(1000));
            EXPECT_EQ(Store::dumpAll(db), json({{"progress", kSaved}}));
        }
        // Checked once the database is destroyed, so no further line can arrive. Two saves must
        // still give one line.
        ASSERT_EQ(reports.lines().size(), 1u);
        EXPECT_NE(reports.lines()[0].find("progress will not be kept"), std::string::npos);
        EXPECT_EQ(reports.lines()[0].find('\n'), std::string::npos);
    }
}

TEST(HostileStore, AFullDiskKeepsTheLastWholeSaveAndSaysSo) {
    TempDir dir;
    SmallDisk disk(dir.file("small"));
    if (!disk.ok()) GTEST_SKIP() << "cannot make a small filesystem here";
    const std::string path = disk.path() + "/game.db";
    writeSaved(path);
    Reports reports;
    {
        Database db(path, reports.reporter());
        ASSERT_TRUE(db.ok());
        Store store(db, "progress");
        store.load();
        disk.fill();
        const Store::Values big = {{"value", std::string(200 * 1024, 'y')}};
        store.saveLater(big);
        store.saveLater(big);
        EXPECT_FALSE(db.flush(500));
        EXPECT_EQ(reports.containing("disk is full"), 1);
        EXPECT_EQ(Store(db, "progress").load(), kSaved);
        // Room again: the waiting saves go in.
        disk.free();
        EXPECT_TRUE(db.flush(5000));
        EXPECT_EQ(Store(db, "progress").load(), big);
    }
    EXPECT_EQ(reports.lines().size(), 1u) << testing::PrintToString(reports.lines());
}

TEST(HostileStore, AFileMovedAsideIsReportedInOneLine) {
    TempDir dir;
    const std::string path = dir.file("game.db");
    std::ofstream(path) << std::string(8192, 'g');
    Reports reports;
    Database db(path, reports.reporter());
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.movedAside());
    ASSERT_EQ(reports.lines().size(), 1u);
    // movedAside() can be dereferenced here because the ASSERT above has shown that it is set.
    EXPECT_NE(reports.lines()[0].find("moved aside to " + *db.movedAside()), std::string::npos);
}

// Only the keys a reader knows are read, each within its size; values that would cost memory
// or a deep walk are never loaded.
TEST(HostileStore, UnknownHugeAndDeepValuesAreNeverLoaded) {
    TempDir dir;
    const std::string path = dir.file("game.db");
    {
        writeSaved(path);
        // Another program's connection, without our read limits.
        sqlite3* other = nullptr;
        ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        ASSERT_EQ(
            sqlite3_prepare_v2(other, "INSERT INTO stores (store, key, value) VALUES (?1, ?2, ?3)",
                               -1, &st, nullptr),
            SQLITE_OK);
        const std::string huge = "[" + std::string(8 * 1024 * 1024, '1') + "]";
        // 200,000 bytes, well under the limit of 1 << 20 given for "deep" below, so its nesting is
        // what must rule it out.
        const std::string deep = std::string(100000, '[') + std::string(100000, ']');
        // These keys sort before, between and after the saved ones, so a reader that stopped at a
        // bad row would miss good ones.
        const std::pair<const char*, std::string> rows[] = {
            {"aaa_unknown_huge", huge}, {"zzz_unknown", "[1]"}, {"deep", deep}};
        for (const auto& [key, value] : rows) {
            // SQLITE_STATIC means SQLite does not copy the text, so key and value must stay alive
            // until the step has run.
            sqlite3_bind_text(st, 1, "progress", -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 2, key, -1, SQLITE_STATIC);
            sqlite3_bind_text(st, 3, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
            ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
            sqlite3_reset(st);
        }
        sqlite3_finalize(st);
        sqlite3_close(other);
    }
    Database db(path);
    Store store(db, "progress");
    EXPECT_EQ(store.load({{"value", 100}, {"name", 100}, {"deep", 1 << 20}}), kSaved);
    // Leaving values out does not count as a failed read.
    EXPECT_FALSE(store.readFailed());
    // The saved [1,0,1] takes 7 characters, over the limit of 4, so "value" is left out and
    // nothing remains.
    EXPECT_EQ(store.load({{"value", 4}}), Store::Values{});
    // Reading every key skips the ones too large or too deep to read and keeps the rest.
    Store::Values all = store.load();
    // "value", "name" and "zzz_unknown" remain; the huge and the deep one are skipped.
    EXPECT_EQ(all.size(), 3u);
    EXPECT_EQ(all["zzz_unknown"], json::array({1}));
    json dump = Store::dumpAll(db);
    // The dump leaves out the same two rows.
    EXPECT_EQ(dump["progress"].size(), 3u);
}

// A link to a device opens, and /dev/zero even reads as an empty database, yet keeps nothing:
// the link goes aside like damaged bytes, and the message says so instead of "shown".
TEST(HostileStore, ALinkToADeviceIsMovedAsideAndSaidSo) {
    TempDir dir;
    const std::string path = dir.file("game.db");
    std::filesystem::create_symlink("/dev/zero", path);
    Reports reports;
    {
        Database db(path, reports.reporter());
        ASSERT_TRUE(db.ok()) << db.lastError();
        EXPECT_FALSE(db.readOnly());
        ASSERT_TRUE(db.movedAside());
        EXPECT_TRUE(std::filesystem::is_symlink(*db.movedAside()));
        EXPECT_TRUE(Store(db, "progress").save(kSaved));
    }
    ASSERT_EQ(reports.lines().size(), 1u);
    EXPECT_NE(reports.lines()[0].find("a link to /dev/zero"), std::string::npos);
    EXPECT_EQ(reports.lines()[0].find("shown"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

// Held locked at launch with newer progress committed behind the lock, the file was read as it
// stood before: once the lock goes, the first save finds the file changed and writes nothing.
TEST(HostileStore, ProgressCommittedBehindALockAtLaunchIsNotWrittenOver) {
    TempDir dir;
    const std::string path = dir.file("game.db");
    writeSaved(path);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other,
                           "PRAGMA locking_mode=EXCLUSIVE; UPDATE stores SET value = '[7,7,7]'"
                           " WHERE key = 'value'",
                           nullptr, nullptr, nullptr),
              SQLITE_OK);
    Reports reports;
    {
        Database db(path, reports.reporter());
        ASSERT_TRUE(db.writesWaiting());
        Store store(db, "progress");
        EXPECT_EQ(store.load({{"value", 100}, {"name", 100}}), kSaved);
        store.saveLater({{"value", json::array({1, 1, 1})}});
        sqlite3_close(other);
        EXPECT_TRUE(db.flush(5000));
        EXPECT_EQ(Store::dumpAll(db)["progress"]["value"], json::array({7, 7, 7}));
    }
    EXPECT_EQ(reports.containing("locked by another program"), 1);
    EXPECT_EQ(reports.containing("changed after this run read it"), 1);
}
