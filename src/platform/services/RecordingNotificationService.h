#pragma once

#include <map>

#include "platform/CallLog.h"
#include "platform/services/NotificationService.h"

namespace plat {

// Records every call and keeps the pending schedule, by id.
class RecordingNotificationService : public NotificationService {
  public:
    explicit RecordingNotificationService(CallLog& calls) : calls_(calls) {}

    void cancelAll() override;
    void schedule(const Notification& notification) override;

    const std::map<int, Notification>& pending() const { return pending_; }

  private:
    CallLog& calls_;
    std::map<int, Notification> pending_;
};

}  // namespace plat
