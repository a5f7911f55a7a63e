/*
 * Queues writes from calling threads and runs them one at a time on a single thread with its own
 * connection. submit appends to a deque, run takes the front job, and attempt turns its SQLite
 * result into an Outcome that either removes the job or leaves it in front for another try. One
 * mutex guards the queue, the flags run shares with callers, the commit count and the trouble
 * text, and it is released while a job runs. Quitting flushes first, then sets stopping_, after
 * which no further job is started.
 */
#include "platform/store/StoreWriter.h"

#include <sqlite3.h>

#include <chrono>

namespace plat {

namespace {

using Clock = std::chrono::steady_clock;
// Another program's lock is usually brief; a full disk frees up slowly, if at all.
constexpr auto kRetryBusy = std::chrono::milliseconds(20);
constexpr auto kRetryFull = std::chrono::milliseconds(1000);

}  // namespace

// thread_ is declared last, so every member run() touches is built before the thread starts.
StoreWriter::StoreWriter(std::string path, Database::Reporter reporter, std::string waitingFor)
    : path_(std::move(path)),
      reporter_(std::move(reporter)),
      waitingFor_(std::move(waitingFor)),
      trouble_(waitingFor_.empty() ? "locked or full" : waitingFor_),
      thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
    const bool saved = flush(kQuitWaitMs);
    std::size_t left = 0;
    std::string trouble;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Counted under the same lock that sets stopping_: if flush timed out but the last write
        // finished just after, left is 0 and no loss is reported.
        left = jobs_.size();
        trouble = trouble_;
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    if (!saved && left > 0)
        report("progress not saved: " + path_ + " stayed " + trouble + " until the game ended");
}

void StoreWriter::submit(Database::Job job) {
    auto shared = std::make_shared<const Database::Job>(std::move(job));
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(shared));
    }
    wake_.notify_one();
}

bool StoreWriter::flush(int maxMs) {
    std::unique_lock<std::mutex> lock(mutex_);
    // A job stays in the deque while it runs, so one in progress still counts as pending; a job
    // given up has left the queue and counts as finished.
    return idle_.wait_for(lock, std::chrono::milliseconds(maxMs),
                          [&] { return jobs_.empty() && !running_; });
}

std::uint64_t StoreWriter::committed() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return committed_;
}

void StoreWriter::setTrouble(const char* what) {
    // Takes mutex_ itself, so it must be called with the lock released, as it is during attempt.
    std::lock_guard<std::mutex> lock(mutex_);
    trouble_ = what;
}

void StoreWriter::report(const std::string& line) {
    if (reporter_) reporter_(line);
}

StoreWriter::Outcome StoreWriter::attempt(Database& connection, const Database::Job& job) {
    if (!connection.ok()) {
        if (!reportedFailure_) {
            reportedFailure_ = true;
            report("progress not saved: " + connection.lastError());
        }
        return Outcome::GiveUp;
    }
    if (connection.transaction([&] { return job(connection); })) {
        reportedFull_ = reportedFailure_ = false;
        return Outcome::Done;
    }
    // The low byte is the primary code: an extended 517 (SQLITE_BUSY_SNAPSHOT) gives 5,
    // SQLITE_BUSY, and is retried like any other lock.
    const int code = connection.lastCode() & 0xff;
    switch (code) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            setTrouble("locked by another program");
            return Outcome::Retry;
        case SQLITE_FULL:
        case SQLITE_IOERR:
            setTrouble(connection.lastErrorWasFullDisk() ? "on a full disk" : "unwritable");
            if (!reportedFull_) {
                reportedFull_ = true;
                report(connection.lastErrorWasFullDisk()
                           ? "progress not saved: the disk is full; " + path_ +
                                 " keeps its last whole save and saving goes on when there is "
                                 "room"
                           : "progress not saved: the disk refused the write (" +
                                 connection.lastError() + "); " + path_ +
                                 " keeps its last whole save");
            }
            return Outcome::RetryLater;
        case SQLITE_READONLY:
            if (!reportedReadOnly_) {
                reportedReadOnly_ = true;
                report(path_ + " can no longer be written; progress will not be kept");
            }
            return Outcome::GiveUp;
        default:
            if (!reportedFailure_) {
                reportedFailure_ = true;
                report("progress not saved: " + connection.lastError());
            }
            return Outcome::GiveUp;
    }
}

std::unique_ptr<Database> StoreWriter::connect() {
    const bool setUp = !waitingFor_.empty();
    for (;;) {
        std::unique_ptr<Database> connection(
            new Database(path_, Database::WriterConnection{}, setUp));
        // Stops on success, on a failure that waiting cannot cure, or when no setup was asked for;
        // attempt then reports a connection that is not ok and gives up its jobs.
        if (connection->ok() || !setUp || !connection->lastErrorPasses()) {
            opened_ = connection->ok();
            if (setUp && opened_)
                report(path_ + " can be written again: the progress waiting is saved now");
            return connection;
        }
        // Until the lock goes or room is made, the saves handed over wait in order.
        std::unique_lock<std::mutex> lock(mutex_);
        // Tries again after 200 ms for a lock or 1000 ms for a full disk. Quitting cuts the wait
        // short, and run then returns before it uses the unopened connection.
        if (wake_.wait_for(lock, connection->lastErrorWasFullDisk() ? kRetryFull : kRetryBusy * 10,
                           [&] { return stopping_; }))
            return connection;
    }
}

void StoreWriter::run() {
    // Opened here, so even opening the file never happens on the caller's thread.
    std::unique_ptr<Database> opened = connect();
    Database& connection = *opened;
    std::unique_lock<std::mutex> lock(mutex_);
    Clock::time_point retryAt = Clock::now();
    for (;;) {
        if (jobs_.empty()) {
            idle_.notify_all();
            wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
        } else if (Clock::now() < retryAt) {
            // Only stopping_ ends this wait early: a newly submitted job must not hurry the one in
            // front or overtake it.
            wake_.wait_until(lock, retryAt, [&] { return stopping_; });
        }
        if (stopping_) return;
        if (jobs_.empty() || Clock::now() < retryAt) continue;
        std::shared_ptr<const Database::Job> job = jobs_.front();
        running_ = true;
        // Unlocked so submit never waits for the disk; the job keeps its place in front, which
        // preserves the order if it must be retried.
        lock.unlock();
        const Outcome outcome = attempt(connection, *job);
        lock.lock();
        running_ = false;
        if (outcome == Outcome::Done) ++committed_;
        if (outcome == Outcome::Done || outcome == Outcome::GiveUp) {
            jobs_.pop_front();
            // The last hold on a finished job is let go outside the lock.
            lock.unlock();
            job.reset();
            lock.lock();
        } else {
            retryAt = Clock::now() + (outcome == Outcome::Retry ? kRetryBusy : kRetryFull);
        }
    }
}

}  // namespace plat
