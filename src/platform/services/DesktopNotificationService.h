#pragma once

#include "platform/CallLog.h"
#include "platform/services/NotificationService.h"

namespace plat {

class Database;

// A desktop cannot raise notifications later, so it keeps the schedule in the database's
// desktop_reminders table (when a database is given) and writes each change to standard error.
class DesktopNotificationService : public NotificationService {
  public:
    DesktopNotificationService(CallLog& calls, Database* database);

    void cancelAll() override;
    void schedule(const Notification& notification) override;

    static constexpr const char* kTable = "desktop_reminders";

  private:
    CallLog& calls_;
    Database* database_;
};

}  // namespace plat
