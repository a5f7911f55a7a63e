/*
 * Notes every analytics call in the call log; a view also gets a log line and a timestamped
 * database row. The constructor creates the table before any view can be stored, and if that fails
 * it drops the database pointer, so later views reach only the logs. Tracker handles are kept in
 * memory alone.
 */
#include "platform/services/DesktopAnalyticsService.h"

#include <sqlite3.h>

#include <chrono>
#include <utility>

#include "platform/store/Database.h"

namespace plat {

namespace {
constexpr const char* kService = "analytics";
}

DesktopAnalyticsService::DesktopAnalyticsService(CallLog& calls, Database* database, ServiceLog log)
    : calls_(calls), database_(database), log_(std::move(log)) {
    if (database_ && database_->ok() &&
        !database_->exec(std::string("CREATE TABLE IF NOT EXISTS ") + kTable +
                         "(view TEXT NOT NULL, at INTEGER NOT NULL)"))
        database_ = nullptr;
}

void DesktopAnalyticsService::setDebug(bool debug) {
    calls_.record(kService, "setDebug", {debug});
}

void DesktopAnalyticsService::setDispatchInterval(int seconds) {
    calls_.record(kService, "setDispatchInterval", {seconds});
}

int DesktopAnalyticsService::tracker(const std::string& trackingId) {
    calls_.record(kService, "tracker", {trackingId});
    // Handles count from 1 in order of first request: two ids get 1 and 2, and asking for the
    // first again gives 1, as try_emplace leaves an existing entry alone.
    auto [it, added] = trackers_.try_emplace(trackingId, static_cast<int>(trackers_.size()) + 1);
    return it->second;
}

void DesktopAnalyticsService::startVisit(int tracker) {
    calls_.record(kService, "startVisit", {tracker});
}

void DesktopAnalyticsService::sendView(int tracker, const std::string& name) {
    calls_.record(kService, "sendView", {tracker, name});
    if (log_) log_("[analytics] view " + name);
    // A view is sent and forgotten: a database that fails here loses the view, nothing more.
    if (!database_ || !database_->ok()) return;
    // Taken before the write is handed over, so the row holds when the view was sent, in
    // milliseconds, however late it is written.
    auto at = std::chrono::duration_cast<std::chrono::milliseconds>(
                  std::chrono::system_clock::now().time_since_epoch())
                  .count();
    // Written beside the game, like every save, so a busy disk never costs a frame.
    database_->write([name, at](Database& db) {
        sqlite3_stmt* st =
            db.prepared(std::string("INSERT INTO ") + kTable + "(view, at) VALUES(?, ?)");
        if (!st) return false;
        sqlite3_bind_text(st, 1, name.c_str(), static_cast<int>(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int64(st, 2, at);
        const bool done = db.step(st) == SQLITE_DONE;
        // Ends this execution whether or not the step succeeded, so the statement can be bound and
        // run again.
        sqlite3_reset(st);
        return done;
    });
}

}  // namespace plat
