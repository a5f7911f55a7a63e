#include "platform/store/Database.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <vector>

#include "platform/store/StoreWriter.h"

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

Database::Database(const std::string& path, Reporter reporter)
    : path_(path), reporter_(std::move(reporter)) {
    std::error_code ec;
    auto parent = std::filesystem::path(path_).parent_path();
    if (!parent.empty()) std::filesystem::create_directories(parent, ec);

    Check check = notRegularFile();
    if (check == Check::Readable) {
        // SQLite quietly opens a file it may not write for reading only.
        check = !open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, path_) ? Check::Failed
                : sqlite3_db_readonly(db_, "main") == 1                  ? Check::Failed
                                                                         : readable(true);
    }
    if (check == Check::Unreadable) {
        const std::string why = lastError_;
        moveAside();
        if (!movedAside_) {
            report("progress file " + path_ + " cannot be read (" + why +
                   ") nor moved aside: " + lastError_ + "; progress will not be kept");
            return;
        }
        report("progress file could not be read (" + why + "): moved aside to " + *movedAside_ +
               "; play starts afresh");
        check = open(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, path_) ? readable(true)
                                                                        : Check::Failed;
    }
    if (check == Check::Readable) {
        writer_ = std::make_unique<StoreWriter>(path_, reporter_, std::string());
        return;
    }
    close();
    // A lock or a full disk passes; a file or folder we may not write does not.
    const bool locked = lastErrorWasLock();
    if (locked) waitingFor_ = "locked by another program";
    if (lastErrorWasFullDisk()) waitingFor_ = "on a full disk";
    // Either way the file stays where it is, and what it holds is still shown.
    const std::string why = lastError_;
    if (exists(path_) && openReadOnly()) {
        readOnly_ = true;
        if (!waitingFor_.empty()) {
            writer_ = std::make_unique<StoreWriter>(path_, reporter_, waitingFor_);
            report("the saved progress in " + path_ + " is shown, but the file is " + waitingFor_ +
                   ": progress is saved once " + (locked ? "the lock is let go" : "there is room"));
            return;
        }
        report("the saved progress in " + path_ +
               " can be read but not written: it is shown, but progress will not be kept");
        return;
    }
    waitingFor_.clear();
    report(path_ + " cannot be opened (" + why + "); progress will not be kept");
}

Database::Database(const std::string& path, WriterConnection, bool setUp) : path_(path) {
    if (!open(SQLITE_OPEN_READWRITE, path_)) return;
    // The writer parses no value: it only copies a refused one aside, whole, whatever its size.
    sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, std::numeric_limits<int>::max());
    if (setUp) {
        // Setting the file up sets this connection's sync too.
        if (prepareWrites(false) != Check::Readable) close();
        return;
    }
    // This connection's commits are the durable writes: WAL keeps each through a crash of the
    // game without a sync per commit. The setting belongs to the connection, not the file.
    exec("PRAGMA synchronous=NORMAL");
}

Database::~Database() {
    writer_.reset();
    close();
}

bool Database::open(int flags, const std::string& name) {
    int rc = sqlite3_open_v2(name.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        fail("open", rc);
        close();
        return false;
    }
    sqlite3_extended_result_codes(db_, 1);
    // A lock held by another program is waited for only briefly: the writer thread retries.
    sqlite3_busy_timeout(db_, 100);
    sqlite3_limit(db_, SQLITE_LIMIT_LENGTH, kMaxReadBytes);
    return true;
}

bool Database::openReadOnly() {
    if (open(SQLITE_OPEN_READONLY, path_) && readable(false) == Check::Readable) return true;
    close();
    // A WAL file needs shared memory beside it; where none can be made, the file is read as
    // it stands on disk.
    std::string uri = "file:";
    for (unsigned char c : path_) {
        if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
            uri.push_back(static_cast<char>(c));
        } else {
            static const char* hex = "0123456789ABCDEF";
            uri += {'%', hex[c >> 4], hex[c & 15]};
        }
    }
    uri += "?immutable=1";
    if (open(SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, uri) && readable(false) == Check::Readable) {
        readingSnapshot_ = true;
        return true;
    }
    close();
    return false;
}

Database::Check Database::readable(bool writable) {
    // Garbage bytes fail on this first read of the header; a truncated file can still have a
    // valid header, and only walking its pages tells. Nothing is written before the checks, so a
    // file moved aside keeps its bytes.
    {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &st, nullptr);
        if (rc != SQLITE_OK) return failedCheck("quick check", rc);
        rc = sqlite3_step(st);
        std::string verdict;
        if (rc == SQLITE_ROW) {
            auto* text = sqlite3_column_text(st, 0);
            if (text) verdict = reinterpret_cast<const char*>(text);
        }
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) return failedCheck("quick check", rc);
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
        if (rc != SQLITE_OK) return failedCheck("schema", rc);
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
    return writable ? prepareWrites(true) : Check::Readable;
}

Database::Check Database::prepareWrites(bool reader) {
    // WAL keeps a committed save through a crash without a sync on every commit.
    {
        sqlite3_stmt* st = nullptr;
        int rc = sqlite3_prepare_v2(db_, "PRAGMA journal_mode=WAL", -1, &st, nullptr);
        if (rc != SQLITE_OK) return failedCheck("journal mode", rc);
        rc = sqlite3_step(st);
        sqlite3_finalize(st);
        if (rc != SQLITE_ROW) return failedCheck("journal mode", rc);
    }
    if (!exec("PRAGMA synchronous=NORMAL")) return Check::Failed;
    // Checkpoints belong to the writer thread, never to the thread that reads.
    if (reader) sqlite3_wal_autocheckpoint(db_, 0);
    if (!exec(std::string("CREATE TABLE IF NOT EXISTS ") + kStoreTable +
              " (store TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL,"
              " PRIMARY KEY (store, key)) WITHOUT ROWID"))
        return lastRc_ != SQLITE_OK && isUnreadable(lastRc_) ? Check::Unreadable : Check::Failed;

    return Check::Readable;
}

Database::Check Database::notRegularFile() {
    // A link to a device or a pipe opens, and /dev/zero even reads as an empty database, yet it
    // can keep nothing: it goes aside like damaged bytes. A folder in the way stays.
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status target = fs::status(path_, ec);
    if (ec || !fs::exists(target) || fs::is_regular_file(target) || fs::is_directory(target))
        return Check::Readable;
    const fs::path link =
        fs::is_symlink(fs::symlink_status(path_, ec)) ? fs::read_symlink(path_, ec) : fs::path();
    lastError_ =
        link.empty() ? "not a regular file" : "a link to " + link.string() + ", not a regular file";
    return Check::Unreadable;
}

sqlite3* Database::handle() {
    if (readingSnapshot_ && writer_ && writer_->opened()) {
        // The file is written now, so the copy read as it stood under the lock is out of date.
        close();
        readingSnapshot_ = false;
        open(SQLITE_OPEN_READONLY, path_);
    }
    return db_;
}

bool Database::lastErrorWasLock() const {
    const int primary = lastRc_ & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

bool Database::lastErrorWasFullDisk() const {
    const int primary = lastRc_ & 0xff;
    return primary == SQLITE_FULL ||
           (primary == SQLITE_IOERR && (lastErrno_ == ENOSPC || lastErrno_ == EDQUOT));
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

Database::Check Database::failedCheck(const char* what, int rc) {
    fail(what, rc);
    return isUnreadable(rc) ? Check::Unreadable : Check::Failed;
}

void Database::fail(const std::string& what, int rc) {
    lastRc_ = rc;
    lastErrno_ = db_ ? sqlite3_system_errno(db_) : 0;
    lastError_ = what + ": " + (db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc));
}

int Database::step(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) fail("step", rc);
    return rc;
}

void Database::write(Job job) {
    if (writer_) writer_->submit(std::move(job));
}

bool Database::flush(int maxMs) {
    return writer_ ? writer_->flush(maxMs) : true;
}

std::uint64_t Database::writesCommitted() const {
    return writer_ ? writer_->committed() : 0;
}

void Database::report(const std::string& line) const {
    if (reporter_) reporter_(line);
}

bool Database::exec(const std::string& sql) {
    if (!db_) return false;
    char* message = nullptr;
    int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
    lastRc_ = rc;
    lastErrno_ = rc != SQLITE_OK ? sqlite3_system_errno(db_) : 0;
    if (rc != SQLITE_OK) {
        lastError_ = message ? message : sqlite3_errstr(rc);
        sqlite3_free(message);
        return false;
    }
    return true;
}

sqlite3_stmt* Database::prepared(const std::string& sql) {
    if (!handle()) return nullptr;
    auto it = statements_.find(sql);
    if (it != statements_.end()) {
        sqlite3_reset(it->second);
        sqlite3_clear_bindings(it->second);
        return it->second;
    }
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v3(db_, sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &st, nullptr) !=
        SQLITE_OK) {
        fail("prepare", sqlite3_errcode(db_));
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
        int keepRc = lastRc_;
        if (savepointDepth_ == 0) {
            if (!sqlite3_get_autocommit(db_)) exec("ROLLBACK");
        } else {
            exec("ROLLBACK TO " + name);
            exec("RELEASE " + name);
        }
        lastError_ = keep;
        lastRc_ = keepRc;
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
