#pragma once

#include <functional>
#include <optional>
#include <string>

struct sqlite3;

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
    // (or when it throws). Returns whether it committed.
    bool transaction(const std::function<bool()>& fn);
    // Runs one statement without results; false on error.
    bool exec(const std::string& sql);

private:
    std::string path_;
    sqlite3* db_ = nullptr;
    std::optional<std::string> movedAside_;
};

}  // namespace plat
