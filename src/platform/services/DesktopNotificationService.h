#pragma once

#include "platform/CallLog.h"
#include "platform/services/NotificationService.h"
#include "platform/services/ServiceLog.h"

namespace plat {

class Database;

// A desktop cannot raise notifications later, so it keeps the schedule in the database's
// desktop_reminders table (when a database is given) and writes each change to the log.
class DesktopNotificationService : public NotificationService {
  public:
    DesktopNotificationService(CallLog& calls, Database* database, ServiceLog log = {});

    void cancelAll() override;
    void schedule(const Notification& notification) override;

    static constexpr const char* kTable = "desktop_reminders";

  private:
    CallLog& calls_;
    Database* database_;
    ServiceLog log_;
};

}  // namespace plat
