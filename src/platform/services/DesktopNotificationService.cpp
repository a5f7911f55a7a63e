#include "platform/services/DesktopNotificationService.h"

#include <sqlite3.h>

#include <cstdio>

#include "platform/store/Database.h"

namespace plat {

namespace {
constexpr const char* kService = "notification";
}

DesktopNotificationService::DesktopNotificationService(CallLog& calls, Database* database)
    : calls_(calls), database_(database) {
    if (database_ && database_->ok() &&
        !database_->exec(std::string("CREATE TABLE IF NOT EXISTS ") + kTable +
                         "(id INTEGER PRIMARY KEY, title TEXT NOT NULL, body TEXT NOT NULL, "
                         "delay REAL NOT NULL, repeat INTEGER NOT NULL)"))
        database_ = nullptr;
}

void DesktopNotificationService::cancelAll() {
    calls_.record(kService, "cancelAll");
    std::fprintf(stderr, "[reminders] cancel all\n");
    if (database_ && database_->ok()) database_->exec(std::string("DELETE FROM ") + kTable);
}

void DesktopNotificationService::schedule(const Notification& n) {
    calls_.record(kService, "schedule", nlohmann::json::array({n.toJson()}));
    std::fprintf(stderr, "[reminders] #%d in %.0f s (repeat %d): %s / %s\n", n.id, n.delaySeconds,
                 n.repeatInterval, n.title.c_str(), n.body.c_str());
    if (!database_ || !database_->ok()) return;
    sqlite3_stmt* st = nullptr;
    // A later schedule under the same id replaces the earlier one, as on a device.
    std::string sql = std::string("INSERT OR REPLACE INTO ") + kTable +
                      "(id, title, body, delay, repeat) VALUES(?, ?, ?, ?, ?)";
    if (sqlite3_prepare_v2(database_->handle(), sql.c_str(), -1, &st, nullptr) != SQLITE_OK) {
        sqlite3_finalize(st);
        return;
    }
    sqlite3_bind_int(st, 1, n.id);
    sqlite3_bind_text(st, 2, n.title.c_str(), static_cast<int>(n.title.size()), SQLITE_TRANSIENT);
    sqlite3_bind_text(st, 3, n.body.c_str(), static_cast<int>(n.body.size()), SQLITE_TRANSIENT);
    sqlite3_bind_double(st, 4, n.delaySeconds);
    sqlite3_bind_int(st, 5, n.repeatInterval);
    sqlite3_step(st);
    sqlite3_finalize(st);
}

}  // namespace plat
