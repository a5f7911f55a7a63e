#pragma once

#include <map>

#include "platform/CallLog.h"
#include "platform/services/AnalyticsService.h"

namespace plat {

// Records every call; a tracking id keeps its handle for the service's life.
class RecordingAnalyticsService : public AnalyticsService {
  public:
    explicit RecordingAnalyticsService(CallLog& calls) : calls_(calls) {}

    void setDebug(bool debug) override;
    void setDispatchInterval(int seconds) override;
    int tracker(const std::string& trackingId) override;
    void startVisit(int tracker) override;
    void sendView(int tracker, const std::string& name) override;

  private:
    CallLog& calls_;
    std::map<std::string, int> trackers_;
};

}  // namespace plat
