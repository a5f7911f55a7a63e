#include "platform/store/Database.h"

#include <sqlite3.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <vector>

namespace plat {

namespace {

// Errors that prove the file's bytes are not a database we can read, as opposed to a folder we
// cannot write or a full disk, where moving the file would not help.
bool isUnreadable(int rc) {
    int primary = rc & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT;
}

bool exists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::exists(path, ec);
}

}  // namespace

Database::Database(const std::string& path) : path_(path) {
    std::error_code ec;
    auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    if (!open()) {
        close();
        return;
    }
    Check check = readable();
    if (check == Check::Readable) return;
    if (check == Check::Failed) {
        // Something other than the file's contents went wrong; keep the file where it is.
        close();
        return;
    }
    moveAside();
    if (!movedAside_ || !open() || readable() != Check::Readable) close();
}

Database::~Database() {
    close();
}

bool Database::open() {
    int rc =
        sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        fail("open");
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    return true;
}

Database::Check Database::readable() {
    auto failed = [this](const char* what, int rc) {
        fail(what);
        return isUnreadable(rc) ? Check::Unreadable : Check::Failed;
    };
    // Garbage bytes fail on this first read of the header; a truncated file can still have a
    // valid header, and only walking its pages tells. Nothing is written before the checks, so a
    // file moved aside keeps its bytes.
    {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
        if (rc != SQLITE_OK) return failed("quick check", rc);
        rc = sqlite3_step(st);
        std::string verdict;
        if (rc == SQLITE_ROW) {
            auto* text = sqlite3_column_text(st, 0);
            if (text) verdict = reinterpret_cast<const char*>(text);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) return failed("quick check", rc);
        if (verdict != "ok") {
            lastError_ = "damaged: " + verdict;
            return Check::Unreadable;
        }
    }
    // A table of that name with other columns belongs to something else.
    std::vector<std::string> columns;
    {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info(?1) ORDER BY cid", -1,
                                    &st, nullptr);
        if (rc != SQLITE_OK) return failed("schema", rc);
        sqlite3_bind_text(st, 1, kStoreTable, -1, SQLITE_STATIC);
        while (sqlite3_step(st) == SQLITE_ROW) {
            auto* text = sqlite3_column_text(st, 0);
            columns.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
        }
        sqlite3_finalize(st);
    }
    if (!columns.empty() && columns != std::vector<std::string>{"store", "key", "value"}) {
        lastError_ = "the stores table has another shape";
        return Check::Unreadable;
    }
    // WAL keeps a committed save through a crash without a sync on every commit.
    {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &st, nullptr);
        if (rc != SQLITE_OK) return failed("journal mode", rc);
        rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) return failed("journal mode", rc);
    }
    if (!exec("PRAGMA synchronous=NORMAL")) return Check::Failed;
    if (!exec(std::string("CREATE TABLE IF NOT EXISTS ") + kStoreTable +
              " (store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
              " PRIMARY KEY (store, key)) WITHOUT ROWID"))
        return lastRc_ != SQLITE_OK && isUnreadable(lastRc_) ? Check::Unreadable : Check::Failed;

    return Check::Readable;
}

void Database::close() {
    for (auto& [sql, st] : statements_) sqlite3_finalize(st);
    statements_.clear();
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    savepointDepth_ = 0;
}

void Database::moveAside() {
    close();
    std::string target = path_ + ".unreadable-" + std::to_string(std::time(nullptr));
    for (int n = 2; exists(target); ++n)
        target =
            path_ + ".unreadable-" + std::to_string(std::time(nullptr)) + "-" + std::to_string(n);
    std::error_code ec;
    std::filesystem::rename(path_, target, ec);
    if (ec) {
        lastError_ = "could not move " + path_ + " aside: " + ec.message();
        return;
    }
    // The journal files travel with it: left here, they would be replayed into the fresh file.
    for (const char* suffix : {"-wal", "-shm", "-journal"}) {
        if (exists(path_ + suffix)) std::filesystem::rename(path_ + suffix, target + suffix, ec);
    }
    movedAside_ = target;
}

void Database::fail(const std::string& what) {
    lastError_ = what + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
}

bool Database::exec(const std::string& sql) {
    if (!db_) return false;
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    lastRc_ = rc;
    if (rc != SQLITE_OK) {
        lastError_ = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return false;
    }
    return true;
}

sqlite3_stmt* Database::prepared(const std::string& sql) {
    if (!db_) return nullptr;
    auto it = statements_.find(sql);
    if (it != statements_.end()) {
        sqlite3_reset(it->second);
        sqlite3_clear_bindings(it->second);
        return it->second;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
        SQLITE_OK) {
        fail("prepare");
        return nullptr;
    }
    statements_.emplace(sql, st);
    return st;
}

bool Database::transaction(const std::function<bool()>& fn) {
    if (!db_) return false;
    // Savepoints nest where BEGIN does not, and the outermost RELEASE is the commit.
    const std::string name = "tx" + std::to_string(savepointDepth_);
    if (!exec("SAVEPOINT " + name)) return false;
    ++savepointDepth_;
    auto undo = [&] {
        --savepointDepth_;
        std::string keep = lastError_;
        if (savepointDepth_ == 0) {
            if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
        } else {
            exec("ROLLBACK TO " + name);
            exec("RELEASE " + name);
        }
        lastError_ = keep;
    };
    bool commit = false;
    try {
        commit = fn();
    } catch (...) {
        undo();
        throw;
    }
    if (!commit) {
        undo();
        return false;
    }
    if (!exec("RELEASE " + name)) {
        undo();
        return false;
    }
    --savepointDepth_;
    return true;
}

}  // namespace plat
