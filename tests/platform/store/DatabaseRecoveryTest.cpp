/*
 * Plants damaged files where the database is expected and checks that opening one keeps the old
 * bytes under a new name and carries on with an empty database. Each Damage entry produces the
 * bytes; the parameterised test writes them, opens the path, and follows the moved copy, the new
 * store and a second opening. A separate test puts a folder at the path, which must stay where it
 * is.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "TempDir.h"
#include "platform/store/Database.h"
#include "platform/store/Store.h"

using plat::Database;
using plat::Store;

namespace {

std::string readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before a Database opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A real database with enough rows to span many pages, closed so that it is all in the file.
std::string realDatabaseBytes(const std::string& path) {
    {
        Database db(path);
        Store::Values values;
        // 400 values of 100 characters make 40,000 bytes before keys, so cutting the file in half
        // loses stored data.
        for (int i = 0; i < 400; ++i) values["key" + std::to_string(i)] = std::string(100, 'v');
        Store(db, "progress").save(values);
    }
    return readBytes(path);
}

struct Damage {
    const char* name;
    // Whether opening the file must move it aside.
    bool unreadable;
    // Gets a scratch path to build a real file on and returns the bytes to plant. Being a plain
    // function pointer, it takes only lambdas without captures.
    std::string (*make)(const std::string& path);
};

// An SQLite header is 100 bytes long, so the cut at 60 bytes falls inside it.
const Damage kDamages[] = {
    {"garbage", true,
     [](const std::string&) {
         std::string bytes;
         // A fixed pattern, the same on each run: it starts 0, 138, 25.
         for (int i = 0; i < 8192; ++i) bytes.push_back(static_cast<char>((i * 7919) % 251));
         return bytes;
     }},
    {"truncated_header", true,
     [](const std::string& path) { return realDatabaseBytes(path).substr(0, 60); }},
    {"truncated_pages", true,
     [](const std::string& path) {
         // The header survives this cut; what is missing is the second half of the pages.
         std::string bytes = realDatabaseBytes(path);
         return bytes.substr(0, bytes.size() / 2);
     }},
    {"wrong_schema", true,
     [](const std::string& path) {
         // A sound SQLite file whose stores table has the wrong columns, so the damage lies in the
         // schema and not in the file format.
         sqlite3* raw = nullptr;
         sqlite3_open(path.c_str(), &raw);
         sqlite3_exec(raw, "CREATE TABLE stores (id INTEGER PRIMARY KEY, blob BLOB)", nullptr,
                      nullptr, nullptr);
         sqlite3_close(raw);
         return readBytes(path);
     }},
    // An empty file is simply a database with nothing in it yet.
    {"empty_file", false, [](const std::string&) { return std::string(); }},
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const Damage& damage, std::ostream* os) {
    *os << damage.name;
}

class DatabaseRecovery : public testing::TestWithParam<Damage> {};

}  // namespace

TEST_P(DatabaseRecovery, UnreadableFileIsKeptAsideAndPlayStartsFresh) {
    TempDir dir;
    const std::string path = dir.file("game.db");
    // Built at a second path, so no side files of SQLite are left next to game.db.
    const std::string bytes = GetParam().make(dir.file("scratch.db"));
    writeBytes(path, bytes);

    Database db(path);
    ASSERT_TRUE(db.ok()) << db.lastError();
    if (!GetParam().unreadable) {
        EXPECT_FALSE(db.movedAside());
        return;
    }
    ASSERT_TRUE(db.movedAside());
    // rfind() at position 0 is a starts-with test; the rest of the name is left open.
    EXPECT_EQ(db.movedAside()->rfind(path + ".unreadable-", 0), 0u) << *db.movedAside();
    // EXPECT_TRUE on a comparison, because EXPECT_EQ would print both byte strings on failure.
    EXPECT_TRUE(readBytes(*db.movedAside()) == bytes) << "the moved file was changed";

    Store store(db, "progress");
    EXPECT_TRUE(store.load().empty());
    EXPECT_TRUE(Store::dumpAll(db).empty());
    ASSERT_TRUE(store.save({{"value", 1}}));

    // The fresh file is a healthy database from then on.
    Database again(path);
    EXPECT_FALSE(again.movedAside());
    EXPECT_EQ(Store(again, "progress").load(), (Store::Values{{"value", 1}}));
}

// The entry names become test names, so they must be unique and hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Damages, DatabaseRecovery, testing::ValuesIn(kDamages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Database, FolderInTheWayIsNotMovedAside) {
    TempDir dir;
    const std::string path = dir.file("game.db");
    std::filesystem::create_directory(path);
    Database db(path);
    EXPECT_FALSE(db.ok());
    EXPECT_FALSE(db.movedAside());
    EXPECT_TRUE(std::filesystem::is_directory(path));
    Store store(db, "progress");
    // A store on a database that failed to open can still be called: save() returns false and
    // load() gives nothing.
    EXPECT_FALSE(store.save({{"value", 1}}));
    EXPECT_TRUE(store.load().empty());
}
