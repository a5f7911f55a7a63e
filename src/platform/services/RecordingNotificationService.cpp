/*
 * Logs each call and mirrors its effect in the pending map; delays are stored but not acted on.
 */
#include "platform/services/RecordingNotificationService.h"

namespace plat {

void RecordingNotificationService::cancelAll() {
    calls_.record("notification", "cancelAll");
    pending_.clear();
}

void RecordingNotificationService::schedule(const Notification& n) {
    calls_.record("notification", "schedule", nlohmann::json::array({n.toJson()}));
    pending_[n.id] = n;
}

}  // namespace plat
