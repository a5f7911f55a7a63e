#pragma once

#include <string>

namespace plat {

// Screen-view analytics. Views are sent and forgotten: nothing comes back.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;

    virtual void setDebug(bool debug) = 0;
    virtual void setDispatchInterval(int seconds) = 0;
    // A handle for the tracking id's tracker, valid for the service's life.
    virtual int tracker(const std::string& trackingId) = 0;
    virtual void startVisit(int tracker) = 0;
    virtual void sendView(int tracker, const std::string& name) = 0;
};

}  // namespace plat
