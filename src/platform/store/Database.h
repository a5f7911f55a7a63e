#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

// The player's one SQLite database (WAL journal, synchronous=NORMAL). A file that is not a
// readable database is moved aside, never deleted, and a fresh one takes its place.
class Database {
  public:
    explicit Database(const std::string& path);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool ok() const { return db_ != nullptr; }
    sqlite3* handle() const { return db_; }
    const std::string& path() const { return path_; }
    // Where an unreadable file was moved at open, if one was.
    const std::optional<std::string>& movedAside() const { return movedAside_; }

    // Runs fn inside one transaction: committed when fn returns true, rolled back otherwise
    // (or when it throws, and the exception goes on). Returns whether it committed. Nested
    // calls become savepoints of the outer transaction.
    bool transaction(const std::function<bool()>& fn);
    // Runs one statement without results; false on error.
    bool exec(const std::string& sql);

    // A statement prepared once per SQL text and kept for the database's life, handed out reset
    // with its bindings cleared. The database owns it: never finalize it, but reset it when done
    // so an open read does not hold back the WAL checkpoint. nullptr on error.
    sqlite3_stmt* prepared(const std::string& sql);
    // The last error this database met, for the log.
    const std::string& lastError() const { return lastError_; }

    // The table that holds the named stores: (store, key, value), value as JSON text.
    static constexpr const char* kStoreTable = "stores";

  private:
    enum class Check { Readable, Unreadable, Failed };
    bool open();
    Check readable();
    void close();
    void moveAside();
    void fail(const std::string& what);

    std::string path_;
    sqlite3* db_ = nullptr;
    std::optional<std::string> movedAside_;
    std::map<std::string, sqlite3_stmt*> statements_;
    std::string lastError_;
    int savepointDepth_ = 0;
    int lastRc_ = 0;
};

}  // namespace plat
