#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/store/Database.h"

namespace plat {

// The database's writer thread: runs the writes handed to it one after another, each in one
// transaction on a connection of its own, so a commit, a checkpoint or a wait for a lock
// happens beside the thread that asked. A write that meets a lock held elsewhere is retried
// until it goes in, the later ones waiting behind it in order; one that meets a full disk is
// retried now and then, and the file keeps its last whole save meanwhile.
class StoreWriter {
  public:
    // waitingFor: why the file could not be made ready for writing at launch (a lock held
    // elsewhere, a full disk), empty when it was; the writer keeps trying to open it meanwhile.
    StoreWriter(std::string path, Database::Reporter reporter, std::string waitingFor);
    // Gives the pending writes a short while, then reports any left and stops.
    ~StoreWriter();
    StoreWriter(const StoreWriter&) = delete;
    StoreWriter& operator=(const StoreWriter&) = delete;

    void submit(Database::Job job);
    // Waits up to maxMs until nothing is pending; false when something still is.
    bool flush(int maxMs);
    std::uint64_t committed() const;
    // Whether the writer holds a connection ready for writing.
    bool opened() const { return opened_; }

    // How long quitting waits for writes still pending (a lock held elsewhere, a full disk).
    static constexpr int kQuitWaitMs = 500;

  private:
    enum class Outcome { Done, Retry, RetryLater, GiveUp };
    void run();
    std::unique_ptr<Database> connect();
    Outcome attempt(Database& connection, const Database::Job& job);
    void report(const std::string& line);
    void setTrouble(const char* what);

    std::string path_;
    Database::Reporter reporter_;
    std::string waitingFor_;
    std::atomic<bool> opened_{false};
    // What kept the last write out, for the line that reports a loss at the end.
    std::string trouble_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    // Shared, so the writer takes and drops a job without copying or freeing it under the lock
    // the game thread needs for its next save.
    std::deque<std::shared_ptr<const Database::Job>> jobs_;
    bool running_ = false;
    bool stopping_ = false;
    std::uint64_t committed_ = 0;
    // One report per kind of trouble until a write goes in again.
    bool reportedFull_ = false;
    bool reportedFailure_ = false;
    bool reportedReadOnly_ = false;
    std::thread thread_;
};

}  // namespace plat
