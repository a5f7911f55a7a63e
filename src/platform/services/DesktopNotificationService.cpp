/*
 * Records reminder calls and mirrors the current schedule in a database table, one row per
 * reminder id. Scheduling and cancelling both go to the call log and the text log first, then
 * queue a database write if a usable database is there. If the table cannot be created the pointer
 * is dropped, and only the logs remain.
 */
#include "platform/services/DesktopNotificationService.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

#include "platform/store/Database.h"

namespace plat {

namespace {
constexpr const char* kService = "notification";
}

DesktopNotificationService::DesktopNotificationService(CallLog& calls, Database* database,
                                                       ServiceLog log)
    : calls_(calls), database_(database), log_(std::move(log)) {
    // The primary key on id is what lets a later INSERT OR REPLACE overwrite a reminder; without
    // it, repeated ids would pile up as separate rows.
    if (database_ && database_->ok() &&
        !database_->exec(std::string("CREATE TABLE IF NOT EXISTS ") + kTable +
                         "(id INTEGER PRIMARY KEY, title TEXT NOT NULL, body TEXT NOT NULL, "
                         "delay REAL NOT NULL, repeat INTEGER NOT NULL)"))
        database_ = nullptr;
}

void DesktopNotificationService::cancelAll() {
    calls_.record(kService, "cancelAll");
    if (log_) log_("[reminders] cancel all");
    if (database_ && database_->ok())
        database_->write(
            [](Database& db) { return db.exec(std::string("DELETE FROM ") + kTable); });
}

void DesktopNotificationService::schedule(const Notification& n) {
    calls_.record(kService, "schedule", nlohmann::json::array({n.toJson()}));
    if (log_) {
        char head[96];
        // Only the numbers go through the fixed buffer, where snprintf cuts off any excess; title
        // and body are appended as strings, so their length does not matter. Id 3, delay 90 and
        // repeat 0 give "[reminders] #3 in 90 s (repeat 0): ".
        std::snprintf(head, sizeof head, "[reminders] #%d in %.0f s (repeat %d): ", n.id,
                      n.delaySeconds, n.repeatInterval);
        log_(head + n.title + " / " + n.body);
    }
    if (!database_ || !database_->ok()) return;
    // A later schedule under the same id replaces the earlier one, as on a device. Written
    // beside the game, like every save.
    database_->write([n](Database& db) {
        sqlite3_stmt* st = db.prepared(std::string("INSERT OR REPLACE INTO ") + kTable +
                                       "(id, title, body, delay, repeat) VALUES(?, ?, ?, ?, ?)");
        if (!st) return false;
        sqlite3_bind_int(st, 1, n.id);
        // Bound with an explicit byte length, and SQLITE_TRANSIENT has SQLite take its own copy of
        // the text.
        sqlite3_bind_text(st, 2, n.title.c_str(), static_cast<int>(n.title.size()),
                          SQLITE_TRANSIENT);
        sqlite3_bind_text(st, 3, n.body.c_str(), static_cast<int>(n.body.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(st, 4, n.delaySeconds);
        sqlite3_bind_int(st, 5, n.repeatInterval);
        const bool done = db.step(st) == SQLITE_DONE;
        sqlite3_reset(st);
        return done;
    });
}

}  // namespace plat
