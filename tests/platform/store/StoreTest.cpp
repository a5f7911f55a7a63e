/*
 * Checks stores and transactions against a real database file in a temporary folder. Values go
 * through Store and are compared after loading, also through a second connection, while raw SQL
 * plants damaged rows that Store itself would not write. The transaction test uses a table of its
 * own and counts rows to see what was kept.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <stdexcept>

#include "TempDir.h"
#include "platform/store/Store.h"

using nlohmann::json;
using plat::Database;
using plat::Store;

TEST(Store, RoundTripKeepsStoresApartAndReplacesWholeStore) {
    TempDir dir;
    // The folders in between do not exist yet, so opening the database has to create them.
    const std::string path = dir.file("nested/folder/game.db");
    const Store::Values progress = {
        {"value", 42},
        {"states", json::array({json::array({1, 2, 3}), json::array({4, 5, 6})})},
        {"name", "Zoë's \"best\" run"},
        // Keys and values are data: text that looks like SQL must come back unchanged.
        {"x'); DROP TABLE stores; --", "'; DELETE FROM stores; --"},
        {"flags", json{{"sound", true}, {"rate", 0.5}}},
    };
    {
        // This scope closes the connection, so the load after it must come from the file and not
        // from memory.
        Database db(path);
        ASSERT_TRUE(db.ok()) << db.lastError();
        EXPECT_FALSE(db.movedAside());
        Store a(db, "progress");
        // Both stores use the key "value", which must not clash between them.
        Store b(db, "settings");
        ASSERT_TRUE(a.save(progress));
        ASSERT_TRUE(b.save({{"value", "other"}}));
        EXPECT_EQ(a.load(), progress);
        EXPECT_EQ(b.load(), (Store::Values{{"value", "other"}}));
    }
    Database db(path);
    ASSERT_TRUE(db.ok());
    Store a(db, "progress");
    EXPECT_EQ(a.load(), progress);

    // A save is the whole store: keys left out of it are gone.
    ASSERT_TRUE(a.save({{"value", 7}}));
    EXPECT_EQ(a.load(), (Store::Values{{"value", 7}}));
    // The save to one store has left the other untouched.
    EXPECT_EQ(Store::dumpAll(db),
              (json{{"progress", {{"value", 7}}}, {"settings", {{"value", "other"}}}}));
    EXPECT_TRUE(Store(db, "never saved").load().empty());
}

TEST(Store, UnreadableValuesAreLeftOutSoReadersFallBack) {
    TempDir dir;
    Database db(dir.file("game.db"));
    ASSERT_TRUE(db.ok());
    Store store(db, "progress");
    ASSERT_TRUE(store.save({{"good", json::array({1, 2})}, {"also_good", "text"}}));
    // Values damaged by hand or by an older build.
    for (const char* bad : {"{\"half\": [1,", "", "not json", "[1, 2]]"}) {
        // Writes the row directly, past Store, which would only produce valid JSON.
        sqlite3_stmt* st =
            db.prepared("INSERT INTO stores (store, key, value) VALUES (?1, ?2, ?3)");
        ASSERT_NE(st, nullptr);
        sqlite3_bind_text(st, 1, "progress", -1, SQLITE_STATIC);
        // The bad text is part of the key, so the four rows do not collide.
        std::string key = std::string("bad:") + bad;
        // SQLite copies this text because key is destroyed at the end of the pass, while the
        // binding can outlast it; the literals need no copy.
        sqlite3_bind_text(st, 2, key.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, bad, -1, SQLITE_STATIC);
        ASSERT_EQ(sqlite3_step(st), SQLITE_DONE);
    }
    // Even "[1, 2]]", which begins with a valid array, must be left out whole.
    const Store::Values expected = {{"good", json::array({1, 2})}, {"also_good", "text"}};
    EXPECT_EQ(store.load(), expected);
    EXPECT_EQ(Store::dumpAll(db), (json{{"progress", json(expected)}}));
}

TEST(Database, TransactionCommitsOnlyWhenAskedAndNests) {
    TempDir dir;
    Database db(dir.file("game.db"));
    ASSERT_TRUE(db.ok());
    ASSERT_TRUE(db.exec("CREATE TABLE views (name TEXT)"));
    auto count = [&] {
        sqlite3_stmt* st = db.prepared("SELECT count(*) FROM views");
        // EXPECT, because ASSERT returns without a value and cannot be used in a lambda that
        // returns int.
        EXPECT_EQ(sqlite3_step(st), SQLITE_ROW);
        int n = sqlite3_column_int(st, 0);
        // A SELECT stopped on a row stays active and holds its read open until it is reset.
        sqlite3_reset(st);
        return n;
    };

    // The insert runs, but the callback returns false, so the row must be rolled back.
    EXPECT_FALSE(
        db.transaction([&] { return db.exec("INSERT INTO views VALUES ('a')") && false; }));
    EXPECT_EQ(count(), 0);
    // An exception must undo the insert and still reach the caller.
    EXPECT_THROW(db.transaction([&]() -> bool {
        db.exec("INSERT INTO views VALUES ('a')");
        throw std::runtime_error("boom");
    }),
                 std::runtime_error);
    EXPECT_EQ(count(), 0);

    // An inner failure undoes only the inner part.
    EXPECT_TRUE(db.transaction([&] {
        db.exec("INSERT INTO views VALUES ('outer')");
        EXPECT_FALSE(db.transaction([&] {
            db.exec("INSERT INTO views VALUES ('inner')");
            return false;
        }));
        return true;
    }));
    // Only 'outer' remains: the inner callback returned false, the outer one true.
    EXPECT_EQ(count(), 1);
    EXPECT_FALSE(db.exec("NOT SQL AT ALL"));
    EXPECT_FALSE(db.lastError().empty());
    // The database is still usable after every failure above.
    EXPECT_TRUE(Store(db, "s").save({{"k", 1}}));
}
