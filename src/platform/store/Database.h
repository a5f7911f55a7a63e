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
    // sqlite3_step that remembers a failure for lastCode() and lastError().
    int step(sqlite3_stmt* st);

    // A statement prepared once per SQL text and kept for the database's life, handed out reset
    // with its bindings cleared. The database owns it: never finalize it, but reset it when done
    // so an open read does not hold back the WAL checkpoint. nullptr on error.
    sqlite3_stmt* prepared(const std::string& sql);
    // The last error this database met, for the log, and its SQLite result code.
    const std::string& lastError() const { return lastError_; }
    int lastCode() const { return lastRc_; }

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
    Database(const std::string& path, WriterConnection);

    enum class Check { Readable, Unreadable, Failed };
    bool open(int flags, const std::string& name);
    Check readable(bool writable);
    bool openReadOnly();
    void close();
    void moveAside();
    void fail(const std::string& what, int rc);

    std::string path_;
    Reporter reporter_;
    sqlite3* db_ = nullptr;
    bool readOnly_ = false;
    std::optional<std::string> movedAside_;
    std::map<std::string, sqlite3_stmt*> statements_;
    std::string lastError_;
    int savepointDepth_ = 0;
    int lastRc_ = 0;
    std::unique_ptr<StoreWriter> writer_;
};

}  // namespace plat
