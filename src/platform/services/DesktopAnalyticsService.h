#pragma once

#include <map>

#include "platform/CallLog.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/ServiceLog.h"

namespace plat {

class Database;

// Keeps every view in the database's desktop_analytics table (when a database is given) and
// writes it to the log, so a desktop run shows what a device would have reported.
class DesktopAnalyticsService : public AnalyticsService {
  public:
    DesktopAnalyticsService(CallLog& calls, Database* database, ServiceLog log = {});

    void setDebug(bool debug) override;
    void setDispatchInterval(int seconds) override;
    int tracker(const std::string& trackingId) override;
    void startVisit(int tracker) override;
    void sendView(int tracker, const std::string& name) override;

    static constexpr const char* kTable = "desktop_analytics";

  private:
    CallLog& calls_;
    Database* database_;
    ServiceLog log_;
    std::map<std::string, int> trackers_;
};

}  // namespace plat
