#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

namespace plat {

class StoreWriter;

// The player's one SQLite database (WAL journal, synchronous=NORMAL). A file that is not a
// readable database is moved aside, never deleted, and a fresh one takes its place; a file or
// folder that can be read but not written is opened read-only, so saved progress still shows.
// A file that another program holds locked, or that sits on a full disk, is read as it stands
// and opened for writing beside the caller as soon as the lock goes or room is made.
// Writes handed to write() run in order on a writer thread of the database's own, so neither a
// slow disk, a checkpoint nor a lock held by another program ever stalls the caller.
class Database {
  public:
    // Receives each report meant for the player's log (a file moved aside, progress that cannot
    // be kept, a full disk), one line each; called from any thread.
    using Reporter = std::function<void(const std::string& line)>;
    // One background write, run inside one transaction on the writer's connection: true to
    // commit. It may not touch anything the caller's thread owns.
    using Job = std::function<bool(Database& connection)>;

    explicit Database(const std::string& path, Reporter reporter = {});
    // Waits a short while for writes still pending, then leaves the rest (they are reported).
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    bool ok() const { return db_ != nullptr; }
    // Opened for reading only: every write is refused.
    bool readOnly() const { return readOnly_; }
    // Read as it stood at launch while a lock or a full disk kept it from being written: writes
    // wait for the writer thread to open it.
    bool writesWaiting() const { return !waitingFor_.empty(); }
    // This thread's connection; once the writer has opened a file that was locked at launch,
    // the first call after that reads the file afresh, so what it shows is what was saved.
    sqlite3* handle();
    const std::string& path() const { return path_; }
    // Where an unreadable file was moved at open, if one was.
    const std::optional<std::string>& movedAside() const { return movedAside_; }

    // Runs fn inside one transaction: committed when fn returns true, rolled back otherwise
    // (or when it throws, and the exception goes on). Returns whether it committed. Nested
    // calls become savepoints of the outer transaction.
    bool transaction(const std::function<bool()>& fn);
    // Runs one statement without results; false on error.
    bool exec(const std::string& sql);
    // sqlite3_step that remembers a failure for lastCode() and lastError().
    int step(sqlite3_stmt* st);

    // A statement prepared once per SQL text and kept for the database's life, handed out reset
    // with its bindings cleared. The database owns it: never finalize it, but reset it when done
    // so an open read does not hold back the WAL checkpoint. nullptr on error.
    sqlite3_stmt* prepared(const std::string& sql);
    // The last error this database met, for the log, and its SQLite result code.
    const std::string& lastError() const { return lastError_; }
    int lastCode() const { return lastRc_; }
    // Whether the last error came from a disk with no room left (SQLite reports a shared-memory
    // file it cannot grow as an I/O error, the system says why).
    bool lastErrorWasFullDisk() const;
    // Whether the last error came from another program's lock.
    bool lastErrorWasLock() const;
    // A lock or a full disk passes, so the store waits for it; a file or folder that may not be
    // written does not.
    bool lastErrorPasses() const { return lastErrorWasLock() || lastErrorWasFullDisk(); }

    // Hands job to the writer thread, behind every write handed over before it. Dropped when
    // the database cannot be written (that was reported once already).
    void write(Job job);
    // Waits up to maxMs until every write handed over so far has been done or given up;
    // false when some are still waiting (a lock held elsewhere, a full disk).
    bool flush(int maxMs);
    // Background writes committed so far.
    std::uint64_t writesCommitted() const;
    // Sends one line to the reporter (and nowhere when there is none).
    void report(const std::string& line) const;

    // The table that holds the named stores: (store, key, value), value as JSON text.
    static constexpr const char* kStoreTable = "stores";
    // Longest text or blob read back from the file: a larger value is refused by SQLite itself
    // before it is loaded, so a damaged or hostile file cannot make us allocate it.
    static constexpr int kMaxReadBytes = 1 << 20;

  private:
    friend class StoreWriter;
    struct WriterConnection {};
    // The writer thread's own connection to a file already checked by the main one.
    // setUp: the file was never made ready for writing (it was locked or its disk full at
    // launch), so this connection does it.
    Database(const std::string& path, WriterConnection, bool setUp);

    enum class Check { Readable, Unreadable, Failed };
    bool open(int flags, const std::string& name);
    Check readable(bool writable);
    Check prepareWrites(bool reader);
    Check notRegularFile();
    bool openReadOnly();
    void close();
    void moveAside();
    void fail(const std::string& what, int rc);
    Check failedCheck(const char* what, int rc);

    std::string path_;
    Reporter reporter_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    // What keeps the file from being written at launch ("locked by another program", "on a
    // full disk"); empty when nothing does.
    std::string waitingFor_;
    bool readingSnapshot_ = false;
    std::optional<std::string> movedAside_;
    std::map<std::string, sqlite3_stmt*> statements_;
    std::string lastError_;
    int savepointDepth_ = 0;
    int lastRc_ = 0;
    int lastErrno_ = 0;
    std::unique_ptr<StoreWriter> writer_;
};

}  // namespace plat
